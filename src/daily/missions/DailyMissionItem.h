#pragma once

#include "daily/missions/MissionDress.h"
#include "profile/features/daily/DailyMissionData.h"

/// Posted when the missions dialog closes.
inline constexpr char kMissionsDismiss[] = "Dismiss";

/// A mission's row: its task, reward and progress, with a Go button until it is finished and a tick after.
class DailyMissionItem : public Node {
public:
    using GoCallback = std::function<void(int cfgId)>;

    /// In art pixels.
    static constexpr Size kSize{615, 165};

    /// Null without a record.
    static DailyMissionItem* create(DailyMissionItemData* record, const MissionDress& dress, GoCallback go)
    {
        return make<DailyMissionItem>(record, dress, go);
    }
    bool init(DailyMissionItemData* record, const MissionDress& dress, GoCallback go);

    const DailyMissionConfig& getfcg() const { return config_; }
    DailyMissionItemData* getRecord() const { return record_; }
    /// The count is full, and the finish is yet to be shown and paid.
    bool awaitsFinish() const { return record_->getFinishNum() == config_.needNum && !record_->getIsFinished(); }
    /// Records the finish, flips the row and stamps it. Returns the seconds until its experience may fly.
    float showFinishAction();
    /// Where that starts, in the window.
    Point getRewardPosition() const { return rewardIcon_->getWorldPosition(); }

private:
    void addTexts();
    void addProgress();
    void addGoButton(GoCallback go);
    Sprite* addBackground(const std::string& picture);
    Sprite* addFinishedMark();
    float showRightAction(float wait);
    void itemDismiss() { runAction(fadeOut(dress_.fadeOut)); }

    MissionDress dress_{};
    RefPtr<DailyMissionItemData> record_;
    DailyMissionConfig config_;
    Sprite* rewardIcon_ = nullptr;
};
