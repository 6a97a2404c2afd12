#pragma once

#include "toolkit/core/QVCoding.h"

#include <string>

/// One of the day's missions and its progress.
class DailyMissionItemData : public QVCoding {
public:
    static DailyMissionItemData* create() { return make<DailyMissionItemData>(); }

    void addFinishNum(int count);
    std::string getKey() const { return std::to_string(missionId_); }

    /// The slot, 1 to 3.
    int getMissionId() const { return missionId_; }
    void setMissionId(int value) { missionId_ = value; }
    /// The kind of mission, 1 to 4.
    int getCfgId() const { return cfgId_; }
    void setCfgId(int value) { cfgId_ = value; }
    /// The target as the dialog last showed it. Counting goes by the configuration's.
    int getNeedFinishNum() const { return needFinishNum_; }
    void setNeedFinishNum(int value) { needFinishNum_ = value; }
    int getFinishNum() const { return finishNum_; }
    void setFinishNum(int value) { finishNum_ = value; }
    /// The reward has been claimed.
    bool getIsFinished() const { return isFinished_; }
    void setIsFinished(bool value) { isFinished_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    int missionId_ = 0;
    int cfgId_ = 0;
    int needFinishNum_ = 1;
    int finishNum_ = 0;
    bool isFinished_ = false;
};
