/*
 * Opens dialogs in a scene and checks what they report, where their panels end up and which
 * touches they let through. The dialog's delegate calls and the touches that reach the scene
 * append to one shared log, so a single comparison proves both the events and their order. Taking
 * the log empties it, so a check covers only what happened since the previous one.
 */
#include "WidgetTest.h"

#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

namespace {

// Must differ from the window's centre, or a panel that slid there could not be told from one that
// stayed put.
constexpr Point kOffCenter{150, 300};

/// A panel that is all button.
class Dialog : public QVAlertLayer {
public:
    bool init(const std::string& sheet = {}, bool blurred = false)
    {
        // Set before the base init, which builds the layer with the help of the overrides below; a
        // later value would come too late for the backdrop.
        blurred_ = blurred;
        if (!sheet.empty())
            addSpriteFramesWithFile(sheet);
        QVAlertLayer::init();
        // Needs menu_ and visibleSize_ from the base init. A tap on the panel reports 7, which
        // ends up in the log as "pressed 7".
        menu_->addChildAt(QVMenuItemNormalSprite::create(Node::create(visibleSize_), [this] { reportMenuItem(7); }),
                          visibleSize_.center());
        return true;
    }

private:
    Sprite* getBgSprite() override { return nullptr; }
    Size alertLayerBackgroundContentSize() override { return {200, 100}; }
    Point getBackgroundPos() override { return kOffCenter; }
    bool isShowBlurBGSprite() override { return blurred_; }

    bool blurred_ = false;
};

class AlertLayerTest : public WidgetTest, public QVAlertLayerDelegate {
protected:
    using Log = std::vector<std::string>;

    AlertLayerTest()
    {
        // Logs only touches that no dialog swallowed, so "screen" in the log means the way to the
        // scene was open.
        scene()->addTouchListener()->onBegan = [this](const Touch&) {
            log_.push_back("screen");
            return true;
        };
    }

    Dialog* open(QVAlertAnimation animation, const std::string& sheet = {})
    {
        // The delegate is set before showing, as a dialog without animation is no longer busy when
        // showInNode() returns. Dialogs made without open() have no delegate here and leave no
        // trace in the log.
        auto* dialog = make<Dialog>(sheet);
        dialog->setDelegate(this);
        dialog->setLayerAnimation(animation);
        dialog->showInNode(scene());
        return dialog;
    }
    Log takeLog() { return std::exchange(log_, {}); }

private:
    void alertLayerDelegateDidShow(QVAlertLayer* dialog) override { note("shown", dialog); }
    void alertLayerDelegateDidDismiss(QVAlertLayer* dialog) override { note("dismissed", dialog); }
    void alertLayerDelegateDidPressMenuItem(QVAlertLayer*, int code, float) override
    {
        log_.push_back(format("pressed %d", code));
    }
    // Both events must arrive while the dialog is still in the scene, so a dismissal is reported
    // before the removal. The suffix marks a dialog that only makes way for a pushed one.
    void note(const std::string& event, const QVAlertLayer* dialog)
    {
        EXPECT_EQ(dialog->getParent(), scene());
        log_.push_back(dialog->getIsPushBack() ? event + " for another" : event);
    }

    Log log_;
};

TEST_F(AlertLayerTest, EveryAnimationTakesItsTimeAndEndsInItsPlace)
{
    // Times are in frames, 60 to the second, so 30 means half a second. The values 9 and -1 must
    // behave like 0: no time taken and no slide.
    const struct {
        int animation;
        int showFrames;
        int dismissFrames;
        bool slides;
    } cases[] = {{0, 0, 0, false},   {1, 30, 18, false}, {2, 33, 30, true}, {3, 30, 30, true},
                 {4, 30, 30, true},  {5, 30, 30, true},  {6, 30, 30, true}, {7, 30, 30, true},
                 {8, 24, 30, false}, {9, 0, 0, false},   {-1, 0, 0, false}};
    // The limit of 100 lies well above the longest time expected, 33, so a dialog that stays busy
    // fails the comparison instead of hanging the test.
    const auto framesUntilIdle = [](const Dialog* dialog) {
        int count = 0;
        for (; dialog->isBusy() && count < 100; ++count)
            runFrames(1);
        return count;
    };

    for (const auto& [animation, showFrames, dismissFrames, slides] : cases) {
        SCOPED_TRACE(animation);
        // The reference keeps the dialog, and with it the panel, alive for the checks made after
        // the scene has let it go.
        const RefPtr<Dialog> dialog = open(static_cast<QVAlertAnimation>(animation));
        const Node* panel = dialog->getBgNode();
        EXPECT_EQ(framesUntilIdle(dialog), showFrames);
        EXPECT_EQ(scene()->getChildByTag(1000), dialog.get());
        EXPECT_LT(panel->getPosition().distanceTo(slides ? windowCenter() : kOffCenter), 0.01f);
        EXPECT_FLOAT_EQ(panel->getScale(), 1);
        EXPECT_EQ(panel->getOpacity(), 255);
        EXPECT_EQ(dialog->getShadowLayer()->getOpacity(), 204);

        dialog->onBackKey();
        EXPECT_EQ(framesUntilIdle(dialog), dismissFrames);
        EXPECT_EQ(dialog->getParent(), nullptr);
        // An animated panel must have faded out or left the window. The window is shrunk by a
        // point on its sides, so a panel that just touches the edge counts as gone.
        if (dismissFrames > 0) {
            EXPECT_TRUE(panel->getOpacity() == 0 || !panel->getWorldBox().intersects(Rect({}, windowSize()).grown(-1)));
        }
        EXPECT_EQ(takeLog(), (Log{"shown", "dismissed"}));
    }
}

TEST_F(AlertLayerTest, WhileBusyItSwallowsTouchesAndIgnoresRequests)
{
    Dialog* dialog = open(kQVAlertAnimationFade);
    // This tap leaves neither "pressed 7" nor "screen" in the log, and the three requests after it
    // change nothing.
    tap(kOffCenter);
    dialog->dismiss();
    dialog->popAlert();
    dialog->pushAlert(make<Dialog>());
    wait(1);
    // Beside the panel but still swallowed, so the log holds no "screen".
    tap({5, 5});
    tap(kOffCenter);
    EXPECT_EQ(takeLog(), (Log{"shown", "pressed 7"}));
    EXPECT_EQ(scene()->getChildCount(), 1);

    dialog->dismiss();
    // Ignored because the first call has made the dialog busy; otherwise "dismissed" could appear
    // twice.
    dialog->dismiss();
    tap(kOffCenter);
    wait(1);
    tap(kOffCenter);
    EXPECT_EQ(takeLog(), (Log{"dismissed", "screen"}));
}

TEST_F(AlertLayerTest, ADialogPushedAndPoppedBackStillTakesTouches)
{
    Dialog* first = open(kQVAlertAnimationNone);
    auto* second = make<Dialog>();
    // The first dialog leaves the scene but is used again below, so the push has to keep it alive.
    first->pushAlert(second);
    wait(1);
    EXPECT_EQ(first->getParent(), nullptr);

    second->popAlert();
    wait(1);
    tap({5, 5});
    tap(windowCenter());
    // Only the first dialog has a delegate, so both "shown" entries are its own. The second lacks
    // the suffix because popping back clears the mark.
    EXPECT_EQ(takeLog(), (Log{"shown", "dismissed for another", "shown", "pressed 7"}));
    EXPECT_EQ(scene()->getChildCount(), 1);
    EXPECT_EQ(first->getShadowLayer()->getOpacity(), 204);
}

TEST_F(AlertLayerTest, ItsSheetGoesWithTheLastDialogThatLoadedItAndThePictureSoonAfter)
{
    const std::string sheet = writeSheet({{"Frame.png", {10, 10}}});
    open(kQVAlertAnimationNone, sheet)->dismiss();
    // Loads the same sheet before the first dialog's cleanup has run its course, which must not
    // take the frames away from the successor.
    Dialog* successor = open(kQVAlertAnimationNone, sheet);
    wait(1);
    EXPECT_TRUE(frames().find("Frame.png"));

    successor->dismiss();
    runFrames(2);
    EXPECT_FALSE(frames().find("Frame.png"));
    // The picture outlives its frames for a moment: still cached after two frames, gone 0.1
    // seconds later.
    EXPECT_EQ(textures().snapshot().size(), 1u);
    wait(0.1f);
    EXPECT_TRUE(textures().snapshot().empty());
}

TEST_F(AlertLayerTest, ABlurredBackdropLiesUnderTheShadowWhenThereIsOne)
{
    // Comes before the provider is set, since that is shared by the whole class. Without one,
    // asking for blur adds no child.
    EXPECT_EQ(make<Dialog>("", true)->getChildCount(), 2);

    Sprite* backdrop = Sprite::create();
    QVAlertLayer::setBackdropProvider([&](float) { return backdrop; });
    EXPECT_EQ(make<Dialog>("", false)->getChildCount(), 2);
    EXPECT_EQ(make<Dialog>("", true)->getChildren().front().get(), backdrop);
}

}  // namespace
