#pragma once

#include <limits>
#include <string>
#include <string_view>

// Numbers from untrusted text, whatever the locale. Like atoi and atof these read what they can and give 0 for the
// rest.

long long leadingInt64(std::string_view text);
/// The low 32 bits of `leadingInt64`.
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
