#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class ThemesPreviewLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1012;
    static ThemesPreviewLayer* create(int background);

private:
    Sprite* getBgSprite() override;
};
