#pragma once

// What the two wheels pay, and how often.

#include <array>

enum SpinBonusType : int {
    kSpinBonusMagic1 = 1,
    kSpinBonusMagic2,
    kSpinBonusGold75,
    kSpinBonusGold100,
    kSpinBonusGold50,
    kSpinBonusGold150,
};

struct WheelSegment {
    SpinBonusType type;
    int amount;

    constexpr bool isGold() const { return type > kSpinBonusMagic2; }
};

constexpr int kWheelSegmentCount = 6;
constexpr float kSegmentDegrees = 360.0f / kWheelSegmentCount;

/// Clockwise from the top.
inline constexpr std::array<WheelSegment, kWheelSegmentCount> kWheelSegments{{
    {kSpinBonusGold75, 75},
    {kSpinBonusGold100, 100},
    {kSpinBonusMagic1, 1},
    {kSpinBonusGold50, 50},
    {kSpinBonusGold150, 150},
    {kSpinBonusMagic2, 2},
}};

using WheelWeights = std::array<int, kWheelSegmentCount>;
inline constexpr WheelWeights kGameOverSpinWeights{50, 100, 100, 50, 20, 20};
inline constexpr WheelWeights kLuckySpinWeights{50, 100, 100, 50, 50, 50};

/// The wheel's rotation, from 0 to below 360, at which a segment stands under the pointer.
constexpr float landingRotation(int segment)
{
    return (kWheelSegmentCount - segment) % kWheelSegmentCount * kSegmentDegrees;
}
