/*
 * Declares the everyday variant of the mission dialog, which adds a correction of the stored
 * experience to the usual header, background and route to a deal.
 */
#pragma once

#include "daily/missions/DailyMissionLayerDelegate.h"
#include "daily/missions/MissionDialog.h"

/// The daily missions, while no mission event runs.
class DailyMissionLayer : public MissionDialog {
public:
    static DailyMissionLayer* create() { return make<DailyMissionLayer>(); }
    bool init();

    DailyMissionLayerDelegate* getDailyMissionDelegate() const { return missionDelegate_; }
    void setDailyMissionDelegate(DailyMissionLayerDelegate* delegate) { missionDelegate_ = delegate; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x1060.png"); }
    void addHeader() override;
    void didDrawMissions() override;
    void gotoPlay(LevelPatternType level, CardPatternType cards) override;

    // Not owned and possibly null; when set, it must stay valid while the dialog can call it.
    DailyMissionLayerDelegate* missionDelegate_ = nullptr;
};
