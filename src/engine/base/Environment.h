#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace engine {

/// What the game takes from the machine. Tests and tools replace it, so that a run repeats to the pixel.
struct Environment {
    Environment();

    /// Seconds since 1970.
    std::function<double()> wallClock;
    /// The only source of chance. Seeded by the machine unless a tool seeds it.
    std::mt19937 random;
    /// The device's language as a tag: "en", "de", "zh-Hant".
    std::string language = "en";
};

Environment& environment();

/// Seconds since 1970.
double now();

/// From 0 up to but not including `bound`; 0 when the bound is not positive.
int randomBelow(int bound);

/// From `low` up to but not including `high`.
float randomFloat(float low = 0, float high = 1);

}  // namespace engine
