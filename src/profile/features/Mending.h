#pragma once

#include "profile/Counting.h"

#include <algorithm>
#include <concepts>

// An archive may hold any number. These bring one that was read back to where the game can use it.

template <class T>
constexpr void mendRange(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    value = std::clamp(value, low, high);
}

constexpr void mendCounts(std::same_as<int> auto&... counts)
{
    (mendRange(counts, 0, kLargestCount), ...);
}

/// A value outside the range names nothing, so it becomes the first.
template <class T>
constexpr void mendChoice(T& value, T first, T last)
{
    if (!(value >= first && value <= last))
        value = first;
}

/// A moment that no clock will show counts as never, so that what waits for it does not wait for ever.
constexpr void mendMoment(double& seconds)
{
    constexpr double kYear2200 = 7'258'118'400;
    mendChoice(seconds, 0.0, kYear2200);
}
