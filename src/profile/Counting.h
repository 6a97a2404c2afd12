#pragma once

#include <algorithm>
#include <limits>

/// A sum that stops at the ends of `int`: a restored profile may hold any number.
constexpr int saturatingSum(int a, long long b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(a + b, Limits::min(), Limits::max()));
}

/// A count after adding to it, never below 0.
constexpr int countPlus(int count, int added)
{
    return std::max(0, saturatingSum(count, added));
}

constexpr void increment(int& count)
{
    count = saturatingSum(count, 1);
}
