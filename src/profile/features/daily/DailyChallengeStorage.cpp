#include "profile/features/daily/DailyChallengeData.h"

#include "profile/features/Mending.h"
#include "toolkit/core/QvUtilityClass.h"

#include <cstdio>
#include <set>

namespace {

constexpr int kLastPackedYear = 2171;
/// In place of a day, this stands for every day of the month.
constexpr int kWholeMonth = 0;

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
        // The key names the day too: a solved day whose own date is damaged keeps the date of its key.
        int year = 0, month = 0, day = 0;
        if (!isRealDay(item->getYear(), item->getMonth(), item->getDay()) &&
            std::sscanf(key.c_str(), "%d-%d-%d", &year, &month, &day) == 3 && isRealDay(year, month, day)) {
            item->setYear(year);
            item->setMonth(month);
            item->setDay(day);
        }
        if (isRealDay(item->getYear(), item->getMonth(), item->getDay()))
            dailyDataItemDic_[dayKey(item->getYear(), item->getMonth(), item->getDay())] = item;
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

    while (position < std::ssize(parts)) {
        const int day = QvUtilityClass::parseSafeInt(parts, position, 1);
        if (day == kWholeMonth)
            markMonthSolved(year, month, false);
        else if (isRealDay(year, month, day))
            markSolved(year, month, day, false);
    }
    if (getPassNumOfDate(year, month) >= kDaysForBronze)
        setCupLevelOfType(year, month, kCupBronze);
}
