/*
 * Changes the pace of an action by bending its progress through a curve before the inner action
 * sees it. The curves are plain functions of progress from 0 to 1; out() and inOut() derive
 * further forms from them, and eased() joins a curve to an action without changing its duration.
 */
#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Curve = std::function<float(float)>;

class Eased : public Action {
public:
    Eased(Action* inner, Curve curve) : Action(inner->getDuration()), inner_(inner), curve_(std::move(curve)) {}

    // The ends bypass the curve to be exact: exponential(0) is about 0.001, not 0. In between, a
    // curve may leave the range, and a sequence pushed past 1 finishes there and then.
    void update(float progress) override { inner_->update(progress <= 0 ? 0 : progress >= 1 ? 1 : curve_(progress)); }
    void end() override { inner_->end(); }

private:
    void begin() override { inner_->start(getTarget(), this); }

    RefPtr<Action> inner_;
    Curve curve_;
};

// Each family is given by its way in; the other two forms follow from it.

Curve out(Curve in)
{
    return [=](float t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in)
{
    // A curve that reaches 1 makes both halves meet at 0.5. With power(4), 0.25 gives 0.0625 / 2 =
    // 0.03125 and 0.75 gives 1 - 0.03125 = 0.96875.
    return [=](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float exponent)
{
    return [=](float t) { return std::pow(t, exponent); };
}

float sine(float t)
{
    return 1 - std::cos(radians(90 * t));
}

float back(float t)
{
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    // Negative until t is about 0.63, so the motion first backs away; at t = 1 the bracket comes
    // to 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float exponential(float t)
{
    return std::exp2(10 * (t - 1));
}

float bounce(float t)
{
    // Four arcs of one parabola, each half as wide as the next.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    // An arc is negative outside its own stretch, so the largest is the one x lies in: t = 0.5
    // gives x = 1.375 and the second arc's 0.234.
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

}  // namespace

Action* eased(Action* action, Curve curve)
{
    return make<Eased>(action, std::move(curve));
}

// clang-format off
Action* sineIn(Action* action) { return eased(action, sine); }
Action* sineOut(Action* action) { return eased(action, out(sine)); }
Action* sineInOut(Action* action) { return eased(action, inOut(sine)); }
Action* backIn(Action* action) { return eased(action, back); }
Action* backOut(Action* action) { return eased(action, out(back)); }
Action* backInOut(Action* action) { return eased(action, inOut(back)); }
Action* bounceIn(Action* action) { return eased(action, bounce); }
Action* bounceOut(Action* action) { return eased(action, out(bounce)); }
Action* exponentialIn(Action* action) { return eased(action, exponential); }
Action* exponentialOut(Action* action) { return eased(action, out(exponential)); }
Action* exponentialInOut(Action* action) { return eased(action, inOut(exponential)); }
Action* quarticIn(Action* action) { return eased(action, power(4)); }
Action* quarticOut(Action* action) { return eased(action, out(power(4))); }
Action* quarticInOut(Action* action) { return eased(action, inOut(power(4))); }
Action* easeIn(Action* action, float rate) { return eased(action, power(rate)); }
// Not the same as out(power(rate)): with rate 2, progress 0.25 becomes 0.5 here and would be
// 0.4375 that way. The rate must not be 0.
Action* easeOut(Action* action, float rate) { return eased(action, power(1 / rate)); }
Action* easeInOut(Action* action, float rate) { return eased(action, inOut(power(rate))); }
// clang-format on

}  // namespace engine
