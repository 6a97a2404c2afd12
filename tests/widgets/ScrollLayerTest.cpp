/*
 * Checks a vertical scrolling list through touches and through calls by the program. The fixture
 * is the list's delegate and records each reported offset, arrival and progress call, so the tests
 * can judge the way there as well as the end. Offsets run from kTop, where the top of the content
 * shows, up to 0, where its bottom does.
 */
#include "WidgetTest.h"

#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

namespace {

constexpr Point kInside{200, 300};
// The height of the view less that of the content: 400 - 2000.
constexpr float kTop = -1600;

/// A vertical list of 2000 points in a view from (100, 100) to (300, 500), showing its top.
class ScrollLayerTest : public WidgetTest, public QVScrollLayerDelegate {
protected:
    ScrollLayerTest()
    {
        list_->setAnchorPoint(kAnchorTop);
        list_->setContentSize({200, 2000});
        list_->scrollToTop();
        // Set after scrollToTop, so that this first jump is not among the recorded offsets that
        // the tests count.
        list_->setDelegate(this);
        scene()->addChildAt(list_, {200, 500});
    }

    float offset() const { return list_->getContentOffset().y; }

    void scrollLayerDidScroll(QVScrollLayer*) override { reportedOffsets_.push_back(offset()); }
    void scrollLayerDidContentOffsetAnimationDone() override { ++arrivals_; }
    void scrollLayerContentOffsetAutoMoveing() override { ++progressReports_; }

    QVScrollLayer* list_ = QVScrollLayer::createList({200, 400}, kQVScrollLayerStyleVertical);
    std::vector<float> reportedOffsets_;
    int arrivals_ = 0;
    int progressReports_ = 0;
};

TEST_F(ScrollLayerTest, ItIsPlacedAndClippedByItsViewNotItsContent)
{
    EXPECT_EQ(list_->getViewRect(), Rect(100, 100, 200, 400));
    list_->addChild(ColorLayer::create(kWhite, {200, 2000}));
    Canvas canvas;
    stage().draw(canvas);
    EXPECT_EQ(canvas.getBatches().back().state.scissor, Rect(100, 100, 200, 400));

    // Starts on the content, which reaches down to -1500, but below the view, whose lower edge is
    // at 100. It ends inside the view at 150, so the place of the touch down decides.
    flick({200, 50}, {0, 100});
    EXPECT_EQ(offset(), kTop);
    list_->setVisible(false);
    flick(kInside, {0, 100});
    EXPECT_EQ(offset(), kTop);
}

TEST_F(ScrollLayerTest, ItsSwallowingIsItsOwnAndNotItsLayers)
{
    int beneath = 0;
    TouchListener* under = scene()->addChild(Node::create(), -1)->addTouchListener();
    under->swallows = false;
    under->onBegan = [&](const Touch&) { return ++beneath, true; };
    // Two setters with nearly the same name: this one leaves the touch with the list, and only
    // setSwallowTouches below lets it through to the node beneath.
    list_->setSwallowsTouches(false);
    tap(kInside);
    EXPECT_EQ(beneath, 0);
    list_->setSwallowTouches(false);
    tap(kInside);
    EXPECT_EQ(beneath, 1);
}

TEST_F(ScrollLayerTest, AFlickThatStartsOnAButtonScrollsWithoutPressingIt)
{
    int presses = 0;
    auto* menu = list_->addChild(QVIgnoreMoveMenu::createClipped());
    const MenuItem* button = menu->addChildAt(MenuItem::create({200, 80}, [&] { ++presses; }), {100, 1800});
    tap(button->getWorldPosition());
    EXPECT_EQ(presses, 1);

    flick(button->getWorldPosition(), {30, 60});
    wait(3);
    EXPECT_EQ(presses, 1);
    // 12 points a frame, losing 5% each frame, add up to 240 more.
    EXPECT_NEAR(offset(), kTop + 60 + 240, 1);
    EXPECT_EQ(list_->getContentOffset().x, 0);

    // The button must have left the view, whose top is at 500, or the tap below would prove
    // nothing; hence an assertion that ends the test.
    ASSERT_GT(button->getWorldPosition().y, list_->getViewRect().top());
    tap(button->getWorldPosition());
    EXPECT_EQ(presses, 1);
}

TEST_F(ScrollLayerTest, AFingerThatRestsBeforeItLetsGoDoesNotFlick)
{
    // The finger moves for 50 frames and then rests for 600, so no speed is left at release and
    // only the 100 points of the drag count.
    pull(kInside, {0, 100});
    wait(1);
    EXPECT_NEAR(offset(), kTop + 100, 0.1f);
}

TEST_F(ScrollLayerTest, AnEdgeGivesByTheKindOfBounceAndSpringsBack)
{
    // The give is a limit times the pull's share of the view's 400 points, and stops at the limit.
    // Half bounces have a limit of 200, quarter ones 100, and a cap replaces it: a pull of 200
    // under a cap of 40 gives 40 * 200 / 400 = 20. A cap of -1 means none.
    const struct {
        QVScrollLayerBounces bounces;
        float cap;
        float pull;
        float give;
    } cases[] = {{kQVScrollLayerBouncesHalf, -1, 200, 100},   {kQVScrollLayerBouncesHalf, -1, 4000, 200},
                 {kQVScrollLayerBouncesQuarter, -1, 200, 50}, {kQVScrollLayerBouncesQuarter, -1, 4000, 100},
                 {kQVScrollLayerBouncesHalf, 40, 200, 20},    {kQVScrollLayerBouncesHalf, 40, 4000, 40},
                 {kQVScrollLayerBouncesNone, -1, 200, 0}};
    for (const auto& [bounces, cap, way, give] : cases) {
        SCOPED_TRACE(format("bounces %d, cap %g, pull %g", bounces, cap, way));
        list_->setBounces(bounces);
        list_->setMaxBounceDistanceY(cap);
        drag(kInside, {0, -way}, 100);
        EXPECT_NEAR(offset(), kTop - give, 0.1f);
        input().touchUp(kInside - Point{0, way});
        wait(1);
        EXPECT_EQ(offset(), kTop);
        EXPECT_EQ(reportedOffsets_.back(), kTop);
    }
}

TEST_F(ScrollLayerTest, AHardFlickBrakesBeyondTheEdgeAndThenAllFallsStill)
{
    flick(kInside, {0, 900});
    wait(3);
    const float furthest = std::ranges::max(reportedOffsets_);
    EXPECT_GT(furthest, 20);
    // Half the height of the view, the limit for a drag by hand with half bounces, holds for a
    // coasting list too.
    EXPECT_LE(furthest, 200);
    EXPECT_EQ(offset(), 0);

    reportedOffsets_.clear();
    wait(1);
    EXPECT_TRUE(reportedOffsets_.empty());
}

TEST_F(ScrollLayerTest, ContentThatShrinksToFitComesBackAndCannotBeDragged)
{
    list_->setContentSize({200, 300});
    EXPECT_EQ(offset(), 0);
    drag(kInside, {0, 100}, 5);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollLayerTest, AMoveByTheProgramIsReportedAllTheWayAndATouchStopsIt)
{
    EXPECT_FLOAT_EQ(list_->setContentOffset({0, kTop + 400}, kQVScrollLayerOffsetAnimationSineIn, 0, 1), 1);
    wait(2);
    EXPECT_EQ(arrivals_, 1);
    // Progress comes far less often than the offset, six times against 60 in the same second.
    EXPECT_EQ(progressReports_, 6);
    EXPECT_EQ(reportedOffsets_.size(), 60u);
    EXPECT_NEAR(reportedOffsets_.back(), kTop + 400, 0.01f);

    // The type of the second argument picks the overload: a float is a duration, while the bool
    // further down turns the animation off.
    list_->setContentOffset({0, kTop}, 1.0f);
    wait(0.5f);
    tap(kInside);
    wait(1);
    // Half of the 400 points after half of the second, since this move is even. The tap ends it
    // for good, so no second arrival is counted.
    EXPECT_NEAR(offset(), kTop + 200, 0.01f);
    EXPECT_EQ(arrivals_, 1);

    // 50 points beyond the bottom edge, from where the list has to come back to 0.
    list_->setContentOffset({0, 50}, false);
    wait(1);
    EXPECT_EQ(offset(), 0);
}

}  // namespace
