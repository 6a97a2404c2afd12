#pragma once

#include <string>

namespace bench {

struct Target {
    double limit;
    const char* unit;
    bool isUpperLimit;

    static constexpr Target atMost(double limit, const char* unit) { return {limit, unit, true}; }
    static constexpr Target atLeast(double limit, const char* unit) { return {limit, unit, false}; }

    bool isMetBy(double figure) const { return isUpperLimit ? figure <= limit : figure >= limit; }
};

void printHeading();
/// The figure is in the target's unit. The note says what it was made of.
void printRow(const std::string& what, double figure, Target target, const std::string& note);

}  // namespace bench
