/*
 * A spurt sets the inner action's speed at once, and each later advance counts its hold time down
 * before closing in on the target.
 */
#include "toolkit/widgets/effects/QVSpeed.h"

namespace {

constexpr float kHoldShare = 0.7f;
constexpr float kGapClosedPerSecond = 5;
constexpr float kSmallestSlowing = 0.07f;

}  // namespace

void QVSpeed::setSpeedSineIn(float startSpeed, float targetSpeed, float duration)
{
    if (ramp_)
        return;
    setSpeed(startSpeed);
    ramp_ = Ramp{targetSpeed, kHoldShare * duration};
}

void QVSpeed::advance(float seconds)
{
    Speed::advance(seconds);
    if (!ramp_)
        return;

    const float target = ramp_->targetSpeed;
    ramp_->holdTime -= seconds;
    // The fixed least step ends the approach; a share of the gap alone would shrink with it.
    if (ramp_->holdTime <= 0)
        setSpeed(getSpeed() - std::max((getSpeed() - target) * seconds * kGapClosedPerSecond, kSmallestSlowing));
    if (getSpeed() <= target) {
        setSpeed(target);
        resetAllSineData();
    }
}
