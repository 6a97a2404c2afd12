#include "settings/cloud/SyncProgressLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"

bool SyncProgressLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    addIntroduction(265, 465);
    addCodeButton("CommonResources/Btn_Blue.png", "SaveProgressLayer/Login.png", "Save_GameSyncBtn", 640, kCodeSync);
    addCodeButton(kGreenButton, "SaveProgressLayer/Google.png", "Save_SignOutGoogle", 795, kSaveProgressSignOutConfirm);
    return true;
}
