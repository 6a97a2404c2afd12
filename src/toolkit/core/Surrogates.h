#pragma once

// UTF-16, as JSON's escapes and Java's strings have it: a character beyond the basic plane takes a pair of units.

namespace surrogates {

inline constexpr char32_t kFirstHigh = 0xD800;
inline constexpr char32_t kFirstLow = 0xDC00;
inline constexpr char32_t kCount = 0x400;
inline constexpr char32_t kBasicPlaneSize = 0x10000;

constexpr bool isHigh(char32_t unit)
{
    return unit >= kFirstHigh && unit < kFirstHigh + kCount;
}

constexpr bool isLow(char32_t unit)
{
    return unit >= kFirstLow && unit < kFirstLow + kCount;
}

constexpr char32_t join(char32_t high, char32_t low)
{
    return kBasicPlaneSize + (high - kFirstHigh) * kCount + (low - kFirstLow);
}

constexpr char16_t highOf(char32_t character)
{
    return kFirstHigh + (character - kBasicPlaneSize) / kCount;
}

constexpr char16_t lowOf(char32_t character)
{
    return kFirstLow + character % kCount;
}

}  // namespace surrogates
