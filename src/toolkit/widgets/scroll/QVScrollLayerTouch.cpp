/*
 * Moves a scroll view's content with the finger and lets it run on after release. onTouchBegan
 * stops earlier motion, onTouchMoved turns each finger step into a damped step of the container,
 * and onTouchEnded stores a velocity that scrollDecelerating uses up frame by frame. Offsets run
 * from minOffset up to 0 on each axis. Past either end the bounce settings decide how far the
 * content gives, and brakeBeyondEdge stops it and sends it back.
 */
#include "toolkit/widgets/scroll/QVScrollLayer.h"

namespace quorvanti {

namespace {

/// The share of its speed that a flick keeps each frame, by deceleration rate.
constexpr float kSpeedKept[] = {0.95f, 0.9f, 0.8f, 0.65f};

constexpr float kShortestFlickTime = 0.01f;
constexpr float kRestingSpeed = 1;
constexpr float kTurnBackSpeed = 60;
constexpr float kSoftestBrake = 10000;

constexpr const char* kDecelerationTimer = "scrollDecelerating";

}  // namespace

float QVScrollLayer::decelerationRateValue() const
{
    const bool isKnown = decelerationRate_ >= 0 && decelerationRate_ < std::ssize(kSpeedKept);
    return kSpeedKept[isKnown ? decelerationRate_ : 0];
}

float QVScrollLayer::bounceFraction() const
{
    return bounces_ == kQVScrollLayerBouncesHalf ? 0.5f : bounces_ == kQVScrollLayerBouncesQuarter ? 0.25f : 0;
}

float QVScrollLayer::bounceAllowance(QVAxis axis) const
{
    // A negative cap means none. Half of a view of 400 allows 200; a cap of 50 cuts that to 50.
    const float allowance = bounceFraction() * axis.of(getBoundSize());
    const float cap = axis.of(maxBounceDistance_);
    return cap >= 0 ? std::min(allowance, cap) : allowance;
}

void QVScrollLayer::setTouchEnabled(bool enabled)
{
    QVViewport::setTouchEnabled(enabled);
    if (!enabled)
        drag_.end();
}

// Dragging

bool QVScrollLayer::onTouchBegan(const Touch& touch)
{
    if (style_ == kQVScrollLayerStyleNone || !isTouchEnabled())
        return false;
    // Told before the reach test, so the delegate also hears of touches that the view then
    // refuses.
    if (delegate_)
        delegate_->scrollLayerOnTouchBegin(touch);
    if (!isWithinReach(touch))
        return false;

    drag_.begin(touch.location);
    unschedule(kDecelerationTimer);
    getContainer()->stopActionsByTag(kOffsetAnimationTag);
    checkShouldRelocate();
    return true;
}

void QVScrollLayer::onTouchMoved(const Touch& touch)
{
    if (!isTouchEnabled() || !drag_.isMove(touch.location))
        return;
    const bool isFirstMove = !drag_.isDragging();
    Point delta = drag_.moveTo(touch.location);
    if (isFirstMove && delegate_)
        delegate_->scrollLayerWillBeginDragging(this);

    for (const QVAxis axis : kBothAxes)
        axis.of(delta) = scrollsAlong(axis) ? resisted(axis, axis.of(delta)) : 0;
    drag_.setLastDelta(delta);
    getContainer()->setPosition(dragged(kAxisX, delta.x), dragged(kAxisY, delta.y));
    reportScroll();
}

bool QVScrollLayer::scrollsAlong(QVAxis axis) const
{
    const auto lockingStyle = axis.index == kAxisX.index ? kQVScrollLayerStyleVertical : kQVScrollLayerStyleHorizontal;
    return style_ != lockingStyle && minOffset(axis) < 0;
}

/// How far the content follows the finger: fully inside its bounds, and ever less the further it is pulled out.
float QVScrollLayer::resisted(QVAxis axis, float delta) const
{
    const float offset = axis.of(getContentOffset());
    const bool pullsOutwards = delta > 0 ? offset >= 0 : offset <= minOffset(axis);
    if (!pullsOutwards)
        return delta;
    const float fraction = bounceFraction();
    if (fraction == 0)
        return 0;

    const float extent = axis.of(getBoundSize());
    const float slack = std::max(0.0f, 1 - overshoot(axis) / (fraction * extent));
    // In a view of 400 with half bounce the content follows by 0.5 until it is 100 points out,
    // then by less: 0.25 at 150 and nothing at 200.
    const float give = std::min(2 * fraction * slack, fraction);
    const float cap = axis.of(maxBounceDistance_);
    return delta * (cap >= 0 ? std::min(give, cap / extent) : give);
}

float QVScrollLayer::dragged(QVAxis axis, float delta) const
{
    const float offset = axis.of(getContentOffset()) + delta;
    // resisted judges by the offset before the step, so one long step could cross the edge
    // undamped; without bouncing, a cap of 0 holds it there.
    const float cap = bounces_ == kQVScrollLayerBouncesNone ? 0 : axis.of(maxBounceDistance_);
    return cap >= 0 ? limited(axis, offset, cap) : offset;
}

// Flicking

void QVScrollLayer::onTouchEnded(const Touch&)
{
    if (!isTouchEnabled() || !drag_.isDragging())
        return;
    drag_.end();
    velocity_ = drag_.getVelocity(kShortestFlickTime);
    if (isRelocating())
        stopMoves();
    if (delegate_)
        delegate_->scrollLayerDidEndDragging(this, velocity_.x >= kRestingSpeed || velocity_.y >= kRestingSpeed);

    for (AxisMotion& motion : motions_)
        motion.brake.reset();
    schedule(kDecelerationTimer, 0, [this](float seconds) { scrollDecelerating(seconds); });
}

void QVScrollLayer::scrollDecelerating(float seconds)
{
    Point offset = getContentOffset();
    bool isMoving = false;
    for (const QVAxis axis : kBothAxes) {
        const bool isHeld = overshoot(axis) > 0;
        if (isHeld)
            brakeBeyondEdge(axis, seconds);
        // A reference into velocity_, so a brake applied just above already counts in this frame's
        // step.
        float& speed = axis.of(velocity_);
        isMoving |= std::abs(speed) > kRestingSpeed;
        axis.of(offset) = limited(axis, axis.of(offset) + speed * seconds, bounceAllowance(axis));
        // Within bounds the speed falls by a share per frame: 600 over 1/60 s moves 10 points and
        // goes on at 570 when the share kept is 0.95.
        if (!isHeld)
            speed *= decelerationRateValue();
    }

    if (isMoving)
        getContainer()->setPosition(offset);
    else
        unschedule(kDecelerationTimer);
    reportScroll();
}

/// Brakes hard enough to stop within the allowance, and turns back once nearly still.
void QVScrollLayer::brakeBeyondEdge(QVAxis axis, float seconds)
{
    float& speed = axis.of(velocity_);
    std::optional<float>& brake = motions_[axis.index].brake;
    const float room = bounceAllowance(axis) - overshoot(axis);
    // Speed squared over twice the room is the even braking that stops right at the allowance:
    // 2000 with 100 points left gives 20000. Slower content gets the minimum and stops sooner,
    // 1000 after about 50 points. The value is kept for the rest of the flick, as the room changes
    // with each frame.
    if (!brake && room > 0)
        brake = std::max(speed * speed / (2 * room), kSoftestBrake);

    // With no room left and no brake set, the content stops at once and turns back.
    const float speedLeft = brake ? std::abs(speed) - *brake * seconds : 0;
    speed = speedLeft > kTurnBackSpeed ? std::copysign(speedLeft, speed) : 0;
    if (speed == 0)
        relocateContainer(axis, true);
}

}  // namespace quorvanti
