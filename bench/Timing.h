#pragma once

// Whatever else the machine does only ever adds time. So what can be repeated counts with its best run.

#include "bench/Moment.h"

#include <functional>
#include <vector>

namespace bench {

/// How long the work took, this once.
Moment timeOf(const std::function<void()>& work);
/// The processor's milliseconds for the work, at best.
double leastCpuOf(const std::function<void()>& work);

/// Of each clock by itself; the share runs from 0 for the least to 1 for the most.
Moment percentile(std::vector<Moment> samples, double share);
Moment least(const std::vector<Moment>& samples);
Moment median(const std::vector<Moment>& samples);
/// The spans between neighbours.
std::vector<Moment> intervals(const std::vector<Moment>& moments);

}  // namespace bench
