/*
 * Asks whether the statistics should be cleared. Both choices and the close button end in
 * dismiss(), and only the yes path posts a notification before it.
 */
#include "settings/statistics/WarningLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/ChoiceButtons.h"
#include "platform/Notifications.h"

bool WarningLayer::init()
{
    addSpriteFramesWithFile("AlertLayer/WarningLayer.plist");
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("StatisticsLayer_Title_Warning"), belowTop(visibleSize_, 59));
    bgNode_->addChildAt(Sprite::createWithFrame("WarningLayer/WarningIcon.png"), belowTop(visibleSize_, 235));
    bgNode_->addChildAt(paragraph("StatisticsLayer_Des_Reset", 44, {600, 130}), belowTop(visibleSize_, 408));
    menu_->addChild(closeButton(visibleSize_, [this] { noAction(); }));
    addChoice(*menu_, belowTop(visibleSize_, 546), {"OK", [this] { yesAction(); }}, {"NO", [this] { noAction(); }});
    return true;
}

void WarningLayer::yesAction()
{
    playSoundEffect(kSoundEffectButton);
    // The statistics page observes this and does the clearing; the dialog itself touches no
    // record.
    notifications().post(kResetStatistics);
    dismiss();
}

void WarningLayer::noAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
