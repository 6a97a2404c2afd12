#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <functional>

namespace engine {

class Node;

/// One finger. Positions are in the window's design points.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

/// Hears touches for a node while that is on stage, wherever they land and even while it is hidden.
struct TouchListener : Object {
    /// Returning true claims the gesture: only then are the others called.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// A claimed gesture is kept from the listeners beneath. Read after `onBegan`, which may set it.
    bool swallows = true;
    bool enabled = true;
};

}  // namespace engine
