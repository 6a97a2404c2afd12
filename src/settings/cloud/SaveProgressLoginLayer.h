#pragma once

#include "settings/cloud/CloudDialog.h"

/// Offers to sign in. It also reports every `SaveProgressState` that arrives.
class SaveProgressLoginLayer : public CloudDialog {
public:
    static constexpr int kCodeSignIn = 0;

    static SaveProgressLoginLayer* create() { return make<SaveProgressLoginLayer>(); }
    bool init();

private:
    Sprite* getBgSprite() override { return Sprite::create(kSmallPanel); }
    void loginItemAction() { reportPress(kCodeSignIn); }
};
