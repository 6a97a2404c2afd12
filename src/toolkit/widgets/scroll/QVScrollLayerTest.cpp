/*
 * Scrolls and zooms a container node inside a view, by finger or by direct call. One finger drags,
 * and the last step of the drag carries on as coasting, smaller each frame; two fingers scale the
 * container about the point between them. The container's position is the offset, and drag,
 * coasting and zoom all write it through setContentOffset, which clamps it unless bouncing is on.
 * touches_, dragging_ and touchMoved_ decide which gesture runs.
 */
#include "toolkit/widgets/scroll/QVScrollLayerTest.h"

using namespace quorvanti;

namespace {

constexpr int kAnimatedScrollTag = 10;
constexpr float kAnimationTime = 0.15f;
constexpr float kInsetShare = 0.2f;
constexpr float kGiveBeyondEdge = 0.35f;
constexpr float kStepKept = 0.95f;
constexpr float kRestingStep = 1;
/// 7/160 inch, at the 160 points to the inch that the layouts are drawn for.
constexpr float kSmallestDrag = 7;
constexpr const char* kCoastingTimer = "deaccelerateScrolling";

}  // namespace

bool QVScrollLayerTest::initWithViewSize(Size viewSize, Node* container)
{
    setPositionedByCorner(false);
    setAnchorPoint(kAnchorCenter);
    // Sets the layer's own size. setContentSize would reach for the container, which is not there
    // until the end of this method.
    setViewSize(viewSize);
    setClipToBounds(true);
    setContainer(container ? container : Node::create(windowSize()));
    return true;
}

void QVScrollLayerTest::setContainer(Node* container)
{
    if (!container)
        return;
    // A layer is placed by its corner but scaled about its middle, which no offset could express.
    if (dynamic_cast<Layer*>(container))
        container->setAnchorPoint(kAnchorBottomLeft);
    container->setPosition(0, 0);
    replaceContainer(container);
}

bool QVScrollLayerTest::isNodeVisible(const Node* node) const
{
    // Turns the view into container units: with a corner anchor, an offset of -100 at zoom 2 in a
    // view 200 wide shows the stretch from 50 to 150.
    const float zoom = getZoomScale();
    return Rect{-getContentOffset() / zoom, getBoundSize() / zoom}.intersects(node->getBoundingBox());
}

void QVScrollLayerTest::setTouchEnabled(bool enabled)
{
    QVViewport::setTouchEnabled(enabled);
    if (enabled)
        return;
    touches_.clear();
    dragging_ = touchMoved_ = false;
}

// Scrolling

bool QVScrollLayerTest::scrollsAlong(QVAxis axis) const
{
    return direction_ != (axis.index == kAxisX.index ? Direction::vertical : Direction::horizontal);
}

Point QVScrollLayerTest::maxContainerOffset() const
{
    return getContainer()->getScaledSize().at(getContainer()->getAnchorPoint());
}

Point QVScrollLayerTest::minContainerOffset() const
{
    return maxContainerOffset() + getBoundSize().at(kAnchorTopRight) -
           getContainer()->getScaledSize().at(kAnchorTopRight);
}

Point QVScrollLayerTest::clampedOffset(Point offset) const
{
    // For content 500 wide in a view of 200, anchored at its corner, offsets run from -300 to 0.
    // Content of 100 puts the minimum, 100, above the maximum, 0; the outer max lets the minimum
    // win, where std::clamp would be undefined.
    for (const QVAxis axis : kBothAxes)
        axis.of(offset) =
            std::max(axis.of(minContainerOffset()), std::min(axis.of(offset), axis.of(maxContainerOffset())));
    return offset;
}

void QVScrollLayerTest::setContentOffset(Point offset, bool animated)
{
    // Only the immediate path clamps. An animated offset is taken as given, so relocateContainer
    // clamps before it calls.
    if (animated)
        setContentOffsetInDuration(offset, kAnimationTime);
    else
        getContainer()->setPosition(bounceable_ ? offset : clampedOffset(offset));
}

void QVScrollLayerTest::setContentOffsetInDuration(Point offset, float duration)
{
    stopAnimatedContentOffset();
    getContainer()->runAction(moveTo(duration, offset), kAnimatedScrollTag);
}

void QVScrollLayerTest::stopAnimatedContentOffset()
{
    getContainer()->stopActionsByTag(kAnimatedScrollTag);
}

void QVScrollLayerTest::relocateContainer(bool animated)
{
    Point offset = getContentOffset();
    const Point inside = clampedOffset(offset);
    for (const QVAxis axis : kBothAxes) {
        if (scrollsAlong(axis))
            axis.of(offset) = axis.of(inside);
    }
    if (offset != getContentOffset())
        setContentOffset(offset, animated);
}

void QVScrollLayerTest::deaccelerateScrolling()
{
    // A new finger on the content ends the coasting here, as onTouchBegan leaves the timer
    // running.
    if (dragging_) {
        unschedule(kCoastingTimer);
        return;
    }
    setContentOffset(getContentOffset() + scrollDistance_);
    // Shrinks per frame, not per second: a last drag step of 20 takes 59 frames to fall to 1 or
    // less and carries the content about 380 points if no edge stops it first.
    scrollDistance_ = scrollDistance_ * kStepKept;

    const bool isSpent = std::abs(scrollDistance_.x) <= kRestingStep && std::abs(scrollDistance_.y) <= kRestingStep;
    if (isSpent || hasReachedCoastingLimit()) {
        unschedule(kCoastingTimer);
        relocateContainer(true);
    }
}

bool QVScrollLayerTest::hasReachedCoastingLimit() const
{
    return std::ranges::any_of(kBothAxes, [this](QVAxis axis) {
        // Bouncing content may coast a fifth of the view past an edge, 40 points in a view of 200.
        // Without bouncing, the clamped offset can equal the edge but not pass it, hence >= and
        // <=.
        const float inset = bounceable_ ? kInsetShare * axis.of(getBoundSize()) : 0;
        const float offset = axis.of(getContentOffset());
        return scrollsAlong(axis) &&
               (offset >= axis.of(maxContainerOffset()) + inset || offset <= axis.of(minContainerOffset()) - inset);
    });
}

// Zooming

void QVScrollLayerTest::setZoomLimits(float minimum, float maximum)
{
    minScale_ = minimum;
    maxScale_ = std::max(minimum, maximum);
    setZoomScale(getZoomScale());
}

void QVScrollLayerTest::setZoomScale(float scale, bool animated)
{
    if (animated) {
        setZoomScaleInDuration(scale, kAnimationTime);
        return;
    }
    Node* container = getContainer();
    const Point center = isPinching() ? touchPoint_ : getBoundSize().center();
    // Notes which container point lies under the centre, so that it can be moved back there after
    // scaling. From offset 0 with a corner anchor, zooming from 1 to 2 about 100 takes that point
    // to 200, so the offset becomes -100.
    const Point pinned = container->getTransform().inverse().apply(center);
    container->setScale(std::clamp(scale, minScale_, maxScale_));
    setContentOffset(getContentOffset() + center - container->getTransform().apply(pinned));
}

void QVScrollLayerTest::setZoomScaleInDuration(float scale, float duration)
{
    if (duration > 0 && scale != getZoomScale())
        runAction(tween(duration, getZoomScale(), scale, [this](float value) { setZoomScale(value); }));
    else
        setZoomScale(scale);
}

// Touches

Touch* QVScrollLayerTest::findTouch(int id)
{
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

// Needs two touches. In container space the distance shrinks as the zoom grows; onTouchMoved
// multiplies by the zoom again, so the two cancel out. Fingers that start 100 apart at zoom 1 and
// reach 200 ask for zoom 2, whatever steps came between.
float QVScrollLayerTest::fingerDistance() const
{
    const Node* container = getContainer();
    return container->convertToNodeSpace(touches_[0].location)
        .distanceTo(container->convertToNodeSpace(touches_[1].location));
}

bool QVScrollLayerTest::onTouchBegan(const Touch& touch)
{
    if (!isVisibleInTree() || isPinching() || touchMoved_ || !getTouchRect().contains(touch.location))
        return false;
    touches_.push_back(touch);
    touchPoint_ = convertToNodeSpace((touches_.front().location + touch.location) / 2);
    touchLength_ = isPinching() ? fingerDistance() : 0;
    // Stays false when one finger of a pinch lifts, so the finger left behind does not scroll.
    dragging_ = !isPinching();
    scrollDistance_ = {};
    return true;
}

void QVScrollLayerTest::onTouchMoved(const Touch& touch)
{
    Touch* known = findTouch(touch.id);
    if (!isVisible() || !known || known->location == touch.location)
        return;
    *known = touch;
    if (dragging_)
        dragTo(convertToNodeSpace(touch.location));
    else if (isPinching() && touchLength_ > 0)
        setZoomScale(getZoomScale() * fingerDistance() / touchLength_);
}

void QVScrollLayerTest::dragTo(Point point)
{
    Point move = point - touchPoint_;
    for (const QVAxis axis : kBothAxes) {
        if (!scrollsAlong(axis))
            axis.of(move) = 0;
    }
    if (!touchMoved_) {
        // touchPoint_ stays put until the threshold is reached, so small moves add up: 3 points
        // and then 5 more count as 8 and start the drag.
        if (move.length() < kSmallestDrag)
            return;
        move = {};  // the way so far only proved the drag: following it would make the content jump
    }

    const Point offset = getContentOffset();
    const Point inside = clampedOffset(offset);
    for (const QVAxis axis : kBothAxes) {
        if (axis.of(offset) != axis.of(inside))
            axis.of(move) *= kGiveBeyondEdge;
    }
    touchPoint_ = point;
    touchMoved_ = true;
    scrollDistance_ = move;
    setContentOffset(offset + move);
}

void QVScrollLayerTest::onTouchEnded(const Touch& touch)
{
    // Tested before forgetTouch, which clears touchMoved_ along with the last finger.
    if (findTouch(touch.id) && !isPinching() && touchMoved_)
        schedule(kCoastingTimer, 0, [this] { deaccelerateScrolling(); });
    forgetTouch(touch.id);
}

void QVScrollLayerTest::onTouchCancelled(const Touch& touch)
{
    forgetTouch(touch.id);
}

void QVScrollLayerTest::forgetTouch(int id)
{
    std::erase_if(touches_, [id](const Touch& touch) { return touch.id == id; });
    if (touches_.empty())
        dragging_ = touchMoved_ = false;
}
