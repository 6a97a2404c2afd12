#include "settings/cloud/SaveProgressLoginLayer.h"

#include "common_ui/Buttons.h"

bool SaveProgressLoginLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    addIntroduction(222, 390);
    addCodeButton(kGreenButton, "SaveProgressLayer/Google.png", "Save_GoogleBtn", 540, kCodeSignIn);
    return true;
}
