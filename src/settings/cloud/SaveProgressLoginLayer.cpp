/*
 * Builds the sign-in dialog from the shared introduction and one button, which latches the dialog
 * and reports `kCodeSignIn`.
 */
#include "settings/cloud/SaveProgressLoginLayer.h"

#include "common_ui/Buttons.h"

bool SaveProgressLoginLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    addIntroduction(222, 390);
    menu_->addChildAt(itemNode(kGreenButton, "Google.png", "Save_GoogleBtn", [this] { loginItemAction(); }),
                      belowTop(visibleSize_, 540));
    return true;
}
