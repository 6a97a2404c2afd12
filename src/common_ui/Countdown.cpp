#include "common_ui/Countdown.h"

#include "engine/Base.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/language/QVLocalizedString.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

std::string withHours(int seconds)
{
    return format("%.2d:%.2d:%.2d", seconds / kHour, seconds / 60 % 60, seconds % 60);
}

std::string lettered(int days, int hours)
{
    return hours > 0 ? format("%dd %dh", days, hours) : format("%dd", days);
}

/// The days and hours in the current language's words: "13天23小时", "13 ngày 23 giờ".
std::string inWords(int days, int hours)
{
    const std::string text = localized(hours > 0 ? "Countdown_DaysHours" : "Countdown_Days");
    if (text.empty())
        return lettered(days, hours);
    return QvUtilityClass::replaceAll(QvUtilityClass::replaceAll(text, "{0}", std::to_string(days)), "{1}",
                                      std::to_string(hours));
}

std::string timeLeft(double seconds, std::string (*daysAndHours)(int, int))
{
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, 9999.0 * kDay)) : 0;
    return whole < kDay ? withHours(whole) : daysAndHours(whole / kDay, whole % kDay / kHour);
}

}  // namespace

std::string clockText(int seconds)
{
    return seconds < kHour ? format("%.2d:%.2d", seconds / 60, seconds % 60) : withHours(seconds);
}

std::string countdownText(double seconds)
{
    return timeLeft(seconds, inWords);
}

std::string countdownDigits(double seconds)
{
    // A digit set has the letters d and h and no others, whatever the language.
    std::string text = timeLeft(seconds, lettered);
    std::ranges::replace(text, ':', 'S');
    return text;
}
