/*
 * Builds a plain notice with a picture, a text and an OK button. The button and the cross do the
 * same: they close the dialog and report no code.
 */
#include "settings/notices/NoNetworkConnectionLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"

bool NoNetworkConnectionLayer::init()
{
    addSpriteFramesWithFile("AlertLayer/NoNetworkConnectionLayer.plist");
    if (!QVAlertLayer::init())
        return false;
    addTitleBar("LeagueRush_NoInternet_Title");
    bgNode_->addChildAt(Sprite::createWithFrame("NoNetworkConnectionLayer/NoNetwork.png"), belowTop(visibleSize_, 230));
    bgNode_->addChildAt(paragraph("LeagueRush_NoInternet", 44, {580, 135}), belowTop(visibleSize_, 404));
    menu_->addChildAt(textButton(kGreenButtonSmall, "OK", 64, [this] { closItemAction(); }),
                      belowTop(visibleSize_, 546));
    // Comes after the base class has succeeded, so a dialog that could not be built is not
    // counted.
    QVFirebaseHelper::firebaseEvents("NoNetwork", "DisPlay");
    return true;
}
