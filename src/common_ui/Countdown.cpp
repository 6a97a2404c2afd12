#include "common_ui/Countdown.h"

#include "engine/Base.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
/// Words read as well as the letters down to this share of their size; digits and square glyphs at it still read.
constexpr float kLeastOfTheLetters = 0.8f;
/// Spaces between figures and units read better, worth a size smaller by two steps of shrinking: a form without them
/// is taken only where it draws larger by more.
constexpr float kWorthOfTheSpaces = kShrinkStep * kShrinkStep;

std::string withHours(int seconds)
{
    return format("%.2d:%.2d:%.2d", seconds / kHour, seconds / 60 % 60, seconds % 60);
}

std::string lettered(int days, int hours)
{
    return hours > 0 ? format("%dd %dh", days, hours) : format("%dd", days);
}

/// The days and hours in one of the current language's forms: "13天23小时", "13 ngày 23 giờ", "13 ngày 23h".
std::string inWords(const char* form, int days, int hours)
{
    const std::string text = localized(hours > 0 ? form : "Countdown_Days");
    if (text.empty())
        return lettered(days, hours);
    return QvUtilityClass::replaceAll(QvUtilityClass::replaceAll(text, "{0}", std::to_string(days)), "{1}",
                                      std::to_string(hours));
}

std::string inWords(int days, int hours)
{
    return inWords("Countdown_DaysHours", days, hours);
}

int wholeSeconds(double seconds)
{
    return seconds > 0 ? static_cast<int>(std::min(seconds, 9999.0 * kDay)) : 0;
}

std::string timeLeft(double seconds, std::string (*daysAndHours)(int, int))
{
    const int whole = wholeSeconds(seconds);
    return whole < kDay ? withHours(whole) : daysAndHours(whole / kDay, whole % kDay / kHour);
}

/// The share of its size at which the label draws the text, shrunk to its width.
float scaleOf(QVLabel* label, const std::string& text)
{
    label->setPlainText(text);
    return label->getScale();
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

void showCountdown(QVLabel* label, double seconds)
{
    const int whole = wholeSeconds(seconds);
    if (whole < kDay)
        return label->setPlainText(withHours(whole));
    const int days = whole / kDay;
    const int hours = whole % kDay / kHour;
    const std::string letters = lettered(days, hours);
    const float least = kLeastOfTheLetters * scaleOf(label, letters);

    std::string text = inWords(days, hours);
    float scale = scaleOf(label, text);
    if (scale < 1) {
        // The spaces are worth a size, but never the hours.
        const std::string compact = inWords("Countdown_DaysHoursCompact", days, hours);
        const float compactScale = scaleOf(label, compact);
        if (scale < kWorthOfTheSpaces * compactScale || (scale < least && compactScale >= least)) {
            text = compact;
            scale = compactScale;
        }
    }
    if (scale < least) {
        const std::string daysAlone = inWords(days, 0);
        text = hours > 0 && scaleOf(label, daysAlone) >= least ? daysAlone : letters;
    }
    label->setPlainText(text);
}
