#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class ThemesGuideLayer : public QVAlertLayer {
public:
    static constexpr int kCodePreview = 1;
    static ThemesGuideLayer* create();
    bool getIsDidPreview() const;

private:
    Sprite* getBgSprite() override;
};
