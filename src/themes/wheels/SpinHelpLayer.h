#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// How wins earn spins: shown over the wheel the first time it opens.
class SpinHelpLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1010;

    static SpinHelpLayer* create() { return make<SpinHelpLayer>(); }
    bool init();

    int alertLayerTag() override { return kTag; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x1060.png"); }
    void closItemAction();
};
