#pragma once

#include "settings/LatchedDialog.h"

/// A dialog that listens to the cloud's answers while it is on stage.
class CloudDialog : public LatchedDialog {
public:
    void onEnter() override;
    void onExit() override { stopObserving(); }

protected:
    /// Reports the state to the delegate, a moment later.
    virtual void saveProgressState(int state);

    /// The title bar, the picture and the words that the sign-in and the sync dialog share.
    /// Depths are art pixels below the panel's top.
    void addIntroduction(float pictureDepth, float textDepth);
    /// A wide button with an icon of those dialogs' sheet.
    static MenuItem* itemNode(const std::string& frame, const std::string& icon, const std::string& key,
                              MenuCallback action);
};
