/*
 * Puts the two bounds of a draw in order before a random function gets them.
 */
#include "toolkit/core/QVRandomHelper.h"

#include "engine/Base.h"

namespace quorvanti {

int QVRandomHelper::randomIntBetween(int a, int b)
{
    const auto [low, high] = std::minmax(a, b);
    // Subtracting as long long keeps wide bounds from overflowing: -2000000000 and 2000000000 are
    // 4000000000 apart.
    const long long span = std::min<long long>(static_cast<long long>(high) - low, std::numeric_limits<int>::max());
    return span == 0 ? low : low + randomBelow(static_cast<int>(span));
}

float QVRandomHelper::randomFloatBetween(float a, float b)
{
    return a == b ? a : ::randomFloat(std::min(a, b), std::max(a, b));
}

}  // namespace quorvanti
