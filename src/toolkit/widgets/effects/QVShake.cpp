/*
 * Both actions note the node's state in begin(), work out each step from that note, so that steps
 * don't add up, and restore it in end(). Emptying the note there makes later calls do nothing.
 */
#include "toolkit/widgets/effects/QVShake.h"

void QVShake::update(float progress)
{
    if (!home_)
        return;
    const float x = randomFloat(-strength_.x, strength_.x);
    const float y = randomFloat(-strength_.y, strength_.y);
    getTarget()->setPosition(*home_ + Point{x, y} * progress);
}

void QVShake::end()
{
    if (const auto home = std::exchange(home_, std::nullopt))
        getTarget()->setPosition(*home);
}

void QVShakeScale::update(float progress)
{
    if (!restScale_)
        return;
    // From 1 towards 1.2, progress 0.5 gives 1.1.
    const Point scale = *restScale_ + (strength_ - *restScale_) * progress;
    getTarget()->setScale(scale.x, scale.y);
}

void QVShakeScale::end()
{
    if (const auto scale = std::exchange(restScale_, std::nullopt))
        getTarget()->setScale(scale->x, scale->y);
}
