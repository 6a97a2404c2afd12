/*
 * Builds a dialog with a title, a picture, an explanation and one button that closes it.
 */
#include "themes/wheels/SpinHelpLayer.h"

#include "common_ui/Buttons.h"

bool SpinHelpLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    setLayerAnimation(kQVAlertAnimationDrop);
    bgNode_->addChildAt(titleLabel("GameOver_SpinTitle"), belowTop(visibleSize_, 59));
    // Anchored at its top edge, so the picture hangs down from depth 140 whatever its height.
    bgNode_->addChildAt(Sprite::create("AlertLayer/spinHelpBG.png"), belowTop(visibleSize_, 140))
        ->setAnchorPoint(kAnchorTop);
    bgNode_->addChildAt(paragraph("GameOver_SpinDes1", 48, {600, 190}), belowTop(visibleSize_, 780));
    menu_->addChildAt(textButton(kGreenButtonMid, "GameOver_SpinGreat", 76, [this] { closItemAction(); }),
                      belowTop(visibleSize_, 960));
    return true;
}

void SpinHelpLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
