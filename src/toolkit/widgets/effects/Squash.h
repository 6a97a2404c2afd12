#pragma once

#include "engine/Engine.h"

/// A button's squash and stretch, which ends at its resting scale after 0.6 s.
inline Action* squash(float rest = 1)
{
    const auto to = [rest](float seconds, float x, float y) { return scaleTo(seconds, x * rest, y * rest); };
    return sequence(to(0.2f, 1.08f, 1.05f), to(0.1f, 0.96f, 0.93f), to(0.1f, 1.02f, 0.98f), to(0.1f, 0.99f, 0.96f),
                    to(0.1f, 1, 1));
}
