/*
 * Checks the helpers by which tests drive the game: pressing buttons, closing dialogs, moving the
 * clock, relaunching, random play and the search for layout faults. Most tests build a small scene
 * on a bare stage, act on it through the fixture, then read back what happened. Buttons report
 * through their callbacks into a list that the fixture holds, so a press counts only if it reached
 * its button.
 */
#include "support/GameTest.h"

#include "drive/LayoutFaults.h"
#include "profile/DataSource.h"
#include "settings/rating/EvaluateLayer.h"
#include "table/GameLayer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The press test asks for "Ok", which can only come from this class name: the name given to
// addButton goes to the callback alone.
class OkButton : public MenuItem {};

class DriverTest : public GameTest {
protected:
    MenuItem* addButton(Node* parent, Point at, const std::string& name = {})
    {
        MenuItem* button = parent->addChild(Menu::create())->addChildAt(make<OkButton>(), at);
        button->setContentSize({100, 50});
        button->setCallback([this, name] { pressed_.push_back(name); });
        return button;
    }

    /// A layer that takes the touches inside a box.
    static void addCover(Node* parent, Rect box)
    {
        parent->addChild(Node::create())->addTouchListener()->onBegan = [box](const Touch& touch) {
            return box.contains(touch.location);
        };
    }

    std::vector<std::string> faults() const { return drive::findLayoutFaults(tree()); }

    std::vector<std::string> pressed_;
};

TEST_F(DriverTest, PressTakesTheFrontMostButtonThatATouchReaches)
{
    Node* table = showStage();
    // Two buttons can be reached, and "free" wins over "back" because it was added later. The
    // cover spans y 250 to 350 and so takes the touch at 300; the others are disabled, invisible
    // or left of the screen.
    addButton(table, {100, 100}, "back");
    addButton(table, {100, 200}, "free");
    addButton(table, {100, 300}, "covered");
    addButton(table, {100, 400}, "dead")->setEnabled(false);
    addButton(table, {100, 500}, "hidden")->setVisible(false);
    addButton(table, {-100, 500}, "outside");
    addCover(table, {0, 250, 480, 100});

    EXPECT_TRUE(press("Ok"));
    EXPECT_FALSE(press("Cancel"));
    addCover(table, {{}, windowSize()});
    EXPECT_FALSE(press("Ok"));
    EXPECT_THAT(pressed_, ElementsAre("free"));
}

TEST_F(DriverTest, SolveClosesADialogThatIgnoresTheBackKeyThroughItsOwnButton)
{
    launch();
    ASSERT_TRUE(waitForTable());
    // A new player is shown how to play first.
    ASSERT_TRUE(closeDialog());
    // The help must be gone before the rating dialog opens, or solve would have two dialogs to
    // deal with.
    ASSERT_TRUE(waitUntil([this] { return !find<QVAlertLayer>(); }));
    ASSERT_TRUE(find<GameLayer>()->showRateUsLayer());
    wait(1);
    back();
    ASSERT_TRUE(find<EvaluateLayer>());

    EXPECT_TRUE(solve());
    EXPECT_FALSE(find<EvaluateLayer>());
    // Tells that the dialog was closed by declining, not by the button that rates.
    EXPECT_FALSE(appInfo()->getDidRate());
    EXPECT_FALSE(closeDialog());
}

TEST_F(DriverTest, TheWallClockMovesWithTheFramesAndAloneInTheBackground)
{
    bool fired = false;
    showStage()->runAfter(5, [&] { fired = true; });
    const double start = now();
    wait(2);
    advanceClock(100);
    background();
    wait(10);
    foreground();
    // 2 s of frames, 100 s of clock alone and 10 s in the background make 112. Only the 2 s of
    // frames count for the timer of 5 s, so 3 s remain and a limit of 3.1 is enough.
    EXPECT_NEAR(now() - start, 112, 0.001);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(waitUntil([&] { return fired; }, 3.1f));
    EXPECT_THROW(setClock("2026-02-30T12:00:00"), std::runtime_error);
}

TEST_F(DriverTest, ARelaunchKeepsOnlyWhatWasSaved)
{
    showStage();
    appSetting()->setIsEffectSoundOn(false);
    relaunch();
    EXPECT_TRUE(appSetting()->getIsEffectSoundOn());

    appSetting()->setIsEffectSoundOn(false);
    // Going to the background is what saves the setting; the same change without it was lost
    // above.
    background();
    relaunch();
    EXPECT_FALSE(appSetting()->getIsEffectSoundOn());
}

TEST_F(DriverTest, MissingContentIsRememberedOverARelaunch)
{
    allowMissing("picture Nothing.png");
    showStage()->addChild(Sprite::create("Nothing.png"));
    relaunch();
    EXPECT_THAT(missing(), ElementsAre("picture Nothing.png"));
}

TEST_F(DriverTest, TheMonkeyFindsSmallButtons)
{
    // Leaves a target of 5 by 2.5 units out of 100 by 50.
    addButton(showStage(), {100, 100})->setScale(0.05f);
    monkey(60);
    EXPECT_GE(pressed_.size(), 5u);
}

TEST_F(DriverTest, LayoutFaultsAreTextsThatLeaveTheirPlaceAndButtonsOffTheScreen)
{
    Node* table = showStage();
    Node* panel = table->addChildAt(ColorLayer::create(kWhite, {240, 300}), {120, 300});
    Label* body = panel->addChildAt(Label::create("Fits", 20), {120, 200});
    MenuItem* button = addButton(panel, {120, 60});
    Label* caption = button->addChildAt(Label::create("OK", 20), button->getContentCenter());
    Node* list = table->addChild(ScissorNode::create({200, 100}));
    // Lies far below both the list's clipped area and the screen, yet is no fault: what a clipping
    // node hides may be scrolled into view.
    addButton(list, {50, -300});
    EXPECT_THAT(faults(), IsEmpty());

    body->setText("Far too long for this small panel");
    caption->setText("Einverstanden");
    table->addChildAt(Label::create("Edge", 20), {475, 50});
    addButton(table, {240, 0});
    // The order matters: faults come in the order of the tree, with the panel's text and its
    // button's caption before the nodes added to the table later.
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("leaves its panel"), HasSubstr("leaves its button"),
                                      HasSubstr("leaves the screen"), HasSubstr("is off the screen")));
}

}  // namespace
