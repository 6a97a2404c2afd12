/*
 * Maps one day's record to its saved fields and repairs it after loading: archive also notes
 * whether the date came in whole, and didDecode replaces a state that no filed day can have.
 */
#include "profile/features/daily/DailyChItemData.h"

#include "profile/features/Mending.h"

#include <limits>

void DailyChItemData::archive(Fields& field)
{
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    const bool hasYear = readWithin(field, "Year", year_, 2021, kLeast, kMost);
    const bool hasMonth = readWithin(field, "Month", month_, 1, kLeast, kMost);
    const bool hasDay = readWithin(field, "Day", day_, 18, kLeast, kMost);
    isDateRead_ = hasYear && hasMonth && hasDay;
    field("DailyItemType", dailyItemType_, kDailyItemOpen);
    field("BtnItemType", btnItemType_, kBtnItemBegin);
}

void DailyChItemData::didDecode()
{
    // Future (0) or an unknown number such as 2 becomes solved (4), while open stays open here.
    if (dailyItemType_ != kDailyItemOpen && dailyItemType_ != kDailyItemSolvedAlt)
        dailyItemType_ = kDailyItemSolved;
    mendChoice(btnItemType_, kBtnItemBegin, kBtnItemUnlock);
}
