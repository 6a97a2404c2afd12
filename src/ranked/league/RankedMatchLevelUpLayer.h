#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Celebrates the player's new dan. Making it brings that dan's opponents into the league.
class RankedMatchLevelUpLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1023;

    static RankedMatchLevelUpLayer* create() { return make<RankedMatchLevelUpLayer>(); }
    bool init();

    int alertLayerTag() override { return kTag; }
    void onEnterTransitionDidFinish() override { playSoundEffect(kSoundEffectGameSuccessWow); }

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0.9f; }
    Size alertLayerBackgroundContentSize() override;
    void oldUi(int dan);
    void closeItemAction();
};
