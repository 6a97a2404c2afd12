/*
 * Draws a segment at random, each as likely as its share of the summed weights.
 */
#include "themes/wheels/WheelSegments.h"

#include "toolkit/core/QVRandomHelper.h"

#include <numeric>

int segmentOfRoll(const WheelWeights& weights, int roll)
{
    int segment = 0;
    // With weights 50, 100, 100, a roll of 120 passes segment 0, becomes 70 and stops at segment
    // 1.
    while (segment < kWheelSegmentCount - 1 && roll > weights[segment])
        roll -= weights[segment++];
    return segment;
}

int getRandomBonus(const WheelWeights& weights)
{
    return segmentOfRoll(weights, QVRandomHelper::randomIntBetween(1, std::reduce(weights.begin(), weights.end())));
}
