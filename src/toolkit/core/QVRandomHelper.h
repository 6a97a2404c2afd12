#pragma once

namespace quorvanti {

/// Draws from the environment's chance. No range includes its upper bound, and bounds may come in either order.
class QVRandomHelper {
public:
    static bool randomBool() { return random0_1() >= 0.5f; }
    static float random0_1() { return randomFloat(1); }
    static float randomPercent() { return randomFloat(100); }

    /// Equal bounds give that bound without a draw.
    static int randomIntBetween(int a, int b);
    static int randomIntRange(int centre, int radius) { return randomIntBetween(centre - radius, centre + radius); }
    static int randomInt(int bound) { return randomIntBetween(0, bound); }

    static float randomFloatBetween(float a, float b);
    static float randomFloatRange(float centre, float radius)
    {
        return randomFloatBetween(centre - radius, centre + radius);
    }
    static float randomFloat(float bound) { return randomFloatBetween(0, bound); }
};

}  // namespace quorvanti

using quorvanti::QVRandomHelper;
