#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Announces the start of a merge event. Its opener reads `getDidColse` when it has gone.
class MergeUnlockLayer : public QVAlertLayer {
public:
    static MergeUnlockLayer* create() { return make<MergeUnlockLayer>(); }
    bool init();

    /// The player left through the cross or the back key, not through the start button.
    bool getDidColse() const { return didColse_; }
    void setDidColse(bool closed) { didColse_ = closed; }

    void onBackKey() override { closeItemAction1(); }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/ActivityCommon.plist"); }

    void closeItemAction() { dismiss(); }
    void closeItemAction1();

    bool didColse_ = false;
};
