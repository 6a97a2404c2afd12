#pragma once

#include "model/GameTypes.h"
#include "profile/features/daily/DailyMissionItemData.h"
#include "profile/features/daily/DailyMissionType.h"
#include "toolkit/core/QVCoding.h"

#include <map>
#include <string>

class GameData;

/// A kind of mission. The defaults are the answer for an unknown id.
struct DailyMissionConfig {
    int cfgId = -1;
    int kind = -1;
    int exp = 0;                          // box experience paid
    int needNum = -1;                     // deals to win
    LevelPatternType levelPatternType{};  // the deals that count, and that the Go button starts
    CardPatternType cardPatternType{};    // 0 starts draw one
    std::string textKey;
};

/// What a mission box pays.
struct DailyBoxCfg {
    int box = -1;
    int gold = 0;
    int wands = 0;
};

/// The day's three missions, the experience towards their boxes, and the window of the seasonal mission event.
class DailyMissionData : public QVCoding {
public:
    using Missions = std::map<int, RefPtr<DailyMissionItemData>>;

    static constexpr int kSlotCount = 3;
    static constexpr int kMaxBoxExp = 300;

    static DailyMissionData* create() { return make<DailyMissionData>(); }

    static DailyMissionConfig getDailyMissionConfig(int cfgId);
    static DailyBoxCfg getDailyBoxCfg(int box);

    /// Draws today's missions, if they are unlocked and there are none yet.
    void randDailyMissionCfg();
    /// A new day: forgets the missions and the box experience, then draws again.
    void resetAllData();
    /// Counts a won deal towards the missions it fits. True when one of those stands at its target, unclaimed.
    bool checkMission(GameData* deal);
    /// Whether the deal counts for a kind of mission.
    bool chekcGameOverIsMission(GameData* deal, int cfgId) const;

    /// Null for an empty slot.
    DailyMissionItemData* getDailyMissionDataItemOfIndex(int slot) const;
    DailyMissionItemData* getDailyMissionDataItemOfCfg(int cfgId) const;
    void addBoxExp(int exp);

    /// Opens the mission event, once in a profile's life, and closes it when it is over. True when it has just opened.
    bool CanOpenNewActivity();
    /// Lets the event end fourteen days from now.
    void setActivityCoolTime();

    /// Today's missions by slot.
    const Missions& getNowDayMissionDic() const { return nowDayMissionDic_; }
    void setNowDayMissionDic(Missions missions) { nowDayMissionDic_ = std::move(missions); }
    int getBoxExp() const { return boxExp_; }
    void setBoxExp(int value) { boxExp_ = value; }
    bool getAllFinished() const { return allFinished_; }
    void setAllFinished(bool value) { allFinished_ = value; }
    bool getDidNew() const { return didNew_; }
    void setDidNew(bool value) { didNew_ = value; }
    /// The day on which the missions were drawn.
    int getYear() const { return year_; }
    void setYear(int value) { year_ = value; }
    int getMonth() const { return month_; }
    void setMonth(int value) { month_ = value; }
    int getDay() const { return day_; }
    void setDay(int value) { day_ = value; }
    /// The end of the running event, or 0.
    double getCoolTime() const { return coolTime_; }
    DailyMissionType getDailyMissionType() const { return dailyMissionType_; }
    void setDailyMissionType(DailyMissionType value) { dailyMissionType_ = value; }
    bool getDidHaveNewActivityTheme() const { return didHaveNewActivityTheme_; }
    void setDidHaveNewActivityTheme(bool value) { didHaveNewActivityTheme_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    Missions nowDayMissionDic_;
    int boxExp_ = 0;
    bool allFinished_ = false;
    bool didNew_ = true;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    double coolTime_ = 0;
    DailyMissionType dailyMissionType_ = kDailyMissionNone;
    bool didHaveNewActivityTheme_ = false;
};
