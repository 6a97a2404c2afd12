/*
 * Reads numbers from the start of a text and writes them with fixed decimals, independent of the
 * global locale.
 */
#include "toolkit/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>

long long leadingInt64(std::string_view text)
{
    // The copy adds the terminating zero that a view may lack; strtoll itself stops at the limits
    // of long long.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

int leadingInt(std::string_view text)
{
    return saturated<int>(leadingInt64(text));
}

double leadingDouble(std::string_view text)
{
    static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(std::string(text).c_str(), nullptr, kPlainLocale);
}

std::string fixedText(double value, int decimals)
{
    // The largest double has 309 digits before the point. With sign and point that makes 311, so
    // these 312 characters are enough.
    constexpr int kLongestWholePart = std::numeric_limits<double>::max_exponent10 + sizeof "-0.";
    constexpr int kMostDecimals = 64;
    char text[kLongestWholePart + kMostDecimals];
    const int precision = std::clamp(decimals, 0, kMostDecimals);
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, precision).ptr};
}
