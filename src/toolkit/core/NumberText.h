#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

// Numbers from untrusted text, whatever the locale. Like atoi and atof these read what they can and give 0 for the
// rest.

long long leadingInt64(std::string_view text);
/// `leadingInt64`, stopped at the limits of int.
int leadingInt(std::string_view text);
double leadingDouble(std::string_view text);

/// The value with so many decimals, and a point between.
std::string fixedText(double value, int decimals);

/// Converts as a cast would, but stops at the limits of T. Not-a-number gives 0.
template <class T>
constexpr T saturated(double value)
{
    using Limits = std::numeric_limits<T>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::lowest()))
        return Limits::lowest();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}

/// The whole number as a T, or the limit of T that it passes.
template <class T, std::integral Whole>
constexpr T saturated(Whole value)
{
    using Limits = std::numeric_limits<T>;
    if (std::in_range<T>(value))
        return static_cast<T>(value);
    return value < 0 ? Limits::lowest() : Limits::max();
}
