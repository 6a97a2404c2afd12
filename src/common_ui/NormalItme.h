#pragma once

#include "common_ui/FeatureButton.h"

enum NormalItmeTypes : int {
    kNormalItmeThemes = 2,
    kNormalItmeMissionThemes,
    kNormalItmeRankedMatch,
    kNormalItmeDailyMission,
    kNormalItmePass,
};

/// The side buttons that are an icon on a plate. The league and the pass count down to the end of their season.
/// All but the event themes need the home screen's sheet.
class NormalItme : public FeatureButton {
public:
    static NormalItme* create(MenuCallback callback, NormalItmeTypes type)
    {
        return make<NormalItme>(std::move(callback), type);
    }
    bool init(MenuCallback callback, NormalItmeTypes type);

    NormalItmeTypes getType() const { return type_; }

    /// The pass's mark counts the rewards to claim, and shows exactly while there are some.
    void showNewSprite() override;
    void hiddenNewSprite() override;
    /// Starts the countdown, if it has stopped: it stops at a tick while the button is hidden or the time is up.
    void updateTimeNum();
    /// Books the pass's pending keys and flies them in. Returns the seconds that takes; 0 when there are none.
    float startCollectionAction();

private:
    void addIcon();
    double getEndTime() const;
    void updateTime();

    NormalItmeTypes type_ = kNormalItmeThemes;
};
