/*
 * Shows a full-screen pause whose single button plays a click and passes the wish to resume on to
 * the delegate; nothing here takes the layer down.
 */
#include "shell/SuspendLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/GameBgFitSprite.h"
#include "platform/GameSound.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"

bool SuspendLayer::init()
{
    // Asks for the level-begin advertisement only when none is available yet, so reopening the
    // pause does not request a second one.
    if (!QVAdController::isInterstitialLevelBeginAdAvailable())
        QVAdController::prepareInterstitialLevelBeginAd();

    const Size window = windowSize();
    addChildAt(GameBgFitSprite::create(), window.at(kAnchorBottom))->setAnchorPoint(kAnchorBottom);
    addChildAt(Sprite::create("AlertLayer/SuspendLayer_icon.pvr.ccz"), window.at({0.5f, 0.64f}));
    Sprite* plate = addChildAt(Sprite::createWithFrame("SuspendLayer/btn_bg.png"), window.at({0.5f, 0.46f}));
    plate->addChildAt(boldLabel("SuspendLayer_Pause", 60, 380), plate->getContentCenter());

    Node* face = buttonFace(kGreenButtonSmall, Sprite::createWithFrame("SuspendLayer/pause.png"));
    addChild(Menu::create())
        ->addChildAt(QVMenuItemNormalSprite::create(face, [this] { continueItemAction(); }), window.at({0.5f, 0.33f}));

    setTouchEnabled(true);
    QVFirebaseHelper::firebaseEvents("PauseLayer", "Display");
    return true;
}

void SuspendLayer::continueItemAction()
{
    playSound(kSoundEffectButton);
    // Without a delegate a press only makes the sound, and the pause stays up.
    if (delegate_)
        delegate_->suspendLayerDelegate_Dismiss();
}
