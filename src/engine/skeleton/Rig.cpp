/*
 * Turns keyed animations into bone transforms and drawable parts. A pose starts as a copy of the
 * set-up pose; apply overwrites the properties an animation keys, sampling each timeline through
 * its curves, and partsOf then chains the bones and hangs the shown attachments on them. The rig
 * itself does not change here, so the caller owns the pose and decides the order of animations:
 * where two key the same property, the one applied later wins.
 */
#include "engine/skeleton/Rig.h"

namespace engine::rig {
namespace {

// The loop ends here even where the tolerance is not met, and the last t stands.
constexpr int kMostSolverSteps = 18;
constexpr float kSolverTolerance = 1e-5f;

/// One coordinate of a cubic Bezier from 0 to 1.
float bezier(float control1, float control2, float t)
{
    const float rest = 1 - t;
    return 3 * rest * t * (rest * control1 + t * control2) + t * t * t;
}

float bezierSlope(float control1, float control2, float t)
{
    const float rest = 1 - t;
    return 3 * (rest * rest * control1 + 2 * rest * t * (control2 - control1) + t * t * (1 - control2));
}

/// Where that coordinate has the value. Newton's steps find it in two or three; where they stray, halving does.
float solveBezier(float control1, float control2, float value)
{
    // The curve is 0 at low and 1 at high, so it crosses a value between them inside the bracket.
    // Each step moves the end on the guess's own side, which keeps the crossing inside.
    float low = 0;
    float high = 1;
    float t = value;
    for (int step = 0; step < kMostSolverSteps; ++step) {
        const float error = bezier(control1, control2, t) - value;
        if (std::abs(error) < kSolverTolerance)
            break;
        (error < 0 ? low : high) = t;
        const float slope = bezierSlope(control1, control2, t);
        // A flat or falling curve gives no usable step; low then fails the strict test below, and
        // the midpoint is taken.
        const float guess = slope > 0 ? t - error / slope : low;
        t = guess > low && guess < high ? guess : (low + high) / 2;
    }
    return t;
}

}  // namespace

Transform Placement::toTransform() const
{
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    return Transform::translation(position) * Transform::rotation(rotation) * Transform::scaling(scale.x, scale.y);
}

float Curve::progressAt(float time) const
{
    if (kind == Kind::stepped || time <= 0)
        return 0;
    if (kind == Kind::linear)
        return time;
    return bezier(control1.y, control2.y, solveBezier(control1.x, control2.x, time));
}

Values Timeline::valueAt(float time) const
{
    // The first key later than the time, so of two keys at the same time the second counts. It
    // also makes next->time greater than last.time, and the division below never meets zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || last.value == next->value)
        return last.value;

    // With linear keys of 10 at 1 s and 20 at 3 s, time 2 gives progress (2 - 1) / (3 - 1) = 0.5
    // and the value 15.
    const float progress = last.curve.progressAt((time - last.time) / (next->time - last.time));
    Values value;
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = last.value[i] + (next->value[i] - last.value[i]) * progress;
    return value;
}

const Animation* Rig::findAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

void Rig::apply(const Animation& animation, float time, Pose& pose) const
{
    for (const Timeline& timeline : animation.timelines) {
        const Values value = timeline.valueAt(time);
        const int i = timeline.target;
        switch (timeline.property) {
        case Timeline::Property::translate:
            // Offsets count from the set-up pose, not from the pose passed in, so applying an
            // animation again does not add up.
            pose.bones[i].position = setUp.bones[i].position + Point{value[0], value[1]};
            break;
        case Timeline::Property::rotate:
            pose.bones[i].rotation = setUp.bones[i].rotation + value[0];
            break;
        case Timeline::Property::scale:
            pose.bones[i].scale = {setUp.bones[i].scale.x * value[0], setUp.bones[i].scale.y * value[1]};
            break;
        case Timeline::Property::color:
            pose.slots[i].color = value;
            break;
        case Timeline::Property::attachment:
            pose.slots[i].attachment = static_cast<int>(value[0]);
            break;
        }
    }
}

std::vector<Part> Rig::partsOf(const Pose& pose) const
{
    std::vector<Transform> bones;
    bones.reserve(parents.size());
    for (std::size_t i = 0; i < parents.size(); ++i) {
        const Transform local = pose.bones[i].toTransform();
        // A parent stands before its children, so its transform is already in the list.
        bones.push_back(parents[i] == kNone ? local : bones[parents[i]] * local);
    }

    std::vector<Part> parts;
    parts.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Look& look = pose.slots[i];
        if (look.attachment == kNone || look.color[3] <= 0)
            continue;
        const Attachment& attachment = attachments[look.attachment];
        // The part points into this rig's attachments and is valid only while they stay in place.
        parts.push_back({&attachment, bones[slots[i].bone] * attachment.placement, look.color, slots[i].additive});
    }
    return parts;
}

}  // namespace engine::rig
