#include "common_ui/Countdown.h"

#include "engine/Base.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

std::string withHours(int seconds)
{
    return format("%.2d:%.2d:%.2d", seconds / kHour, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string clockText(int seconds)
{
    return seconds < kHour ? format("%.2d:%.2d", seconds / 60, seconds % 60) : withHours(seconds);
}

std::string countdownText(double seconds)
{
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, 9999.0 * kDay)) : 0;
    const int hours = whole % kDay / kHour;
    if (whole < kDay)
        return withHours(whole);
    return hours > 0 ? format("%dd %dh", whole / kDay, hours) : format("%dd", whole / kDay);
}

std::string countdownDigits(double seconds)
{
    std::string text = countdownText(seconds);
    std::ranges::replace(text, ':', 'S');
    return text;
}
