/*
 * Presents a gift of five wands and pays it out exactly when its animation ends. The claim button
 * and dismiss() both lead to claimItemAction(), which lets one claim through. That claim reports a
 * code, fades the panel, sends the wand to the table's button and schedules giveWands(), which
 * credits the wands and closes.
 */
#include "dialogs/rescue/GetStuckLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Halo.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kGiftWands = 5;
constexpr float kFlightTime = 0.5f;

/// Where the table has its wand button.
Point wandButtonPlace()
{
    // A visible banner raises the target by its height: a banner 100 high moves the point up by
    // 100.
    const float banner = QVAdController::isDisplayingBannerAd() ? QVAdController::getBannerAdHeight() : 0;
    return {windowSize().width - resNumber(84), banner + resNumber(148, 218)};
}

}  // namespace

bool GetStuckLayer::init(bool noMoreMoves)
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    isNoMoreMoves_ = noMoreMoves;
    // Marked when the dialog is shown, not when the gift is claimed.
    gameUser()->setDidShowMagic(true);

    bgNode_->addChildAt(boldLabel("GetStuckLayer_Title", 68, 600), belowTop(visibleSize_, 59));
    addWand();
    bgNode_->addChildAt(paragraph("GetStuckLayer_Dec", 48, {600, 190}), belowTop(visibleSize_, 630));
    menu_->addChildAt(textButton(kGreenButtonMid, "GetStuckLayer_Btn", 76, [this] { claimItemAction(); }),
                      belowTop(visibleSize_, 810));

    QVFirebaseHelper::firebaseEvents("GetStuckLayer", "display");
    if (noMoreMoves)
        QVFirebaseHelper::firebaseEvents("GetStuckLayer", format("NoMoreMoves_%d", gameUser()->getUserLevel()));
    return true;
}

void GetStuckLayer::addWand()
{
    // A child of the dialog itself, so that it flies on while the panel fades.
    wand_ = addChildAt(Sprite::createWithFrame("GetStuckLayer/magicIcon.png"),
                       bgNode_->convertToWorldSpace(belowTop(visibleSize_, 335)), 10);
    wand_->addChildAt(turningHalo(), wand_->getContentCenter(), -1);
    // Grows from nothing to 1.1 and settles at 1, taking 0.4 seconds in all.
    wand_->setScale(0);
    wand_->runAction(sequence(sineOut(scaleTo(0.2f, 1.1f)), sineIn(scaleTo(0.2f, 1))));
    playSoundEffect(kSoundEffectBonus);
}

void GetStuckLayer::claimItemAction()
{
    // The order of the tests matters: while the dialog is busy the exchange is skipped, so an
    // early press does not use up the single claim.
    if (isBusy() || std::exchange(isPressed_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeShowWandButton);
    flyWand();
    // The same duration as the flight, so the wands are credited as the sprite arrives.
    runAfter(kFlightTime, [this] { giveWands(); });
}

void GetStuckLayer::flyWand()
{
    bgNode_->runAction(fadeOut(0.4f));
    shadowLayer_->runAction(fadeOut(0.4f));
    wand_->runAction(spawn(scaleTo(kFlightTime, 0.1f), sineIn(moveTo(kFlightTime, wandButtonPlace()))));
}

void GetStuckLayer::giveWands()
{
    gameUser()->addPropNumber(kPropMagicStick, kGiftWands);
    notifications().post(kGoldDidChanged);
    // The wands are already in the profile when the delegate hears this code.
    if (isNoMoreMoves_)
        reportMenuItem(kCodeUseWand);
    // Must name the base class: this class's dismiss() leads back to claimItemAction(), which
    // would return because isPressed_ is set. The panel has already faded, so no closing animation
    // is needed.
    QVAlertLayer::dismiss(kQVAlertAnimationNone);
}
