#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class GameOverSpinLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1009;
    static GameOverSpinLayer* create();
    void layerDismiss();

private:
    Sprite* getBgSprite() override;
};
