#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Explains the automatic moves to the foundations, and offers to switch them on. It reports no code.
class AutoCardTipLayer : public QVAlertLayer {
public:
    static AutoCardTipLayer* create() { return make<AutoCardTipLayer>(); }
    bool init();

    /// Back to the dialog that this was pushed over, if there is one.
    void closeItemAction();

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/setBg.webp"); }
    float alertLayerShadowOpacity() override { return 0.9f; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/HowToPlayLayer.plist"); }
    void addDemonstration();
    void addExplanation();
    void answer(bool switchOn);
};
