#pragma once

#include "profile/features/ActivityType.h"
#include "profile/features/pass/RedudavuvPassData.h"
#include "toolkit/core/QVCoding.h"

/// The pass season: fourteen days in which won deals earn keys and keys open levels, then a day's pause.
/// A key is first pending (`ActivityMonetaryChangeNum`), then held (`ActivityMonetaryNum`), then counted towards the
/// next level (`ActivityProgress`).
class ActivityData2 : public QVCoding {
public:
    static ActivityData2* create() { return make<ActivityData2>(); }

    /// The running season, or none. Ends a season that is over and starts one that is due.
    ActivityType checkCurActivityType();
    /// Starts a season at once, unless the device is short of memory.
    ActivityType startNewActivity();
    /// Ends the season, once, and settles its unclaimed free rewards into `EndGoldNum` and `EndMagicNum`.
    void activityEnd();
    /// Lets the season end that many days from now.
    void setActivityTime(int days);

    /// A new day: clears the day's wins.
    void checkEveryDayTime() { winNumOfDay2_ = 0; }
    void addWinNumOfDay();

    /// Pending keys count only while a season runs and has levels left.
    void addActivityMonetaryChangeNum(int keys);
    void addActivityMonetaryNum(int keys);
    void addActivityProgressNum(int keys);

    RedudavuvPassData* getRedudavuvPassData() const { return passData_; }
    void changePassItemState(int level, int state) { passData_->changeItemState(level, state); }
    int getPassItemState(int level) const { return passData_->getItemState(level); }
    /// How many free rewards can be claimed now.
    int getPassCanClaimNum() const { return passData_->getCanClaimNum(curLv_, unspentKeys()); }

    ActivityType getCurActivityType() const { return curActivityType_; }
    void setCurActivityType(ActivityType value) { curActivityType_ = value; }
    int getActivityMonetaryNum() const { return activityMonetaryNum_; }
    void setActivityMonetaryNum(int value) { activityMonetaryNum_ = value; }
    int getActivityMonetaryChangeNum() const { return activityMonetaryChangeNum_; }
    void setActivityMonetaryChangeNum(int value) { activityMonetaryChangeNum_ = value; }
    int getActivityProgress() const { return activityProgress_; }
    void setActivityProgress(int value) { activityProgress_ = value; }
    int getCurLv() const { return curLv_; }
    void setCurLv(int value) { curLv_ = value; }
    /// The end of the running season; after it, the moment from which the pause counts.
    double getActivityTime() const { return activityTime_; }
    ActivityState getActivity2State() const { return activity2State_; }
    void setActivity2State(ActivityState value) { activity2State_ = value; }
    /// The announcement of a new season is due.
    bool getNewActivityDialog() const { return newActivityDialog_; }
    void setNewActivityDialog(bool value) { newActivityDialog_ = value; }
    /// The end-of-season dialog is due.
    bool getShowActivityEndLayer() const { return showActivityEndLayer_; }
    void setShowActivityEndLayer(bool value) { showActivityEndLayer_ = value; }
    ActivityType getEndActivityType() const { return endActivityType_; }
    void setEndActivityType(ActivityType value) { endActivityType_ = value; }
    int getEndGoldNum() const { return endGoldNum_; }
    void setEndGoldNum(int value) { endGoldNum_ = value; }
    int getEndMagicNum() const { return endMagicNum_; }
    void setEndMagicNum(int value) { endMagicNum_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    int unspentKeys() const;
    bool isSeasonOver() const;
    bool isPausing() const;

    RefPtr<RedudavuvPassData> passData_ = RedudavuvPassData::create();
    int activity2Index_ = 1;
    ActivityType curActivityType_ = kActivityNone;
    int activityMonetaryNum_ = 0;
    int activityMonetaryChangeNum_ = 0;
    int activityProgress_ = 0;
    int curLv_ = 0;
    double activityTime_ = 0;
    int winNumOfDay2_ = 0;
    ActivityState activity2State_ = kActivityStateNone;
    bool newActivityDialog_ = false;
    bool showActivityEndLayer_ = false;
    ActivityType endActivityType_ = kActivityNone;
    int endGoldNum_ = 0;
    int endMagicNum_ = 0;
};
