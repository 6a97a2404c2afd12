/*
 * Announces the new season with its remaining time. Creating the dialog clears the flag that marks
 * a new season, whichever button is pressed later. The start button reports a code and leaves the
 * dismissal to the delegate, while the close button dismisses the dialog here.
 */
#include "ranked/season/NewRankedMatchStartLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/TimePlate.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"

bool NewRankedMatchStartLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    RankedMatchData* league = gameUser()->getRankedMatchData();
    // Cleared after the base class has succeeded, so a dialog that fails to build does not use up
    // the announcement.
    league->setNewRankedMatchStart(false);

    bgNode_->addChildAt(titleLabel("LeagueRush_Title"), belowTop(visibleSize_, 59));
    bgNode_->addChildAt(Sprite::create("AlertLayer/RankedMatchStartBG.png"), belowTop(visibleSize_, 326))
        ->setScale(1.6f);
    bgNode_->addChildAt(TimePlate::create(league->getRankedMatchContinueTime(), "NewRankedMatchStartLayer/TimeBg.png"),
                        belowTop(visibleSize_, 515));
    bgNode_->addChildAt(paragraph("LeagueRush_Des", 46, {600, 180}), belowTop(visibleSize_, 652));
    menu_->addChildAt(textButton(kGreenButtonMid, "LeagueRush_StartBtn", 76, [this] { startItemAction(); }),
                      belowTop(visibleSize_, 820));
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));
    return true;
}

void NewRankedMatchStartLayer::startItemAction()
{
    // The flag does two jobs: it stops a second press from reporting again, and getIsYes reads it
    // as the player's answer.
    if (std::exchange(isYes_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeStart);
}

void NewRankedMatchStartLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
