#include "profile/features/daily/DailyChallengeData.h"

#include "profile/features/Mending.h"
#include "toolkit/core/QvUtilityClass.h"

#include <optional>
#include <set>
#include <span>

namespace {

constexpr int kLastPackedYear = 2171;
/// In place of a day, this stands for every day of the month.
constexpr int kWholeMonth = 0;
constexpr int kNoDay = -1;

constexpr char kYearSeparator = ';';
constexpr char kAfterYear = ':';
constexpr char kMonthSeparator = ',';
constexpr char kDaySeparator = '-';

using Days = std::set<int>;
using Months = std::map<int, Days>;

/// A day of the calendar, which no play leaves before it begins or after the last year that can be packed.
bool isRealDay(int year, int month, int day)
{
    return year >= DailyChallengeData::kFirstYear && year <= kLastPackedYear && day >= 1 &&
           day <= QvUtilityClass::getDayOfYearMonth(year, month);
}

struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// The real day that a key such as "2026-2-3" names.
std::optional<CalendarDay> dayOfKey(std::string_view key)
{
    const auto parts = QvUtilityClass::split(key, kDaySeparator);
    if (parts.size() != 3)
        return std::nullopt;
    const CalendarDay named{QvUtilityClass::parseSafeInt(parts[0], 0), QvUtilityClass::parseSafeInt(parts[1], 0),
                            QvUtilityClass::parseSafeInt(parts[2], 0)};
    return isRealDay(named.year, named.month, named.day) ? std::optional(named) : std::nullopt;
}

/// The day of a solved day's record. The key is the day, as the game files each record under its own date. Only where
/// the key names no day does the record's date stand in, and only when the record holds all of it, as a fallback for
/// a part that it lacks names no day of its own.
std::optional<CalendarDay> dayOfRecord(std::string_view key, const DailyChItemData& record)
{
    if (const auto filedUnder = dayOfKey(key))
        return filedUnder;
    const CalendarDay own{record.getYear(), record.getMonth(), record.getDay()};
    return record.getIsDateRead() && isRealDay(own.year, own.month, own.day) ? std::optional(own) : std::nullopt;
}

std::string packMonth(int year, int month, const Days& days)
{
    const bool isWhole = std::ssize(days) == QvUtilityClass::getDayOfYearMonth(year, month);
    std::string packed = std::to_string(month);
    for (int day : isWhole ? Days{kWholeMonth} : days)
        packed += kDaySeparator + std::to_string(day);
    return packed;
}

std::string packYear(int year, const Months& months)
{
    std::string packed = std::to_string(year) + kAfterYear;
    for (const auto& [month, days] : months)
        packed += packMonth(year, month, days) + kMonthSeparator;
    packed.pop_back();
    return packed;
}

}  // namespace

void DailyChallengeData::archive(Fields& field)
{
    field("HistoryCont", historyCont_, 0);
    field("DailyDataItemDic", dailyDataItemDic_);
    field("CupDateDic", cupDateDic_);
    field("HaveNewCup", haveNewCup_, false);
    field("FirstShowCup", firstShowCup_, false);
}

void DailyChallengeData::didDecode()
{
    mendCounts(historyCont_);
    lastDate_ = QVDate::now();
    for (const auto& [key, item] : std::exchange(dailyDataItemDic_, {})) {
        const auto day = dayOfRecord(key, *item);
        if (!day)
            continue;
        item->setYear(day->year);
        item->setMonth(day->month);
        item->setDay(day->day);
        // Only solved days are filed, so a record that says otherwise lacks what it says.
        if (item->getDailyItemType() != kDailyItemSolvedAlt)
            item->setDailyItemType(kDailyItemSolved);
        item->setBtnItemType(kBtnItemAgain);
        dailyDataItemDic_.try_emplace(dayKey(day->year, day->month, day->day), item);
    }
}

std::string DailyChallengeData::getChallengeData() const
{
    std::map<int, Months> years;
    for (const auto& [key, item] : dailyDataItemDic_) {
        if (item->getYear() <= kLastPackedYear)
            years[item->getYear()][item->getMonth()].insert(item->getDay());
    }

    std::string packed;
    QvUtilityClass::appendBool(packed, haveNewCup_);
    QvUtilityClass::appendBool(packed, firstShowCup_);
    for (const auto& [year, months] : years)
        packed += packYear(year, months) + kYearSeparator;
    if (packed.ends_with(kYearSeparator))
        packed.pop_back();
    return packed;
}

void DailyChallengeData::setChallengeData(const std::string& packed)
{
    if (packed.empty())
        return;
    historyCont_ = 0;
    dailyDataItemDic_.clear();
    cupDateDic_.clear();

    const auto fields = QvUtilityClass::split(packed);
    if (fields.size() < 2)
        return;
    int position = 0;
    haveNewCup_ = QvUtilityClass::parseSafeIntToBool(fields, position, false);
    firstShowCup_ = QvUtilityClass::parseSafeIntToBool(fields, position, false);
    const std::string years = QvUtilityClass::parseSafeStr(fields, position);
    for (std::string_view year : QvUtilityClass::split(years, kYearSeparator))
        unpackYear(year);
}

void DailyChallengeData::unpackYear(std::string_view packed)
{
    const auto parts = QvUtilityClass::split(packed, kAfterYear);
    if (parts.size() != 2)
        return;
    int position = 0;
    const int year = QvUtilityClass::parseSafeInt(parts, position, -1);
    for (std::string_view month : QvUtilityClass::split(parts[1], kMonthSeparator))
        unpackMonth(year, month);
}

void DailyChallengeData::unpackMonth(int year, std::string_view packed)
{
    const auto parts = QvUtilityClass::split(packed, kDaySeparator);
    int position = 0;
    const int month = QvUtilityClass::parseSafeInt(parts, position, 0);
    if (!isRealDay(year, month, 1))
        return;

    // A day that is not a number is none: read as a fallback, it would mark a day or the whole month that nobody won.
    for (std::string_view part : std::span(parts).subspan(position)) {
        const int day = QvUtilityClass::parseSafeInt(part, kNoDay);
        if (day == kWholeMonth)
            markMonthSolved(year, month, false);
        else if (isRealDay(year, month, day))
            markSolved(year, month, day, false);
    }
    if (getPassNumOfDate(year, month) >= kDaysForBronze)
        setCupLevelOfType(year, month, kCupBronze);
}
