#pragma once

#include "engine/Engine.h"

/// Runs another action at a speed that can be given a spurt.
class QVSpeed : public Speed {
public:
    static QVSpeed* create(Action* inner, float speed) { return make<QVSpeed>(inner, speed); }
    using Speed::Speed;

    /// Darts off at `startSpeed`, holds that for 70% of the duration, then slows to `targetSpeed`.
    /// Ignored during a spurt.
    void setSpeedSineIn(float startSpeed, float targetSpeed, float duration);
    /// Ends a spurt at whatever speed it has.
    void resetAllSineData() { ramp_.reset(); }

    void advance(float seconds) override;

private:
    struct Ramp {
        float targetSpeed;
        float holdTime;  ///< still to pass before it slows
    };

    std::optional<Ramp> ramp_;
};
