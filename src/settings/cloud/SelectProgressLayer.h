#pragma once

#include "settings/LatchedDialog.h"

/// This device's progress beside the cloud's. It reports `kSaveProgressKeepDeviceConfirm` or
/// `kSaveProgressUseCloudConfirm`.
class SelectProgressLayer : public LatchedDialog {
public:
    static SelectProgressLayer* create() { return make<SelectProgressLayer>(); }
    bool init();

private:
    Sprite* getBgSprite() override { return Sprite::create(kLargePanel); }
    static Node* selectNode(bool cloud);
    void yesAction();
    void noAction();
};
