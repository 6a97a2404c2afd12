/*
 * Builds rotations, maps rectangles by their four corners and inverts the flat part of a
 * transform.
 */
#include "engine/base/Transform.h"

namespace engine {

Transform Transform::rotation(float clockwiseDegrees)
{
    const float cosine = std::cos(radians(clockwiseDegrees));
    const float sine = std::sin(radians(clockwiseDegrees));
    // Clockwise with y pointing up: at 90 degrees the point (1, 0) goes to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::apply(const Rect& rect) const
{
    Rect box{apply(rect.origin), {}};
    for (const Point corner : {kAnchorBottomRight, kAnchorTopLeft, kAnchorTopRight})
        box = box.united({apply(rect.origin + rect.size.at(corner)), {}});
    return box;
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = 1e6f;
    const float determinant = a * d - b * c;
    // A scale of zero would otherwise divide by zero; here every point maps to (1e6, 1e6).
    if (std::abs(determinant) < 1e-12f)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
