#pragma once

#include "daily/challenge/DailyChallengeTipLayerDelegate.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// An invitation to the daily challenge: to today's deal for a player who knows it, else to the calendar.
class DailyChallengeTipLayer : public QVAlertLayer {
public:
    static DailyChallengeTipLayer* create() { return make<DailyChallengeTipLayer>(); }
    bool init();

    DailyChallengeTipLayerDelegate* getDailyChallengeTipLayerDelegate() const { return tipDelegate_; }
    void setDailyChallengeTipLayerDelegate(DailyChallengeTipLayerDelegate* delegate) { tipDelegate_ = delegate; }

    /// Closes with a click. The invitation shows no button for it.
    void closItemAction();

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG670x640.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/WatchVideoLayer.plist"); }
    void laterItemAction();
    void nowItemAction();
    void playToday();

    DailyChallengeTipLayerDelegate* tipDelegate_ = nullptr;
};
