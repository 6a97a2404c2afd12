/*
 * Offers a player the menu or a random deal, with a checkbox about showing the dialog again. The
 * two offers report a code and leave the closing to the delegate, while the close button dismisses
 * directly. Closing and the random deal share isDone_, so the first of them shuts out the other.
 * The checkbox writes to the profile on each press, not when the dialog closes.
 */
#include "dialogs/rescue/OneMoreGame.h"

#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

bool OneMoreGame::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    setLayerAnimation(kQVAlertAnimationFade);
    bgNode_->addChildAt(titleLabel("OneMoreGame_Titile"), belowTop(visibleSize_, 59));
    bgNode_->addChildAt(Sprite::createWithFrame("GetStuckLayer/cards.png"), belowTop(visibleSize_, 305));
    bgNode_->addChildAt(paragraph("OneMoreGame_Dec", 44, {600, 170}), belowTop(visibleSize_, 565));
    menu_->addChildAt(createNoShowItem(), belowTop(visibleSize_, 695));

    const Point row = belowTop(visibleSize_, 820);
    // With 162 to each side the button centres lie 324 apart, before resPoint() converts the
    // value.
    const Point apart = resPoint({162, 0});
    shareLabelSize({
        menu_->addChildAt(textButton(kBlueButtonSmall, "OneMoreGame_Menu", 56, [this] { menuItemAction(); }),
                          row - apart),
        menu_->addChildAt(textButton(kGreenButtonSmall, "OneMoreGame_Random", 56, [this] { randomItemAction(); }),
                          row + apart),
    });
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));
    QVFirebaseHelper::firebaseEvents("ShowOneMoreGame");
    return true;
}

MenuItem* OneMoreGame::createNoShowItem()
{
    Sprite* box = Sprite::createWithFrame("GetStuckLayer/checkBox.png");
    tick_ = box->addChildAt(Sprite::createWithFrame("GetStuckLayer/tick.png"), box->getContentCenter());
    // The box starts empty whatever the profile holds, and the profile stays untouched until the
    // first press.
    tick_->setVisible(false);
    Node* row = rowOf({box, boldLabel("OneMoreGame_NoDisplay", 40, 500, {255, 252, 0})}, resNumber(14));
    return QVMenuItemNormalSprite::create(row, [this] { noShowItemAction(); });
}

void OneMoreGame::closItemAction()
{
    // The exchange returns the old value: the first press gets false and goes on, a second gets
    // true and stops.
    if (std::exchange(isDone_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void OneMoreGame::noShowItemAction()
{
    playSoundEffect(kSoundEffectButton);
    tick_->setVisible(!tick_->isVisible());
    // Runs after the flip and stores the opposite of the new state: the first press shows the tick
    // and stores false, the second hides it and stores true.
    gameUser()->setDidShowOneMoreGame(!tick_->isVisible());
}

void OneMoreGame::menuItemAction()
{
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeMenu);
}

void OneMoreGame::randomItemAction()
{
    if (std::exchange(isDone_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeRandomDeal);
}
