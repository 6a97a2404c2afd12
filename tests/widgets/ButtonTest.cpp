/*
 * Presses menu buttons with simulated touches and checks both how they look and whether their
 * callbacks run. A press appends the button's letter to one shared string, which shows who was
 * pressed and how often. The string is not cleared within a test, so later expectations include
 * earlier presses.
 */
#include "WidgetTest.h"

#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"
#include "toolkit/widgets/QVMenuItemSprite.h"

namespace {

constexpr Point kSpot{100, 100};

class ButtonTest : public WidgetTest {
protected:
    QVMenuItemNormalSprite* addButton(Menu* menu, char name, float attentionIndex = -1)
    {
        // The menu sits at the scene's origin, so kSpot means the same place for the button and
        // for the finger.
        scene()->addChildAt(menu, {});
        const auto note = [this, name] { presses_ += name; };
        return menu->addChildAt(QVMenuItemNormalSprite::create(Node::create({60, 60}), note, attentionIndex), kSpot);
    }

    std::string presses_;
};

TEST_F(ButtonTest, APressShrinksItOrGreysItsFace)
{
    QVMenuItemNormalSprite* button = addButton(Menu::create(), 'a');
    input().touchDown(kSpot);
    EXPECT_FLOAT_EQ(button->getScale(), 0.92f);
    input().touchUp(kSpot);
    EXPECT_EQ(button->getScale(), 1);

    // In this mode the size must stay at 1 while the face drops to half of white's 255.
    button->setSelectedChange(kItemsSelectedChangeGray);
    input().touchDown(kSpot);
    EXPECT_EQ(button->getScale(), 1);
    EXPECT_EQ(button->getNormalImage()->getDisplayedColor(), Color(128, 128, 128));
    input().touchUp(kSpot);
    EXPECT_EQ(button->getNormalImage()->getDisplayedColor(), kWhite);
    EXPECT_EQ(presses_, "aa");
}

TEST_F(ButtonTest, ItCallsForAttentionUntilItIsTapped)
{
    QVMenuItemNormalSprite* button = addButton(Menu::create(), 'a', 3);
    wait(0.25f);
    EXPECT_NEAR(button->getScaleX(), 1, 0.001f);
    wait(0.2f + 0.85f);
    EXPECT_NEAR(button->getScaleX(), 1.08f, 0.001f);

    // The finger leaves the button before it lifts, so this is no press and the animation goes on.
    // Only the real tap ends it and restores the size.
    flick(kSpot, {200, 0});
    EXPECT_EQ(button->getRunningActionCount(), 1);
    tap(kSpot);
    EXPECT_EQ(button->getRunningActionCount(), 0);
    EXPECT_EQ(button->getScaleX(), 1);
    EXPECT_EQ(presses_, "a");
}

TEST_F(ButtonTest, TheLivelyButtonWobblesAndGoesBackToBreathing)
{
    auto* button = QVMenuItemSprite::create(Node::create({60, 60}), nullptr, nullptr, [this] { presses_ += 'a'; });
    scene()->addChild(Menu::create())->addChildAt(button, kSpot);
    tap(kSpot);
    wait(0.1f - kFrame);
    EXPECT_NEAR(button->getScale(), 1.04f, 0.001f);
    // Unlike the plain button above, this one must resume its idle animation after the tap, here
    // caught near its smallest size.
    wait(0.48f + 0.4f);
    EXPECT_NEAR(button->getScale(), 0.9f, 0.01f);
    EXPECT_EQ(presses_, "a");
}

TEST_F(ButtonTest, TheToolkitMenuPressesTheFirstOfTwoAndSurvivesLosingIt)
{
    QVMenu* menu = QVMenu::create();
    MenuItem* first = addButton(menu, 'a');
    // Both buttons lie on the same spot; the one added first gets the touch.
    MenuItem* second = addButton(menu, 'b');
    tap(kSpot);
    flick(kSpot, {200, 0});
    EXPECT_EQ(presses_, "a");

    input().touchDown(kSpot);
    // Removed while held, so lifting the finger must press neither button. The next touch then
    // goes to the second, which is disabled while held and must also return to full size.
    first->removeFromParent();
    runFrames(1);
    input().touchUp(kSpot);
    input().touchDown(kSpot);
    second->setEnabled(false);
    input().touchUp(kSpot);
    EXPECT_EQ(presses_, "a");
    EXPECT_EQ(second->getScale(), 1);
}

TEST_F(ButtonTest, InAListAFingerMayStrayTenPointsAndNoMore)
{
    addButton(QVIgnoreMoveMenu::create(), 'a');
    flick(kSpot, {10, 0});
    EXPECT_EQ(presses_, "a");

    // Still on the face, which reaches 30 points from its centre, so it is the distance that
    // counts. Coming back before lifting does not win the press back.
    drag(kSpot, {10.1f, 0}, 1);
    input().touchMove(kSpot);
    input().touchUp(kSpot);
    EXPECT_EQ(presses_, "a");
}

TEST_F(ButtonTest, AMenuLinesItsButtonsUpInRows)
{
    const auto button = [] { return MenuItem::create({40, 20}, nullptr); };
    MenuItem* items[] = {button(), button(), button()};
    // One button in the first row, two in the second. Rows are 20 high with a gap of 5, so their
    // centres lie 25 apart, at 12.5 and -12.5.
    QVMenu::create(items[0], items[1], items[2])->alignItemsInColumns({1, 2});
    EXPECT_EQ(items[0]->getPosition(), Point(0, 12.5f));
    EXPECT_LT(items[1]->getPosition().distanceTo({-80, -12.5f}), 0.01f);
    EXPECT_LT(items[2]->getPosition().distanceTo({80, -12.5f}), 0.01f);
}

}  // namespace
