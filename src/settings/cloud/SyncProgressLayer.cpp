/*
 * Builds the signed-in player's dialog from the shared introduction and two buttons. Both share
 * one latch, so the first press decides between syncing and signing out.
 */
#include "settings/cloud/SyncProgressLayer.h"

#include "common_ui/Buttons.h"

bool SyncProgressLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    addIntroduction(265, 465);
    menu_->addChildAt(
        itemNode("CommonResources/Btn_Blue.png", "Login.png", "Save_GameSyncBtn", [this] { syncItemAction(); }),
        belowTop(visibleSize_, 640));
    menu_->addChildAt(itemNode(kGreenButton, "Google.png", "Save_SignOutGoogle", [this] { logoutItemAction(); }),
                      belowTop(visibleSize_, 795));
    return true;
}
