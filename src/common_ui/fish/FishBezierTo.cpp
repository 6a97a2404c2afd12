/*
 * Moves a fish along a cubic curve from wherever it stands when the action begins, so it must be
 * placed before that. Each update sets the position, then shades and shrinks the fish by its
 * height, then turns it along the step just made.
 */
#include "common_ui/fish/FishBezierTo.h"

#include "model/GameConfig.h"

#include <numbers>

namespace {

constexpr float kDarkeningAtDepth = 115;
constexpr float kShrinkingAtDepth = 0.3f;

}  // namespace

FishBezierTo::FishBezierTo(float seconds, Curve curve, Skeleton* skeleton, Node* bubble)
    : Action(seconds), curve_(curve), skeleton_(skeleton), bubble_(bubble)
{
}

// Weights the four values by powers of `t`, which run from all `a` at 0 to all `d` at 1. Halfway
// the weights are 1/8, 3/8, 3/8 and 1/8, so 0, 10, 20 and 30 give 15.
float FishBezierTo::fishBezierat(float a, float b, float c, float d, float t)
{
    const float rest = 1 - t;
    return rest * rest * rest * a + 3 * t * rest * rest * b + 3 * t * t * rest * c + t * t * t * d;
}

// Not clamped, so heights beyond the limits give values below 0 or above 1. With limits of 200 and
// 600, a height of 500 gives 0.75.
float FishBezierTo::depthAt(float height)
{
    const GameConfig* config = GameConfig::sharedGameConfig();
    return (height - config->getFishMinPosY()) / (config->getFishMaxPosY() - config->getFishMinPosY());
}

Color FishBezierTo::shadeAt(float depth)
{
    // Depth 0 gives 255, 0.5 gives 197 and 1 gives 140. The clamp keeps the value within a byte
    // for depths outside that range.
    const auto grey = static_cast<std::uint8_t>(std::clamp(255 - kDarkeningAtDepth * depth, 0.0f, 255.0f));
    return {grey, grey, grey};
}

void FishBezierTo::update(float progress)
{
    Node* fish = getTarget();
    const Point before = fish->getPosition();
    fish->setPosition(fishBezierat(start_.x, curve_.control1.x, curve_.control2.x, curve_.end.x, progress),
                      fishBezierat(start_.y, curve_.control1.y, curve_.control2.y, curve_.end.y, progress));
    showDepth(depthAt(before.y));
    // A step of zero has no direction: `atan2` would return 0 and swing the fish round to face
    // right.
    if (fish->getPosition() != before)
        turnAlong(fish->getPosition() - before);
}

void FishBezierTo::showDepth(float depth)
{
    // At or below the lowest height the last colour and scale simply stay.
    if (!skeleton_ || depth <= 0)
        return;
    skeleton_->setColor(shadeAt(depth));
    if (Node* body = skeleton_->getParent())
        body->setScale(1 - kShrinkingAtDepth * depth);
}

void FishBezierTo::turnAlong(Point step)
{
    const float heading = std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>;
    // Rotation counts the other way round from the angle of `atan2`. A climb at 45 degrees turns
    // the fish by -45 and the bubble, its child, by 45, which leaves the bubble level.
    getTarget()->setRotation(-heading);
    if (bubble_)
        bubble_->setRotation(heading);
}
