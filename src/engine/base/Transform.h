#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// A map of the plane: x' = a x + c y + tx, y' = b x + d y + ty, both over w = px x + py y + pw.
/// The last row stays (0, 0, 1) unless a node is turned in depth.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float px = 0, py = 0, pw = 1;

    /// A point before the division, as the renderer needs it to keep pictures in perspective.
    struct Projected {
        float x, y, w;
    };

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Transform rotation(float clockwiseDegrees);

    /// The right-hand side applies first.
    constexpr Transform operator*(const Transform& r) const
    {
        return {a * r.a + c * r.b + tx * r.px,   b * r.a + d * r.b + ty * r.px,   a * r.c + c * r.d + tx * r.py,
                b * r.c + d * r.d + ty * r.py,   a * r.tx + c * r.ty + tx * r.pw, b * r.tx + d * r.ty + ty * r.pw,
                px * r.a + py * r.b + pw * r.px, px * r.c + py * r.d + pw * r.py, px * r.tx + py * r.ty + pw * r.pw};
    }

    constexpr Projected project(Point p) const
    {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, px * p.x + py * p.y + pw};
    }
    constexpr Point apply(Point p) const
    {
        const Projected to = project(p);
        return {to.x / to.w, to.y / to.w};
    }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// Leaves depth aside. The inverse of a map that flattens everything sends every point far away.
    Transform inverse() const;
};

}  // namespace engine
