/*
 * Shows a one-page notice with two ways out. The cross dismisses it here, while the main button
 * only reports a code. Building the notice also sets a profile flag, which the calendar reads once
 * it has appeared, to show its help, and then clears.
 */
#include "daily/challenge/ChallengeUnlockLayer.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"

bool ChallengeUnlockLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("DailyChallenge_Title"), belowTop(visibleSize_, 59));
    const Point hero = belowTop(visibleSize_, 340);
    bgNode_->addChildAt(Sprite::create("AlertLayer/Light.png"), hero)->setScale(0.8f);
    bgNode_->addChildAt(Sprite::createWithFrame("ChallengeUnlockLayer/help1.png"), hero, 2);
    bgNode_->addChildAt(paragraph("DailyChallengeGuide_Des1", 44, {600, 200}), belowTop(visibleSize_, 630));

    menu_->addChildAt(textButton(kGreenButtonMid, "DailyChallengeGuide_btn1", 66, [this] { lookItemAction(); }),
                      belowTop(visibleSize_, 815));
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));

    // Set on creation and not by a button, so the help is owed even to a player who uses the
    // cross. The test avoids marking unchanged data as changed.
    if (!gameUser()->getDidOpenChallengeUnlockLayer()) {
        gameUser()->setDidOpenChallengeUnlockLayer(true);
        gameUser()->setUserDataChanged(true);
    }
    return true;
}

void ChallengeUnlockLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void ChallengeUnlockLayer::lookItemAction()
{
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeLook);
}
