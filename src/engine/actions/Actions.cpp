/*
 * Makes the usual actions out of small functions. Each is a Change, which holds a function that
 * reads the node when the action starts and returns another that shows a given progress. Movements
 * share along, which lets several of them add up on one node; scalings share scaling, and
 * callbacks are changes of zero length. Since start values are read late, an action may be built
 * long before it runs.
 */
#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Update = std::function<void(float progress)>;

/// An action from one function, which reads the node's start values and returns how to show a progress.
class Change : public Action {
public:
    Change(float seconds, std::function<Update(Node*)> prepare) : Action(seconds), prepare_(std::move(prepare)) {}
    void update(float progress) override { update_(progress); }

private:
    // Runs at every start, so an action that is started again reads the node's values anew.
    void begin() override { update_ = prepare_(getTarget()); }

    std::function<Update(Node*)> prepare_;
    Update update_;
};

Action* over(float seconds, std::function<Update(Node*)> prepare)
{
    return make<Change>(seconds, std::move(prepare));
}

/// Exactly `to` at the end, whatever the rounding on the way.
template <class T>
T mix(T from, T to, float progress)
{
    return progress == 1 ? to : from + (to - from) * progress;
}

int mixChannel(int from, int to, float progress)
{
    // Rounds to the nearest value instead of cutting off: halfway from 0 to 255 is 127.5 and gives
    // 128.
    return static_cast<int>(std::lround(mix<float>(from, to, progress)));
}

/// Follows a path from where the node stands, carrying along whatever else moves it meanwhile.
Action* along(float seconds, std::function<Point(Point start, float progress)> path)
{
    return over(seconds, [path = std::move(path)](Node* node) -> Update {
        const Point start = node->getPosition();
        // The path is captured by reference because it lives in prepare_ of the same Change, which
        // is kept as long as update_.
        return [=, &path, last = start, drift = Point{}](float progress) mutable {
            // Whatever moved the node since the last update is added to the drift. If a move by
            // (100, 0) is joined by a shift of 10 upwards, it ends at (100, 10) from the start.
            drift += node->getPosition() - last;
            node->setPosition(path(start, progress) + drift);
            last = node->getPosition();
        };
    });
}

Point hop(float progress, float height, int jumps)
{
    const float phase = progress == 1 ? 0 : std::fmod(progress * jumps, 1.0f);
    // A parabola that is 0 at both ends of a jump and reaches the full height at phase 0.5. With
    // two jumps, progress 0.25 is the first peak and 0.5 is back on the ground.
    return {0, 4 * height * phase * (1 - phase)};
}

Point bezier(Point a, Point b, Point c, Point d, float t)
{
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

Point cardinalSpline(const std::vector<Point>& points, float tension, float progress)
{
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond either end the outermost point is repeated, so the first and last spans have
    // neighbours too.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    // With four points, progress 0.5 gives 1.5, the middle of span 1. Progress 1 would give span
    // 3, so it is held at 2 and the curve ends on the last point.
    const int span = std::clamp(static_cast<int>(progress * last), 0, std::max(last - 1, 0));
    // A tension of 1 makes the pull 0, which puts the control points on the ends of the span and
    // makes it straight.
    const float pull = (1 - tension) / 6;
    return bezier(at(span), at(span) + (at(span + 1) - at(span - 1)) * pull,
                  at(span + 1) - (at(span + 2) - at(span)) * pull, at(span + 1), progress * last - span);
}

Action* scaling(float seconds, std::function<Point(Point start)> goal)
{
    return over(seconds, [goal = std::move(goal)](Node* node) -> Update {
        const Point from{node->getScaleX(), node->getScaleY()};
        // The goal is worked out once, from the scale at the start. The scale is then set
        // outright, so changes made by others meanwhile are overwritten, unlike in along.
        return [=, to = goal(from)](float progress) {
            const Point scale = mix(from, to, progress);
            node->setScale(scale.x, scale.y);
        };
    });
}

}  // namespace

Action* delay(float seconds)
{
    return over(seconds, [](Node*) -> Update { return [](float) {}; });
}

Action* call(std::function<void(Node*)> callback)
{
    return over(0, [callback = std::move(callback)](Node* node) -> Update {
        // The callback is held by prepare_ and is only referred to here. With a duration of 0, the
        // first advance goes straight to progress 1.
        return [&callback, node](float) { callback(node); };
    });
}

Action* call(std::function<void()> callback)
{
    return call([callback = std::move(callback)](Node*) {
        // An empty function is allowed here and does nothing.
        if (callback)
            callback();
    });
}

Action* show()
{
    return call([](Node* node) { node->setVisible(true); });
}

Action* hide()
{
    return call([](Node* node) { node->setVisible(false); });
}

Action* place(Point position)
{
    return call([=](Node* node) { node->setPosition(position); });
}

Action* removeSelf()
{
    return call([](Node* node) { node->removeFromParent(); });
}

Action* moveTo(float seconds, Point position)
{
    return along(seconds, [=](Point start, float t) { return mix(start, position, t); });
}

Action* moveBy(float seconds, Point offset)
{
    return along(seconds, [=](Point start, float t) { return start + offset * t; });
}

Action* jumpTo(float seconds, Point position, float height, int jumps)
{
    return along(seconds, [=](Point start, float t) { return mix(start, position, t) + hop(t, height, jumps); });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps)
{
    return along(seconds, [=](Point start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action* bezierTo(float seconds, Point control1, Point control2, Point end)
{
    return along(seconds, [=](Point start, float t) { return bezier(start, control1, control2, end, t); });
}

Action* bezierBy(float seconds, Point control1, Point control2, Point end)
{
    // The control points and the end are offsets from the start, so the curve itself begins at
    // zero.
    return along(seconds, [=](Point start, float t) { return start + bezier({}, control1, control2, end, t); });
}

Action* splineThrough(float seconds, std::vector<Point> points, float tension)
{
    // Without points there is no path to follow, but the time still passes, so a sequence keeps
    // its timing.
    if (points.empty())
        return delay(seconds);
    // The node's own position is not used: the first update already puts it on the path.
    return along(seconds, [=](Point, float t) { return cardinalSpline(points, tension, t); });
}

Action* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y)
{
    return scaling(seconds, [=](Point) { return Point{x, y}; });
}

Action* scaleBy(float seconds, float factor)
{
    return scaling(seconds, [=](Point start) { return start * factor; });
}

Action* rotateTo(float seconds, float degrees)
{
    return over(seconds, [=](Node* node) -> Update {
        // Shifts the start by whole turns so that the node takes the shorter way. From 350 to 10
        // degrees the remainder of -340 is 20, so it starts at -10 and turns by 20.
        const float from = degrees - std::remainder(degrees - node->getRotation(), 360.0f);
        return [=](float t) { node->setRotation(mix(from, degrees, t)); };
    });
}

Action* rotateBy(float seconds, float degrees)
{
    return over(seconds, [=](Node* node) -> Update {
        // Takes the angle as given, so 720 makes two full turns.
        return [=, from = node->getRotation()](float t) { node->setRotation(from + degrees * t); };
    });
}

Action* orbit(float seconds, float fromDegrees, float byDegrees, float axisTilt)
{
    return over(seconds, [=](Node* node) -> Update {
        // Nothing is read from the node, so it starts at fromDegrees whatever its orbit was
        // before.
        return [=](float t) { node->setOrbit(fromDegrees + byDegrees * t, axisTilt); };
    });
}

Action* resizeTo(float seconds, Size size)
{
    return over(seconds, [=](Node* node) -> Update {
        return [=, from = node->getContentSize()](float t) {
            node->setContentSize({mix(from.width, size.width, t), mix(from.height, size.height, t)});
        };
    });
}

Action* fadeTo(float seconds, int opacity)
{
    return over(seconds, [=](Node* node) -> Update {
        return [=, from = node->getOpacity()](float t) { node->setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action* fadeIn(float seconds)
{
    // Starts from the present opacity, so a node that is already opaque shows no change unless it
    // is set to 0 first.
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color to)
{
    return over(seconds, [=](Node* node) -> Update {
        return [=, from = node->getColor()](float t) {
            node->setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
        };
    });
}

Action* tween(float seconds, float from, float to, std::function<void(float)> callback)
{
    // The node is left alone; the callback gets each value and, at progress 1, exactly `to`.
    return over(seconds, [=](Node*) -> Update { return [=](float t) { callback(mix(from, to, t)); }; });
}

}  // namespace engine
