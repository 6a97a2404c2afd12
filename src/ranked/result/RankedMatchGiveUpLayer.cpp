/*
 * Asks whether to give up and names the price in points. The confirming button reports a code to
 * the delegate and leaves the dialog open for it to dismiss, while the refusing button and the
 * close button dismiss it here.
 */
#include "ranked/result/RankedMatchGiveUpLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/ChoiceButtons.h"

bool RankedMatchGiveUpLayer::init(int points)
{
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("LeagueRush_GiveUpTitle"), belowTop(visibleSize_, 59));
    bgNode_->addChildAt(Sprite::create("AlertLayer/RankedMatchGiveUpBG.png"), belowTop(visibleSize_, 326))
        ->setScale(1.6f);
    QVLabel* price = bgNode_->addChildAt(paragraph("", 48, {600, 200}), belowTop(visibleSize_, 630));
    price->setLabel2String("LeagueRush_GiveUpDes1", "LeagueRush_GiveUpDes2", std::abs(points));

    addChoice(*menu_, belowTop(visibleSize_, 820), {"LeagueRush_GiveUpYes", [this] { giveUpItemAction(); }},
              {"NO", [this] { closItemAction(); }});
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));
    return true;
}

void RankedMatchGiveUpLayer::giveUpItemAction()
{
    // exchange returns the old value, so the first press passes and later ones stop. A double tap
    // cannot report the give-up twice.
    if (std::exchange(isConfirmed_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeGiveUp);
}

void RankedMatchGiveUpLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
