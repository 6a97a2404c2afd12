#pragma once

#include "settings/cloud/CloudDialog.h"

/// The account has been deleted and the profile is a new one: the game must start over from its loading scene.
inline constexpr char kRestartAfterAccountDeleted[] = "RestartAfterAccountDeleted";

/// Waits for the cloud's answer. It reports the states that have a result dialog, and finishes a deletion itself.
class SaveProgressLoadingLayer : public CloudDialog {
public:
    static SaveProgressLoadingLayer* create() { return make<SaveProgressLoadingLayer>(); }
    bool init();

    void onBackKey() override {}

private:
    Sprite* getBgSprite() override { return nullptr; }
    void saveProgressState(int state) override;
    void finishDeletion();
    void didDismissActionDone() override;
};
