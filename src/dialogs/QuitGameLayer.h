#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Asks whether to leave the game; yes saves the profile and exits.
class QuitGameLayer : public QVAlertLayer {
public:
    static QuitGameLayer* create() { return make<QuitGameLayer>(); }
    bool init();

    void quitGameItemAction();
    void closItemAction();

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/QuitGameLayerBG.pvr.ccz"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/QuitGameLayer.plist"); }
};
