/*
 * Keeps the solved days in a map by date key, where the mere presence of an entry makes a day
 * solved, and answers the calendar's questions from that map. markSolved adds a day and raises the
 * lifetime count with it. Cups have a second map by month: their record is written at milestones,
 * while the picture is worked out from the number of days. The selected day is a date of its own,
 * which getNewDate moves and getBtnNewDay only reads.
 */
#include "profile/features/daily/DailyChallengeData.h"

#include "profile/Counting.h"
#include "toolkit/core/QvUtilityClass.h"

#include <array>
#include <ctime>

namespace {

constexpr int kLongestMonth = 31;
constexpr int kCupDesigns = 4;
constexpr std::array kBoxGold = {300, 500, 800};

// These keys are saved with the cups, so another format would leave the recorded months unfound.
std::string monthKey(int year, int month)
{
    return format("%d_%d", year, month);
}

QVDate* startOfDay(int year, int month, int day)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // With -1, mktime itself decides on summer time; with 0, a summer date would come out at one
    // in the morning.
    local.tm_isdst = -1;
    return QVDate::createWithSecondsSince1970(static_cast<double>(std::mktime(&local)));
}

bool liesIn(QVDate* date, int year, int month)
{
    return date && date->getYear() == year && date->getMonth() == month;
}

}  // namespace

void DailyChallengeData::markSolved(int year, int month, int day, bool justNow)
{
    // The lookup creates an empty entry for a new day, which must be filled before anything else
    // reads the map, as isSolved asks only for the key. A day already filed keeps its flags and is
    // not counted again.
    RefPtr<DailyChItemData>& item = dailyDataItemDic_[dayKey(year, month, day)];
    if (item)
        return;
    item = DailyChItemData::create(year, month, day);
    item->setDailyItemType(kDailyItemSolved);
    item->setBtnItemType(kBtnItemAgain);
    item->setIsTemp(justNow);
    increment(historyCont_);
}

void DailyChallengeData::markMonthSolved(int year, int month, bool justNow)
{
    for (int day = 1; day <= getMonthAllDayNum(year, month); ++day)
        markSolved(year, month, day, justNow);
}

DailyChItemData* DailyChallengeData::getDailyChallengeItemOfIndex(int year, int month, int day) const
{
    return getDailyChallengeItemOfIndex(dayKey(year, month, day));
}

DailyChItemData* DailyChallengeData::getDailyChallengeItemOfIndex(const std::string& key) const
{
    const auto found = dailyDataItemDic_.find(key);
    return found == dailyDataItemDic_.end() ? nullptr : found->second.get();
}

bool DailyChallengeData::getIsFistPass(int year, int month, int day) const
{
    const DailyChItemData* item = getDailyChallengeItemOfIndex(year, month, day);
    return item && item->getIsTemp();
}

int DailyChallengeData::getPassNumOfDate(int year, int month) const
{
    int solved = 0;
    for (int day = getMonthAllDayNum(year, month); day >= 1; --day)
        solved += isSolved(year, month, day);
    return solved;
}

int DailyChallengeData::getMonthAllDayNum(int year, int month)
{
    const int days = QvUtilityClass::getDayOfYearMonth(year, month);
    return days > 0 ? days : kLongestMonth;
}

QVDate* DailyChallengeData::getSafetyDate(QVDate* date)
{
    if (!date)
        return nullptr;
    // A clock set before the first year counts as its 1 January, so isIntraday still finds a day
    // of the calendar.
    if (date->getYear() < kFirstYear)
        return startOfDay(kFirstYear, 1, 1);
    return QVDate::createWithSecondsSince1970(date->getSecondsSince1970());
}

bool DailyChallengeData::isIntraday(int year, int month, int day)
{
    QVDate* today = getSafetyDate(QVDate::now());
    return liesIn(today, year, month) && today->getDay() == day;
}

void DailyChallengeData::setLastDate(QVDate* date)
{
    if (date)
        lastDate_ = QVDate::createWithSecondsSince1970(date->getSecondsSince1970());
}

int DailyChallengeData::lastUnsolvedDay(int year, int month, int day) const
{
    // Day 0 passes straight through, so a caller may ask for the days before the 1st.
    while (day >= 1 && isSolved(year, month, day))
        --day;
    return day;
}

// Prefers today, then the nearest unsolved day after the selected one, then the nearest before it.
// With the 12th selected and the 13th and 14th solved, a past month gives the 15th.
QVDate* DailyChallengeData::getNewDate(bool)
{
    if (!lastDate_)
        return nullptr;
    const int year = lastDate_->getYear();
    const int month = lastDate_->getMonth();
    const int selected = lastDate_->getDay();

    int limit = getMonthAllDayNum(year, month);
    if (QVDate* today = QVDate::now(); liesIn(today, year, month)) {
        // In the current month the forward search must stop at today, or it would select a day
        // still to come.
        limit = today->getDay();
        if (!isSolved(year, month, limit))
            return lastDate_ = today;
    }

    for (int day = selected + 1; day <= limit; ++day) {
        if (!isSolved(year, month, day))
            return lastDate_ = startOfDay(year, month, day);
    }
    // A result of 0 means that no earlier day is open either, and the selection stays where it
    // was.
    if (const int day = lastUnsolvedDay(year, month, selected - 1))
        lastDate_ = startOfDay(year, month, day);
    return lastDate_;
}

int DailyChallengeData::getBtnNewDay(int year, int month) const
{
    // An unsolved selected day wins. Otherwise the latest unsolved day is taken, and when all are
    // solved, the latest day itself.
    if (liesIn(lastDate_, year, month) && !isSolved(year, month, lastDate_->getDay()))
        return lastDate_->getDay();
    QVDate* today = QVDate::now();
    const int latest = liesIn(today, year, month) ? today->getDay() : getMonthAllDayNum(year, month);
    const int unsolved = lastUnsolvedDay(year, month, latest);
    return unsolved > 0 ? unsolved : latest;
}

void DailyChallengeData::setCupLevelOfPassNum(int year, int month, int solvedDays)
{
    // Only an exact count matches: 10 records a cup, 11 does not.
    if (solvedDays == kDaysForBronze || solvedDays == kDaysForSilver || solvedDays == getMonthAllDayNum(year, month))
        setCupLevelOfType(year, month, kCupBronze);
}

void DailyChallengeData::setCupLevelOfType(int year, int month, CupType level)
{
    const std::string recorded = getCupLevelOfDate(year, month);
    if (recorded.empty() || QvUtilityClass::parseSafeInt(recorded, 0) > level)
        cupDateDic_[monthKey(year, month)] = std::to_string(level);
}

std::string DailyChallengeData::getCupLevelOfDate(int year, int month) const
{
    const auto found = cupDateDic_.find(monthKey(year, month));
    return found == cupDateDic_.end() ? std::string() : found->second;
}

std::string DailyChallengeData::getCupNameOfDate(int year, int month, int solvedDays) const
{
    if (solvedDays == 0)
        solvedDays = getPassNumOfDate(year, month);
    if (solvedDays < kDaysForBronze)
        return {};
    // Gold is tested first, because a full month also passes the silver limit. In a February of 28
    // days, 28 gives gold and 27 silver.
    const CupType level = solvedDays >= getMonthAllDayNum(year, month) ? kCupGold
                          : solvedDays >= kDaysForSilver               ? kCupSilver
                                                                       : kCupBronze;
    // Four designs rotate through the year: month 5 takes design 1, and months 4, 8 and 12, whose
    // remainder is 0, take design 4.
    const int design = month % kCupDesigns == 0 ? kCupDesigns : month % kCupDesigns;
    return format("AlertLayer/cup/%d_%d_%d.png", kFirstYear, design, level);
}

int DailyChallengeData::getGoldNumOfIndex(int box)
{
    return box >= 1 && box <= std::ssize(kBoxGold) ? kBoxGold[box - 1] : 0;
}
