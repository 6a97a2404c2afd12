#pragma once

#include "profile/Counting.h"
#include "toolkit/core/QVNumber.h"
#include "toolkit/core/archive/Fields.h"

#include <algorithm>
#include <cmath>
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

/// Reads a whole number as `field` does, with the fallback where the key is missing or holds no number, and keeps it
/// within the range. Tells whether the archive held one that play could have written: a whole number within the
/// range, and not a flag. Writing, it writes and says true.
template <class T>
bool readWithin(Fields& field, std::string_view key, T& member, std::type_identity_t<T> fallback,
                std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    field(key, member, fallback);
    if (!field.isDecoding())
        return true;
    const auto* saved = field.coder().getEncodeDic()->get<QVNumber>(key);
    const double value = saved ? saved->doubleValue() : 0;
    mendRange(member, low, high);
    return saved && saved->valueType() != kQVNumberBool && value == std::trunc(value) &&
           value >= static_cast<double>(low) && value <= static_cast<double>(high);
}
