#pragma once

#include "engine/text/EditBox.h"
#include "settings/LatchedDialog.h"

/// The last guard before the account is deleted: the player types the word. It stays open after it has reported.
class DeleteAccountLayer : public LatchedDialog {
public:
    static constexpr int kCodeConfirmed = 0;

    static DeleteAccountLayer* create() { return make<DeleteAccountLayer>(); }
    bool init();

private:
    Sprite* getBgSprite() override { return Sprite::create(kLargePanel); }
    void addWordBox();
    void yesAction();

    EditBox* wordBox_ = nullptr;
};
