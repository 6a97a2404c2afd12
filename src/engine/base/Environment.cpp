#include "engine/base/Environment.h"

#include "engine/base/Shared.h"

#include <chrono>

namespace engine {

Environment::Environment()
    : wallClock(
          [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }),
      random(std::random_device{}())
{
}

Environment& environment()
{
    return *shared<Environment>();
}

double now()
{
    return environment().wallClock();
}

// The standard distributions differ between libraries; these two give the same draws for a seed everywhere.

int randomBelow(int bound)
{
    return bound > 0 ? static_cast<int>(std::uint64_t{environment().random()} * bound >> 32) : 0;
}

float randomFloat(float low, float high)
{
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(randomBelow(kSteps)) / kSteps);
}

}  // namespace engine
