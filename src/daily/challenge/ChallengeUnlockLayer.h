#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// The news that the daily challenge is open. Making it owes the player the calendar's help.
class ChallengeUnlockLayer : public QVAlertLayer {
public:
    /// The player wants to see the calendar. The delegate dismisses the notice.
    static constexpr int kCodeLook = 1;

    static ChallengeUnlockLayer* create() { return make<ChallengeUnlockLayer>(); }
    bool init();

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/ChallengeUnlockLayer.plist"); }
    void closItemAction();
    void lookItemAction();
};
