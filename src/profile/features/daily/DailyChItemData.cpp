#include "profile/features/daily/DailyChItemData.h"

#include "profile/features/Mending.h"

void DailyChItemData::archive(Fields& field)
{
    field("Year", year_, 2021);
    field("Month", month_, 1);
    field("Day", day_, 18);
    field("DailyItemType", dailyItemType_, kDailyItemOpen);
    field("BtnItemType", btnItemType_, kBtnItemBegin);
}

void DailyChItemData::didDecode()
{
    if (dailyItemType_ != kDailyItemOpen && dailyItemType_ != kDailyItemSolvedAlt)
        dailyItemType_ = kDailyItemSolved;
    mendChoice(btnItemType_, kBtnItemBegin, kBtnItemUnlock);
}
