/*
 * Runs the pass season from its start to its settlement. checkCurActivityType drives the cycle: it
 * closes a season that is over and, in the same call, may open the next if no pause is on and a
 * deal was won that day. The level and the keys outlive activityEnd, which needs them to settle
 * the rewards; startNewActivity resets them when the next season begins.
 */
#include "profile/features/pass/ActivityData2.h"

#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/Mending.h"
#include "toolkit/core/QVDate.h"

namespace {

constexpr int kSeasonDays = 14;
constexpr int kWinsForFirstSeason = 21;

}  // namespace

void ActivityData2::archive(Fields& field)
{
    field("m_nCurActivityLv2", curLv_, 0);
    field("ActivityData2Type", curActivityType_, kActivityNone);
    field("Activity2Index", activity2Index_, 1);
    field("Activity2MonetaryNum", activityMonetaryNum_, 0);
    field("Activity2MonetaryChangeNum", activityMonetaryChangeNum_, 0);
    field("NewActivity2Dialog", newActivityDialog_, false);
    field("Activity2Time", activityTime_, 0);
    field("WinNumOfDay2", winNumOfDay2_, 0);
    field("EndActivity2Type", endActivityType_, kActivityNone);
    field("ShowActivity2EndLayer", showActivityEndLayer_, false);
    field("EndGoldNum2", endGoldNum_, 0);
    field("EndMagicNum2", endMagicNum_, 0);
    field("RedudavuvPassData", passData_);
    field("ActivityProgress", activityProgress_, 0);
}

void ActivityData2::didDecode()
{
    // isSeasonOver tests for the top level with ==, so a level beyond it would never count as
    // completed.
    mendRange(curLv_, 0, kPassTopLevel);
    mendChoice(curActivityType_, kActivityNone, kActivityPass);
    mendChoice(endActivityType_, kActivityNone, kActivityPass);
    mendMoment(activityTime_);
    mendCounts(activityMonetaryNum_, activityMonetaryChangeNum_, activityProgress_, winNumOfDay2_, endGoldNum_,
               endMagicNum_);
}

ActivityType ActivityData2::checkCurActivityType()
{
    if (curActivityType_ != kActivityNone) {
        if (!isSeasonOver())
            return curActivityType_;
        activityEnd();
        // A pass completed early leaves activityTime_ in the future, and isPausing holds for a
        // future moment too. Completed on day 5, it would block the next season until day 15;
        // counted from now, the pause ends on day 6.
        if (curLv_ == kPassTopLevel)
            activityTime_ = now();
    } else if (gameUser()->getWinLevelNum() < kWinsForFirstSeason) {
        return kActivityNone;
    }

    if (isPausing() || winNumOfDay2_ < 1)
        return kActivityNone;
    curActivityType_ = startNewActivity();
    return curActivityType_;
}

bool ActivityData2::isSeasonOver() const
{
    // allCanClaimNum is true while something is unclaimed, video rewards included, so a player on
    // the top level keeps the season until the last claim or the planned end.
    const bool isCompleted = curLv_ == kPassTopLevel && !passData_->allCanClaimNum(kPassTopLevel);
    return now() >= activityTime_ || isCompleted;
}

bool ActivityData2::isPausing() const
{
    // Zero means that no season has set a time yet, so there is nothing to pause after.
    return activityTime_ > 0 && now() - activityTime_ < kSecondsPerDay;
}

ActivityType ActivityData2::startNewActivity()
{
    if (gameUser()->isIsUnder2G())
        return kActivityNone;
    // A stored index below 0 holds the start back for that many attempts.
    activity2Index_ = activity2Index_ >= 1 ? 1 : activity2Index_ + 1;
    // From -2, successive attempts give -1, 0 and 1, so the third one starts the season.
    if (activity2Index_ < 1)
        return kActivityNone;

    activity2State_ = kActivityStateRunning;
    activityProgress_ = 0;
    activityMonetaryNum_ = 0;
    activityMonetaryChangeNum_ = 0;
    newActivityDialog_ = true;
    // Only the claims go; the flag of the first-open guide survives and decides the starting level
    // below.
    passData_->resetData();
    // The first-open guide needs a reward to point at.
    curLv_ = passData_->getDisplayAllBonus() ? 0 : 1;
    curActivityType_ = kActivityPass;
    setActivityTime(kSeasonDays);
    return curActivityType_;
}

void ActivityData2::activityEnd()
{
    // A second run would overwrite endActivityType_ with none and zero the sums already settled.
    if (activity2State_ == kActivityStateEnded)
        return;
    // The settlement adds to these two, so they must start from zero.
    endGoldNum_ = 0;
    endMagicNum_ = 0;
    endActivityType_ = curActivityType_;
    curActivityType_ = kActivityNone;
    activity2State_ = kActivityStateEnded;
    newActivityDialog_ = false;
    if (endActivityType_ == kActivityPass) {
        showActivityEndLayer_ = true;
        passData_->activityEnd(curLv_, unspentKeys(), endGoldNum_, endMagicNum_);
    }
}

void ActivityData2::setActivityTime(int days)
{
    activityTime_ = now() + double{kSecondsPerDay} * days;
}

void ActivityData2::addWinNumOfDay()
{
    winNumOfDay2_ = countPlus(winNumOfDay2_, 1);
}

void ActivityData2::addActivityMonetaryChangeNum(int keys)
{
    if (curActivityType_ != kActivityNone && curLv_ < kPassTopLevel)
        activityMonetaryChangeNum_ = countPlus(activityMonetaryChangeNum_, keys);
}

void ActivityData2::addActivityMonetaryNum(int keys)
{
    activityMonetaryNum_ = countPlus(activityMonetaryNum_, keys);
}

void ActivityData2::addActivityProgressNum(int keys)
{
    activityProgress_ = countPlus(activityProgress_, keys);
}

int ActivityData2::unspentKeys() const
{
    // Pending keys are left out, so they neither make a reward claimable nor count at the
    // settlement.
    return countPlus(activityProgress_, activityMonetaryNum_);
}
