#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Asks before the statistics are cleared, and posts `kResetStatistics` on a yes.
class WarningLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1005;

    static WarningLayer* create() { return make<WarningLayer>(); }
    bool init();

    bool getIsYes() const { return isYes_; }
    void setIsYes(bool yes) { isYes_ = yes; }
    int alertLayerTag() override { return kTag; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG670x640.png"); }
    void yesAction();
    void noAction();

    bool isYes_ = false;
};
