#pragma once

#include <algorithm>
#include <limits>

/// Far beyond what play can reach, and small enough to be added to and multiplied. A read keeps a count up to this,
/// and play never writes one past it, so that a count saved is the count read again.
constexpr int kLargestCount = 100'000'000;

/// A sum that stops at the ends of `int`: a restored profile may hold any number.
constexpr int saturatingSum(int a, long long b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(a + b, Limits::min(), Limits::max()));
}

/// A count after adding to it, from 0 to `kLargestCount`.
constexpr int countPlus(int count, long long added)
{
    return std::clamp(saturatingSum(count, added), 0, kLargestCount);
}

constexpr void increment(int& count)
{
    count = countPlus(count, 1);
}
