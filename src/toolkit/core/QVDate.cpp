/*
 * Keeps a moment as seconds since 1970 and works out the local calendar only when asked.
 * `loadTimestruct` fills a cache that the getters share, so whatever changes the seconds must also
 * clear it. The setters go the other way: they change one calendar field and let mktime turn the
 * result back into seconds.
 */
#include "toolkit/core/QVDate.h"

#include <chrono>

namespace quorvanti {
namespace {

/// About 30,000 years: as far as the standard calendar counts.
constexpr double kFarthestMoment = 9e11;

}  // namespace

QVDate* QVDate::createWithSecondsSizeNow(double seconds)
{
    return createWithSecondsSince1970(::now() + seconds);
}

QVDate* QVDate::createWithSinceDate(const QVDate* date, double seconds)
{
    return date ? createWithSecondsSince1970(date->seconds_ + seconds) : createWithSecondsSizeNow(seconds);
}

bool QVDate::isOnCalendar(double seconds)
{
    // Not-a-number fails this comparison, so it counts as off the calendar.
    return std::abs(seconds) <= kFarthestMoment;
}

const std::tm& QVDate::loadTimestruct() const
{
    if (!local_) {
        // The range is tested before the cast, because converting a double that time_t cannot hold
        // is undefined.
        const std::time_t whole = isOnCalendar(seconds_) ? static_cast<std::time_t>(seconds_) : 0;
        tzset();  // the player may have travelled
        localtime_r(&whole, &local_.emplace());
    }
    return *local_;
}

int QVDate::getWeekday() const
{
    constexpr int kSunday = 7;
    const int weekday = loadTimestruct().tm_wday;
    return weekday == 0 ? kSunday : weekday;
}

int QVDate::getDayNumber() const
{
    // The local date is counted as if it were a UTC one, so days of 23 or 25 hours still count as
    // one. Local 2 January 1970 gives 1.
    const std::chrono::sys_days day = std::chrono::year(getYear()) / getMonth() / getDay();
    return static_cast<int>(day.time_since_epoch().count());
}

double QVDate::getNextMidnight() const
{
    std::tm midnight = loadTimestruct();
    // On the last day of a month this passes its end, and mktime carries it into the next month.
    ++midnight.tm_mday;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // Daylight saving may change before that midnight, so mktime must decide it anew instead of
    // taking today's flag.
    midnight.tm_isdst = -1;
    return static_cast<double>(std::mktime(&midnight));
}

void QVDate::addSeconds(double seconds)
{
    seconds_ += seconds;
    local_.reset();
}

void QVDate::setYear(int year)
{
    // Computed as a double, since subtracting from a year near the lowest int would overflow.
    setField(&std::tm::tm_year, saturated<int>(1.0 * year - kFirstYear), DaylightSaving::decideAnew);
}

void QVDate::setMonth(int month)
{
    setField(&std::tm::tm_mon, saturated<int>(month - 1.0), DaylightSaving::decideAnew);
}

void QVDate::setDay(int day)
{
    setField(&std::tm::tm_mday, day, DaylightSaving::decideAnew);
}

void QVDate::setHour(int hour)
{
    setField(&std::tm::tm_hour, hour, DaylightSaving::decideAnew);
}

// Within the hour that a clock change repeats, only the flag tells which of the two is meant.
void QVDate::setMinute(int minute)
{
    setField(&std::tm::tm_min, minute, DaylightSaving::keep);
}

void QVDate::setSecond(int second)
{
    setField(&std::tm::tm_sec, second, DaylightSaving::keep);
}

void QVDate::setField(int std::tm::*field, int value, DaylightSaving daylightSaving)
{
    std::tm changed = loadTimestruct();
    changed.*field = value;
    if (daylightSaving == DaylightSaving::decideAnew)
        changed.tm_isdst = -1;
    const auto seconds = static_cast<double>(std::mktime(&changed));
    // mktime reports failure as -1. The old moment then stays, as it does when the result is off
    // the calendar.
    if (seconds != -1 && isOnCalendar(seconds))
        seconds_ = seconds;
    local_.reset();
}

}  // namespace quorvanti
