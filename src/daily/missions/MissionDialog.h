#pragma once

#include "daily/missions/MissionDress.h"
#include "profile/features/daily/DailyMissionData.h"
#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

#include <array>

class BoxTip;
class DailyMissionItem;
class MissionBoxReward;
class RewardedVideoOffer;

/// The day's three missions under a bar of experience with three boxes: what the daily missions and the mission event
/// have in common. Each mission finished since the last opening takes its turn: its row is stamped, its experience
/// flies into the bar, and the box that this reaches is opened and claimed. The last box closes the dialog.
class MissionDialog : public QVAlertLayer, public QVScrollLayerDelegate {
public:
    static constexpr int kTag = 1003;

    int alertLayerTag() override { return kTag; }
    /// Ignored during an animation. Claims an open box instead of closing.
    void dismiss() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    bool init(const MissionDress& dress);

    /// The title and the close button.
    virtual void addHeader() = 0;
    /// Today's missions are drawn, and nothing shows them yet.
    virtual void didDrawMissions() {}
    virtual void decorateBoxReward(Node*) {}
    virtual void gotoPlay(LevelPatternType level, CardPatternType cards) = 0;

    void closItemAction();
    Point listCenter() const;
    /// What today's finished missions are worth.
    int getEarnedExp() const;

    RefPtr<DailyMissionData> data_;

private:
    static constexpr char kCategory[] = "DailyMissionLayer";
    static constexpr int kExpPerBox = 100;

    void scrollLayerOnTouchBegin(const Touch& touch) override { onTouchBegan(touch); }

    // Building.
    void showProgressNode();
    void updateProgressTimes();
    void addMissionList();
    void addVideoOffer();

    void goItemAction(int cfgId);
    void showTipNode(int box);
    void hiddenTipNode();

    // Finished missions, one after the other.
    /// False when none is left.
    bool finishNextMission();
    /// Flies the rest of the experience, and so opens the box, of a flight that the end of the app cut short.
    bool resumeFlight();
    bool stampNextRow();
    void showAddExpAction(DailyMissionItem* row, int exp);
    void raiseExpFigure(int exp, Point start);
    void showGoldAnimation(const DailyMissionItem* row, bool isLast);
    void recordExp(const DailyMissionItem* row);

    // The box.
    void checkOpenBox();
    void openBox(int box);
    void payBox();
    void checkRefreshView(bool ready);
    void videoItemAction();
    void videoAdsCompletedAction();
    void claimAction();
    void awardItemFly();
    void awardItemFlyDone();

    MissionDress dress_{};
    bool isAnimating_ = false;
    bool hasReportedOffer_ = false;
    /// The profile's, unless midnight has cleared that while the dialog is open.
    int boxExp_ = 0;
    int expBeforeFlight_ = 0;
    int expAfterFlight_ = 0;

    ProgressBar* bar_ = nullptr;
    Sprite* expIcon_ = nullptr;
    std::array<Sprite*, 3> boxes_{};
    std::array<Node*, 3> marks_{};  // the experience under each box
    std::vector<DailyMissionItem*> rows_;
    BoxTip* tip_ = nullptr;
    MissionBoxReward* reward_ = nullptr;  // while a box is open
    RewardedVideoOffer* video_ = nullptr;
};
