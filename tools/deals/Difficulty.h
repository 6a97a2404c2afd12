#pragma once

#include "deals/Position.h"

namespace deals {

/// Win rates, in per cent, ends included.
struct Band {
    double lowest;
    double highest;

    constexpr bool contains(double rate) const { return rate >= lowest && rate <= highest; }
};

/// The same in both draw modes. The gaps keep a deal from changing bands on the luck of the measurement.
constexpr Band bandOf(LevelType type)
{
    constexpr std::array<Band, 3> kBands{{{75, 100}, {35, 65}, {3, 25}}};
    return kBands[type - kLevelTypeEasy];
}

/// How often, in per cent of 200 games, a casual player wins this deal: one who sees only the face-up cards, picks
/// among the sensible moves at random, and never takes one back. The same deal always measures the same.
double measureWinRate(const Pack& pack, CardPatternType pattern);

}  // namespace deals
