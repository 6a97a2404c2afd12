/*
 * Runs the daily missions and the timed event beside them. A draw gives each slot one mission from
 * its own pool, and the finished deals then pass through checkMission, which advances the missions
 * they match up to their targets. The static tables hold what a mission or box is, so the saved
 * missions need only a config id and their progress. The event is opened once by
 * CanOpenNewActivity, and its saved type and end time carry it across restarts.
 */
#include "profile/features/daily/DailyMissionData.h"

#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/Mending.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVRandomHelper.h"

#include <algorithm>
#include <array>

namespace {

struct MissionKind {
    int kind;
    int needNum;
    LevelPatternType deals;
};

/// By `CfgId`, from 1.
constexpr MissionKind kMissionKinds[] = {
    {0, 1, kLevelPatternNormal},
    {1, 1, kLevelPatternDailyChallenge},
    {1, 1, kLevelPatternDailyChallenge},
    {2, 10, kLevelPatternNormal},
};
constexpr int kAnyMission = -1;
constexpr int kExpPerMission = 100;

/// The kinds from which each slot draws. No kind stands in two pools.
struct Pool {
    int first;
    int last;
};
// Both bounds belong to the pool and are config ids, so the second slot gets 2 or 3. New rows in
// the mission table are not drawn until a pool covers them.
constexpr Pool kSlotPools[DailyMissionData::kSlotCount] = {{1, 1}, {2, 3}, {4, 4}};

constexpr DailyBoxCfg kBoxes[] = {{1, 150, 0}, {2, 200, 0}, {3, 300, 1}};

constexpr int kEventDays = 14;
/// From this day on the event is closed for good.
constexpr std::array kEventClosingDay = {2026, 6, 22};

bool isEventClosedForGood()
{
    QVDate* today = QVDate::now();
    // Arrays compare from the front, so year decides before month and month before day. A later
    // month is past the closing day even when its day number is smaller.
    return std::array{today->getYear(), today->getMonth(), today->getDay()} >= kEventClosingDay;
}

}  // namespace

void DailyMissionData::archive(Fields& field)
{
    field("NowDayMissionDic", nowDayMissionDic_);
    field("BoxExp", boxExp_, 0);
    field("AllFinished", allFinished_, false);
    field("Year", year_, 0);
    field("Month", month_, 0);
    field("Day", day_, 0);
    field("DidNew", didNew_, true);
    field("CoolTime", coolTime_, 0);
    field("DailyMissionType", dailyMissionType_, kDailyMissionNone);
    field("DidHaveNewActivityTheme", didHaveNewActivityTheme_, false);
}

void DailyMissionData::didDecode()
{
    mendRange(boxExp_, 0, kMaxBoxExp);
    mendMoment(coolTime_);
    mendChoice(dailyMissionType_, kDailyMissionNone, kDailyMissionMotherDay);
    // The map is rebuilt under each mission's own slot number, whatever key it was saved under. A
    // mission with a slot out of range or without a usable target is dropped; two that claim the
    // same slot leave the one read last.
    for (const auto& [key, mission] : std::exchange(nowDayMissionDic_, {})) {
        const int slot = mission->getMissionId();
        const int target = getDailyMissionConfig(mission->getCfgId()).needNum;
        if (slot < 1 || slot > kSlotCount || target < 1)
            continue;
        // Past its target a mission could never be claimed.
        mission->setFinishNum(std::min(mission->getFinishNum(), target));
        nowDayMissionDic_[slot] = mission;
    }
}

DailyMissionConfig DailyMissionData::getDailyMissionConfig(int cfgId)
{
    // Ids count from 1 and the table from 0: id 4 reads the last row, with a target of 10 and the
    // text key "DailyMission_4". didDecode relies on the empty config for unknown ids.
    if (cfgId < 1 || cfgId > std::ssize(kMissionKinds))
        return {};
    const MissionKind& mission = kMissionKinds[cfgId - 1];
    return {.cfgId = cfgId,
            .kind = mission.kind,
            .exp = kExpPerMission,
            .needNum = mission.needNum,
            .levelPatternType = mission.deals,
            .textKey = format("DailyMission_%d", cfgId)};
}

DailyBoxCfg DailyMissionData::getDailyBoxCfg(int box)
{
    return box >= 1 && box <= std::ssize(kBoxes) ? kBoxes[box - 1] : DailyBoxCfg{};
}

void DailyMissionData::randDailyMissionCfg()
{
    // Missions already drawn are kept, so a repeated call cannot lose progress. While missions are
    // locked, nothing is drawn and the stored date stays as it was.
    if (!nowDayMissionDic_.empty() || !gameUser()->checkUnlockMission())
        return;
    QVDate* today = QVDate::now();
    year_ = today->getYear();
    month_ = today->getMonth();
    day_ = today->getDay();

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Pool& pool = kSlotPools[slot - 1];
        DailyMissionItemData* mission = DailyMissionItemData::create();
        mission->setMissionId(slot);
        // The upper bound is passed as one past the pool's last id: slot 2 asks for 2 to 4 and
        // slot 1 for 1 to 2.
        mission->setCfgId(QVRandomHelper::randomIntBetween(pool.first, pool.last + 1));
        nowDayMissionDic_[slot] = mission;
    }
}

void DailyMissionData::resetAllData()
{
    // The clearing must come before the draw, which does nothing while any mission is left.
    nowDayMissionDic_.clear();
    boxExp_ = 0;
    allFinished_ = false;
    didNew_ = false;
    randDailyMissionCfg();
}

bool DailyMissionData::checkMission(GameData* deal)
{
    gameUser()->checkTimeOfDay();
    if (allFinished_)
        return false;

    // Claimed missions are counted apart from those that match this deal and stand at their
    // target. For a target of 10, the tenth matching deal makes the result true, and a later one
    // does so again while the mission is unclaimed, without raising its count.
    int claimed = 0;
    int atTarget = 0;
    for (const auto& [slot, mission] : nowDayMissionDic_) {
        if (mission->getIsFinished()) {
            ++claimed;
        } else if (chekcGameOverIsMission(deal, mission->getCfgId())) {
            const int target = getDailyMissionConfig(mission->getCfgId()).needNum;
            if (mission->getFinishNum() < target)
                mission->addFinishNum(1);
            atTarget += mission->getFinishNum() == target;
        }
    }
    // Set only after the loop, because the match test inside it refuses every deal once this flag
    // is true.
    allFinished_ = claimed + atTarget == kSlotCount;
    return atTarget > 0;
}

bool DailyMissionData::chekcGameOverIsMission(GameData* deal, int cfgId) const
{
    if (!deal || allFinished_)
        return false;
    if (cfgId == kAnyMission)
        return true;
    // The deal is tested only for null. What is compared is the pattern the user holds at the time
    // of the call, so this must run before that pattern changes.
    const DailyMissionConfig config = getDailyMissionConfig(cfgId);
    return config.cfgId == cfgId && config.levelPatternType == gameUser()->getLevelPatternType();
}

DailyMissionItemData* DailyMissionData::getDailyMissionDataItemOfIndex(int slot) const
{
    const auto found = nowDayMissionDic_.find(slot);
    return found == nowDayMissionDic_.end() ? nullptr : found->second.get();
}

DailyMissionItemData* DailyMissionData::getDailyMissionDataItemOfCfg(int cfgId) const
{
    for (const auto& [slot, mission] : nowDayMissionDic_) {
        if (mission->getCfgId() == cfgId)
            return mission;
    }
    return nullptr;
}

void DailyMissionData::addBoxExp(int exp)
{
    // The cap is the one didDecode applies, so a total reached in play survives loading unchanged.
    boxExp_ = std::min(countPlus(boxExp_, exp), kMaxBoxExp);
}

// True only on the call that opens the event. The saved type makes later calls take the second
// branch, where they merely clear an end time that has passed.
bool DailyMissionData::CanOpenNewActivity()
{
    if (isEventClosedForGood()) {
        coolTime_ = 0;
        return false;
    }
    if (dailyMissionType_ == kDailyMissionFatherDay) {
        if (now() >= coolTime_)
            coolTime_ = 0;
        return false;
    }
    dailyMissionType_ = kDailyMissionFatherDay;
    didHaveNewActivityTheme_ = true;
    setActivityCoolTime();
    gameUser()->setDailyMissionTypeNew(dailyMissionType_, true);
    return true;
}

void DailyMissionData::setActivityCoolTime()
{
    coolTime_ = now() + kEventDays * kSecondsPerDay;
}
