#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class LuckyThemeLayer : public QVAlertLayer {
public:
    /// Null when there is nothing to offer.
    static LuckyThemeLayer* create();

private:
    Sprite* getBgSprite() override;
};
