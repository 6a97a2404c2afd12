#include "common_ui/Countdown.h"

#include "engine/Base.h"

std::string countdownText(double seconds)
{
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, 9999.0 * kDay)) : 0;
    const int hours = whole % kDay / kHour;
    if (whole < kDay)
        return format("%.2d:%.2d:%.2d", hours, whole / 60 % 60, whole % 60);
    return hours > 0 ? format("%dd %dh", whole / kDay, hours) : format("%dd", whole / kDay);
}

std::string countdownDigits(double seconds)
{
    std::string text = countdownText(seconds);
    std::ranges::replace(text, ':', 'S');
    return text;
}
