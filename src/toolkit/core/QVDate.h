#pragma once

#include "toolkit/core/QVCoding.h"

#include <ctime>
#include <optional>

constexpr int kSecondsPerDay = 86400;

namespace quorvanti {

/// A moment, read and changed in the device's local calendar.
class QVDate : public QVCoding {
public:
    static QVDate* now() { return createWithSecondsSizeNow(0); }
    static QVDate* create() { return now(); }
    static QVDate* createWithSecondsSince1970(double seconds) { return make<QVDate>(seconds); }
    /// So many seconds from now.
    static QVDate* createWithSecondsSizeNow(double seconds);
    /// So many seconds after the date, or after now when it is null.
    static QVDate* createWithSinceDate(const QVDate* date, double seconds);
    explicit QVDate(double seconds) : seconds_(seconds) {}

    /// Whether the calendar can express that moment. One that it cannot reads as the start of 1970.
    static bool isOnCalendar(double seconds);

    double getSecondsSince1970() const { return seconds_; }
    /// Null counts as the start of 1970.
    double timeIntervalSinceDate(const QVDate* other) const { return seconds_ - (other ? other->seconds_ : 0); }

    int getYear() const { return loadTimestruct().tm_year + kFirstYear; }
    /// 1 to 12.
    int getMonth() const { return loadTimestruct().tm_mon + 1; }
    int getDay() const { return loadTimestruct().tm_mday; }
    int getHour() const { return loadTimestruct().tm_hour; }
    int getMinute() const { return loadTimestruct().tm_min; }
    int getSecond() const { return loadTimestruct().tm_sec; }
    /// 1 for Monday to 7 for Sunday.
    int getWeekday() const;

    /// Local calendar days since 1 January 1970, whatever the length of each.
    int getDayNumber() const;
    /// The start of the next local day, in seconds since 1970.
    double getNextMidnight() const;

    void addSeconds(double seconds);
    // A value out of range rolls over: day 32 of January is 1 February. The fraction of a second is lost.
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    void setHour(int hour);
    void setMinute(int minute);
    void setSecond(int second);

    const std::tm& loadTimestruct() const;

private:
    static constexpr int kFirstYear = 1900;
    enum class DaylightSaving { keep, decideAnew };

    void archive(Fields& field) override { field("seconds", seconds_); }
    void didDecode() override { local_.reset(); }
    void setField(int std::tm::*field, int value, DaylightSaving daylightSaving);

    double seconds_;
    mutable std::optional<std::tm> local_;
};

}  // namespace quorvanti

using quorvanti::QVDate;
