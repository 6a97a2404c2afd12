#pragma once

#include "platform/QVFirebaseHelper.h"
#include "settings/LatchedDialog.h"

/// The result of a cloud request, or the question before one. Its main button reports the state.
class SaveProgressStateLayer : public LatchedDialog {
public:
    static SaveProgressStateLayer* create(SaveProgressState state) { return make<SaveProgressStateLayer>(state); }
    bool init(SaveProgressState state);

    SaveProgressState getState() const { return state_; }
    bool getIsYes() const { return isYes_; }
    void setIsYes(bool yes) { isYes_ = yes; }

private:
    Sprite* getBgSprite() override;
    void itemAction() { reportPress(state_); }
    void yesAction();

    SaveProgressState state_ = kSaveProgressFailed;
    bool isYes_ = false;
};
