#pragma once

#include "engine/Base.h"

namespace quorvanti {

/// One of the two ways a view scrolls. Its rules are written once, for either.
struct QVAxis {
    int index;
    float Point::*coordinate;
    float Size::*extent;

    constexpr float& of(Point& point) const { return point.*coordinate; }
    constexpr float of(const Point& point) const { return point.*coordinate; }
    constexpr float of(Size size) const { return size.*extent; }
    /// The point that far along the axis.
    constexpr Point at(float distance) const { return index == 0 ? Point{distance, 0} : Point{0, distance}; }
};

inline constexpr QVAxis kAxisX{0, &Point::x, &Size::width};
inline constexpr QVAxis kAxisY{1, &Point::y, &Size::height};
inline constexpr QVAxis kBothAxes[] = {kAxisX, kAxisY};

/// Follows a finger over a view, to tell how fast it was going when it let go.
class QVDrag {
public:
    void begin(Point location)
    {
        lastPoint_ = location;
        lastDelta_ = {};
        lastMoveTime_ = previousMoveTime_ = now();
        dragging_ = false;
    }
    void end() { dragging_ = false; }
    /// The finger has moved since it came down.
    bool isDragging() const { return dragging_; }

    /// A mouse repeats its place while it rests; that is no move, and must not use up a flick.
    bool isMove(Point location) const { return location != lastPoint_; }
    /// Returns the way from the last place.
    Point moveTo(Point location)
    {
        dragging_ = true;
        previousMoveTime_ = std::exchange(lastMoveTime_, now());
        return location - std::exchange(lastPoint_, location);
    }
    /// Notes how far the content followed that move.
    void setLastDelta(Point delta) { lastDelta_ = delta; }

    /// The last step over the time since it began, which counts as no less than `shortestTime`.
    Point getVelocity(float shortestTime = 0) const
    {
        const float seconds = std::max(static_cast<float>(now() - previousMoveTime_), shortestTime);
        return seconds > 0 ? lastDelta_ / seconds : Point{};
    }

private:
    Point lastPoint_;
    Point lastDelta_;
    double lastMoveTime_ = 0;
    double previousMoveTime_ = 0;
    bool dragging_ = false;
};

}  // namespace quorvanti
