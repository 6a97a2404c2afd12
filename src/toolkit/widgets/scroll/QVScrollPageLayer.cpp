/*
 * Turns pages by moving a container that holds them in a row along one axis. A drag moves the
 * container directly, and its end picks a page that moveToPage glides to; setPage jumps there
 * instead. Both stop a running move first and store the target in page_, from which layOut puts
 * the view right after a change of size, style or count. While a move runs, a timer reports its
 * progress to the delegate.
 */
#include "toolkit/widgets/scroll/QVScrollPageLayer.h"

namespace quorvanti {

namespace {

constexpr int kMoveTag = 10;
constexpr float kMoveTime = 0.7f;
constexpr float kFlickSpeed = 350;
constexpr float kWatchInterval = 1.0f / 30;
constexpr const char* kPageWatch = "checkingScroll";

}  // namespace

bool QVScrollPageLayer::init(Size viewSize, Size pageSize, int numberOfPages)
{
    Layer::setContentSize(withoutEmptySides(viewSize));
    pageSize_ = pageSize;
    // Comes last, as it lays out the pages and needs both sizes in place.
    setNumberOfPage(numberOfPages);
    return true;
}

// Layout

void QVScrollPageLayer::setStyle(QVScrollPageLayerStyle style)
{
    style_ = style;
    layOut();
}

void QVScrollPageLayer::setPageSize(Size size)
{
    pageSize_ = size;
    layOut();
}

void QVScrollPageLayer::setNumberOfPage(int count)
{
    numberOfPages_ = std::max(count, 0);
    // Clamped here as well as in setPage, because layOut skips setPage during a drag. Going from 5
    // pages to 2 turns page 4 into page 1.
    page_ = clampedPage(page_);
    layOut();
}

void QVScrollPageLayer::setBoundSize(Size size)
{
    Layer::setContentSize(withoutEmptySides(size));
    layOut();
}

void QVScrollPageLayer::layOut()
{
    if (const auto axis = pagingAxis()) {
        Size size = pageSize_;
        size.*axis->extent *= numberOfPages_;
        getContainer()->setContentSize(size);
    }
    if (!drag_.isDragging())
        setPage(page_);
}

std::optional<QVAxis> QVScrollPageLayer::pagingAxis() const
{
    if (style_ == kQVScrollPageLayerStyleHorizontal)
        return kAxisX;
    if (style_ == kQVScrollPageLayerStyleVertical)
        return kAxisY;
    return {};
}

float QVScrollPageLayer::restingOffset(QVAxis axis, int page) const
{
    // The first term centres a page: in a view of 300, pages of 200 rest at 50, -150, -350.
    return (axis.of(getBoundSize()) - axis.of(pageSize_)) / 2 - clampedPage(page) * axis.of(pageSize_);
}

Point QVScrollPageLayer::positionForPage(int page) const
{
    const auto axis = pagingAxis();
    return axis ? axis->at(restingOffset(*axis, page)) : Point{};
}

int QVScrollPageLayer::pageForPosition(Point offset) const
{
    const auto axis = pagingAxis();
    if (!axis || axis->of(pageSize_) <= 0)
        return 0;
    const float extent = axis->of(pageSize_);
    const float turningPoint = std::min(extent, axis->of(getBoundSize())) / 2;
    const float beyond = restingOffset(*axis, 0) - axis->of(offset) - turningPoint;
    // With pages of 200 in a view of 300, offset -60 makes beyond 50 + 60 - 100 = 10, so page 1,
    // and -40 makes it -10, so page 0. Rounding must go down: a plain cast would turn -0.05 into 0
    // and give page 1.
    return clampedPage(static_cast<int>(std::floor(beyond / extent)) + 1);
}

// Turning

void QVScrollPageLayer::setPage(int page)
{
    stopMoving();
    page_ = clampedPage(page);
    getContainer()->setPosition(positionForPage(page_));
    reportScroll();
}

void QVScrollPageLayer::moveToPage(int page)
{
    page = clampedPage(page);
    // Told while page_ still holds the page being left.
    if (delegate_)
        delegate_->scrollPageLayerWillScrollToPage(this, page);

    // Moves add up, so one that is still running would leave the view between two pages.
    stopMoving();
    page_ = page;
    // The closing call is part of the same tagged action, so a move that is stopped does not
    // report its arrival.
    getContainer()->runAction(
        sequence(exponentialOut(moveTo(kMoveTime, positionForPage(page))), call([this, page] { didMoveToPage(page); })),
        kMoveTag);
    if (delegate_)
        schedule(kPageWatch, kWatchInterval, [this] { checkingScroll(); });
}

void QVScrollPageLayer::stopMoving()
{
    getContainer()->stopActionsByTag(kMoveTag);
    unschedule(kPageWatch);
}

void QVScrollPageLayer::checkingScroll()
{
    if (getContainer()->getActionByTag(kMoveTag))
        reportScroll();
    else
        unschedule(kPageWatch);
}

void QVScrollPageLayer::didMoveToPage(int page)
{
    if (delegate_)
        delegate_->scrollPageLayerDidScrollToPage(this, page);
}

void QVScrollPageLayer::reportScroll()
{
    if (delegate_)
        delegate_->scrollPageLayerDidScroll(this);
}

// Touches

bool QVScrollPageLayer::onTouchBegan(const Touch& touch)
{
    if (!scrollEnabled_ || !isWithinReach(touch))
        return false;
    drag_.begin(touch.location);
    return true;
}

void QVScrollPageLayer::onTouchMoved(const Touch& touch)
{
    if (!scrollEnabled_ || numberOfPages_ == 0 || !drag_.isMove(touch.location))
        return;
    const bool isFirstMove = !drag_.isDragging();
    const Point way = drag_.moveTo(touch.location);
    if (isFirstMove && delegate_)
        delegate_->scrollPageLayerWillBeginDragging(this);

    if (const auto axis = pagingAxis()) {
        const Point delta = axis->at(resisted(*axis, axis->of(way)));
        drag_.setLastDelta(delta);
        getContainer()->setPosition(getContentOffset() + delta);
    }
    reportScroll();
}

/// How far the pages follow the finger: ever less beyond the first and the last.
float QVScrollPageLayer::resisted(QVAxis axis, float delta) const
{
    const float offset = axis.of(getContentOffset()) + delta;
    const float overshoot = delta > 0 ? offset - restingOffset(axis, 0) : restingOffset(axis, numberOfPages_) - offset;
    if (overshoot <= 0)
        return delta;
    const float extent = std::min(axis.of(getBoundSize()), axis.of(pageSize_));
    if (overshoot > extent * bouncesRate_)
        return 0;
    // With a rate of 0.8 and an extent of 200, a step ending 20 points out keeps 0.8 of its
    // length, at 100 it keeps half, and past 160 nothing moves.
    return delta * std::min(bouncesRate_, 1 - overshoot / extent);
}

void QVScrollPageLayer::onTouchEnded(const Touch&)
{
    drag_.end();
    if (delegate_)
        delegate_->scrollPageLayerDidEndDragging(this);
    getContainer()->stopAllActions();
    moveToPage(pageAfterRelease());
}

/// The nearest page, or its neighbour when a flick is already carrying the view away from it.
int QVScrollPageLayer::pageAfterRelease() const
{
    const int nearest = pageForPosition(getContentOffset());
    const auto axis = pagingAxis();
    if (!axis)
        return nearest;
    const float speed = axis->of(drag_.getVelocity());
    const float displacement = axis->of(getContentOffset()) - restingOffset(*axis, nearest);
    // A flick turns the page only if it leads away from the nearest one. With view and pages of
    // 200, offset -260 is nearest to page 1 and 60 past it: speed -400 gives page 2, +400 stays
    // with page 1. A result beyond the ends is clamped by moveToPage.
    if (std::abs(speed) < kFlickSpeed || speed * displacement <= 0)
        return nearest;
    return speed < 0 ? nearest + 1 : nearest - 1;
}

}  // namespace quorvanti
