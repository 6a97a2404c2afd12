#pragma once

#include "settings/LatchedDialog.h"

/// Says that a feature needs the internet.
class NoNetworkConnectionLayer : public LatchedDialog {
public:
    static NoNetworkConnectionLayer* create() { return make<NoNetworkConnectionLayer>(); }
    bool init();

private:
    Sprite* getBgSprite() override { return Sprite::create(kSmallPanel); }
};
