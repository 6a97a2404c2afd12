#pragma once

#include "settings/LatchedDialog.h"

/// Frames the device's own question about ad tracking. It has no button: `kNotificationDismissIDFA` closes it.
class IDFALayer : public LatchedDialog {
public:
    static IDFALayer* create() { return make<IDFALayer>(); }
    bool init();

    void onBackKey() override {}
    void onEnter() override;
    void onExit() override { stopObserving(); }

private:
    Sprite* getBgSprite() override { return nullptr; }
};
