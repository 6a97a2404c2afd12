/*
 * Declares the event variant of the mission dialog, which supplies only a background, a header, a
 * box decoration and the route to a deal.
 */
#pragma once

#include "daily/missions/DailyMissionActivityLayerDelegate.h"
#include "daily/missions/MissionDialog.h"

/// The daily missions in the dress of a mission event.
class DailyMissionActivityLayer : public MissionDialog {
public:
    static DailyMissionActivityLayer* create() { return make<DailyMissionActivityLayer>(); }
    bool init();

    DailyMissionActivityLayerDelegate* getDailyMissionDelegate() const { return missionDelegate_; }
    void setDailyMissionDelegate(DailyMissionActivityLayerDelegate* delegate) { missionDelegate_ = delegate; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/DailyMissionLayerBG.webp"); }
    void addHeader() override;
    void decorateBoxReward(Node* reward) override;
    void gotoPlay(LevelPatternType level, CardPatternType cards) override;

    // Not owned. It may be null, in which case a Go press leads nowhere; otherwise it must stay
    // valid while the dialog can call it.
    DailyMissionActivityLayerDelegate* missionDelegate_ = nullptr;
};
