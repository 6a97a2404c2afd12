#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class LuckySpinLayer : public QVAlertLayer {
public:
    static LuckySpinLayer* create(bool fromGame);
    int getBonusNumber() const;
    bool getIsShowAddAction() const;

private:
    Sprite* getBgSprite() override;
};
