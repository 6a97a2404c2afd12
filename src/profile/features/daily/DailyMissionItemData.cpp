/*
 * Saves and restores one mission's progress and claim, and mends its two counts after a load.
 */
#include "profile/features/daily/DailyMissionItemData.h"

#include "profile/Counting.h"
#include "profile/features/Mending.h"

void DailyMissionItemData::archive(Fields& field)
{
    field("MissionId", missionId_, 0);
    field("FinishNum", finishNum_, 0);
    field("CfgId", cfgId_, 0);
    field("NeedFinishNum", needFinishNum_, 1);
    field("IsFinished", isFinished_, false);
}

void DailyMissionItemData::didDecode()
{
    mendCounts(finishNum_);
    // The lower bound matches the default target of 1, whereas progress may be 0.
    mendRange(needFinishNum_, 1, kLargestCount);
}

void DailyMissionItemData::addFinishNum(int count)
{
    finishNum_ = countPlus(finishNum_, count);
}
