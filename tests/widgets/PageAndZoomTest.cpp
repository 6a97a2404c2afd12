/*
 * Drives a pager of four pages and a zoomable view with simulated touches and checks where they
 * come to rest. Each fixture puts one widget into the scene, and the clock moves with the frames,
 * so the number of steps in a drag sets its speed. The pager reports to its fixture, which keeps
 * the calls in one log, so a test can check their order as well as the final offset.
 */
#include "WidgetTest.h"

#include "toolkit/widgets/scroll/QVScrollLayerTest.h"
#include "toolkit/widgets/scroll/QVScrollPageLayer.h"

namespace {

constexpr Point kInside{150, 100};

class PageLayerTest : public WidgetTest, public QVScrollPageLayerDelegate {
protected:
    PageLayerTest() { pages_->setDelegate(this); }

    void scrollPageLayerWillScrollToPage(QVScrollPageLayer*, int page) override { log_ += format("will %d, ", page); }
    void scrollPageLayerDidScrollToPage(QVScrollPageLayer*, int page) override { log_ += format("did %d, ", page); }

    QVScrollPageLayer* pages_ = scene()->addChild(QVScrollPageLayer::create({300, 200}, {300, 200}, 4));
    std::string log_;
};

TEST_F(PageLayerTest, AReleaseSettlesOnTheNearestPageAndAFlickTurnsOneOn)
{
    // Pages are 300 wide, so a slow drag of 100 falls back, while one of 200 passes the middle at
    // 150 and turns. A fast drag turns with 100 already, but by one page at most and not past
    // either end.
    const struct {
        int from;
        float way;
        bool fast;
        int to;
    } cases[] = {{0, -100, false, 0}, {0, -200, false, 1}, {0, -100, true, 1}, {0, -200, true, 1},
                 {2, 100, true, 1},   {2, 100, false, 2},  {3, -100, true, 3}, {0, 100, true, 0}};
    for (const auto& [from, way, fast, to] : cases) {
        SCOPED_TRACE(format("from %d by %g, %s", from, way, fast ? "fast" : "slowly"));
        log_.clear();
        pages_->setPage(from);
        flick(kInside, {way, 40}, fast ? 5 : 100);
        wait(1);
        EXPECT_EQ(log_, format("will %d, did %d, ", to, to));
        EXPECT_LT(pages_->getContentOffset().distanceTo({-300 * to, 0}), 0.01f);
    }
}

TEST_F(PageLayerTest, TurningDuringAMoveStillEndsOnAPage)
{
    pages_->moveToPage(1);
    runFrames(3);
    pages_->moveToPage(2);
    wait(1);
    EXPECT_NEAR(pages_->getContentOffset().x, -600, 0.01f);

    pages_->moveToPage(9);
    runFrames(3);
    pages_->setPage(0);
    wait(1);
    EXPECT_EQ(pages_->getContentOffset().x, 0);
    // The move to page 1 is replaced and the one to page 9, cut to the last page, is cancelled, so
    // neither gets its "did". The jump by setPage reports nothing.
    EXPECT_EQ(log_, "will 1, will 2, did 2, will 3, ");
}

TEST_F(PageLayerTest, SmallPagesRestInTheMiddleAndTheFirstGivesByHalfAPage)
{
    pages_->setStyle(kQVScrollPageLayerStyleVertical);
    pages_->setPageSize({300, 100});
    // A page of 100 in a view of 200 leaves 50 on either side.
    EXPECT_EQ(pages_->getContentOffset(), Point(0, 50));
    drag(kInside, {0, 400}, 200);
    // The resting 50 plus half a page of 50, though the finger travels 400.
    EXPECT_NEAR(pages_->getContentOffset().y, 100, 2);
}

class ZoomViewTest : public WidgetTest {
protected:
    QVScrollLayerTest* view_ =
        scene()->addChildAt(QVScrollLayerTest::create({300, 200}, Node::create({900, 900})), kInside);
};

TEST_F(ZoomViewTest, ItCoastsOnAndComesBackFromBeyondItsEdge)
{
    flick(kInside, {-50, -50});
    EXPECT_EQ(view_->getContentOffset(), Point(0, -40));
    wait(2);
    EXPECT_LT(view_->getContentOffset().y, -200);

    flick(kInside, {0, 300});
    wait(2);
    EXPECT_NEAR(view_->getContentOffset().y, 0, 0.01f);
}

TEST_F(ZoomViewTest, APinchZoomsAboutItsMiddleWithinTheLimitsAndAThirdFingerIsRefused)
{
    const auto spreadTo = [](float reach) {
        input().touchMove(kInside - Point{reach, 0}, 1);
        input().touchMove(kInside + Point{reach, 0}, 2);
    };
    input().touchDown(kInside - Point{20, 0}, 1);
    input().touchDown(kInside + Point{20, 0}, 2);
    EXPECT_FALSE(view_->onTouchBegan({3, kInside, kInside, kInside}));
    spreadTo(25);
    EXPECT_EQ(view_->getZoomScale(), 1);

    view_->setZoomLimits(1, 2);
    spreadTo(30);
    // Measured against the distance at touch down: 60 / 40 = 1.5, not 60 / 50 from the last move.
    EXPECT_NEAR(view_->getZoomScale(), 1.5f, 0.001f);
    spreadTo(100);
    EXPECT_EQ(view_->getZoomScale(), 2);
    EXPECT_LT(view_->getContainer()->convertToWorldSpace(kInside).distanceTo(kInside), 0.01f);
}

}  // namespace
