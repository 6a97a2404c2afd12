#pragma once

#include "engine/actions/Action.h"

/// The words of an animation's storyboard:
///
///     prize->runAction(sequence(delay(0.2f), backOut(scaleTo(0.3f, 1.0f)), call([this] { unlock(); })));
namespace engine {

// Composition. Null parts are left out, so a step can be conditional.

Action* sequence(RefVector<Action> steps);
template <class... More>
Action* sequence(Action* first, More... more)
{
    return sequence(RefVector<Action>{first, more...});
}
/// All at once.
Action* spawn(RefVector<Action> parts);
template <class... More>
Action* spawn(Action* first, More... more)
{
    return spawn(RefVector<Action>{first, more...});
}
Action* repeat(Action* action, int times);
/// May stand alone, in `speed`, or as the last step of a sequence that is not eased or repeated.
Action* repeatForever(Action* action);
Speed* speed(Action* action, float rate);

// Moments.

Action* delay(float seconds);
Action* call(std::function<void()> callback);
Action* call(std::function<void(Node* target)> callback);
Action* show();
Action* hide();
Action* place(Point position);
Action* removeSelf();

// Position. Moves that run together add up.

Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* jumpTo(float seconds, Point position, float height, int jumps = 1);
Action* jumpBy(float seconds, Point offset, float height, int jumps = 1);
Action* bezierTo(float seconds, Point control1, Point control2, Point end);
/// The three points are offsets from the start.
Action* bezierBy(float seconds, Point control1, Point control2, Point end);
/// A cardinal spline through the points, from the first; tension 0 is round and 1 straight.
Action* splineThrough(float seconds, std::vector<Point> points, float tension = 0);

// Shape and looks.

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
/// By the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// A turn in depth, as of a card: edge-on at 90 and 270. The node keeps the last angle.
Action* orbit(float seconds, float fromDegrees, float byDegrees, float axisTilt = 0);
Action* resizeTo(float seconds, Size size);
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
/// Hands each frame's value to the callback.
Action* tween(float seconds, float from, float to, std::function<void(float value)> callback);

// Easings.

Action* eased(Action* action, std::function<float(float)> curve);
Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* backIn(Action* action);
Action* backOut(Action* action);
Action* backInOut(Action* action);
Action* bounceIn(Action* action);
Action* bounceOut(Action* action);
Action* exponentialIn(Action* action);
Action* exponentialOut(Action* action);
Action* exponentialInOut(Action* action);
Action* quarticIn(Action* action);
Action* quarticOut(Action* action);
Action* quarticInOut(Action* action);
/// Progress to the power of `rate`, of its inverse, and the first mirrored about the middle.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

}  // namespace engine
