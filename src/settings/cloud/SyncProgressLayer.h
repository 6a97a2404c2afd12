#pragma once

#include "platform/QVFirebaseHelper.h"
#include "settings/cloud/CloudDialog.h"

/// For the signed-in player: sync, or sign out (`kSaveProgressSignOutConfirm`). It also reports every
/// `SaveProgressState` that arrives.
class SyncProgressLayer : public CloudDialog {
public:
    static constexpr int kCodeSync = -1;

    static SyncProgressLayer* create() { return make<SyncProgressLayer>(); }
    bool init();

private:
    Sprite* getBgSprite() override { return Sprite::create(kLargePanel); }
    void syncItemAction() { reportPress(kCodeSync); }
    void logoutItemAction() { reportPress(kSaveProgressSignOutConfirm); }
};
