/*
 * Asks whether to leave the game: one button saves the player's data and exits, the other closes
 * the dialog and changes nothing.
 */
#include "dialogs/QuitGameLayer.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

bool QuitGameLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(Sprite::createWithFrame("QuitGameLayer/farewell.png"), belowTop(visibleSize_, 110));
    bgNode_->addChildAt(boldLabel("quitGame", 48, 600), belowTop(visibleSize_, 240));

    const Point row = belowTop(visibleSize_, 362);
    const Point apart = resPoint({162, 0});
    menu_->addChildAt(textButton(kBlueButtonSmall, "OK", 64, [this] { quitGameItemAction(); }), row - apart);
    menu_->addChildAt(textButton(kGreenButtonSmall, "NO", 64, [this] { closItemAction(); }), row + apart);
    return true;
}

void QuitGameLayer::quitGameItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Saving has to come before gameExit, as nothing after that call can be relied on to run.
    DataSource::sharedDataSource()->saveDataSource();
    QVGameCommon::gameExit();
}

void QuitGameLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Goes through the normal dismissal, so the game carries on without a save being made here.
    dismiss();
}
