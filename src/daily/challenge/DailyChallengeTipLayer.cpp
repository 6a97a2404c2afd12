#include "daily/challenge/DailyChallengeTipLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Halo.h"
#include "daily/challenge/ChallengePage.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLanguageHelper.h"

namespace {

constexpr char kCategory[] = "DCTipLayer";
/// The Russian invitation runs long, so it starts smaller.
constexpr float kInvitationSize = 36;
constexpr float kRussianInvitationSize = 32;

}  // namespace

bool DailyChallengeTipLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("DailyChallenge_Title"), belowTop(visibleSize_, 59));
    const Point hero = belowTop(visibleSize_, 250);
    bgNode_->addChildAt(turningHalo(Sprite::createWithFrame("WatchVideoLayer/Light.png"), 1.6f), hero);
    bgNode_->addChildAt(Sprite::create("AlertLayer/Sweep3.pvr.ccz"), hero)->setScale(0.676f);
    const bool isRussian = QVLanguageHelper::getCurrentLanguage() == kQVLanguageRussian;
    bgNode_->addChildAt(
        paragraph("DailyChallengeTipLayer_Des", isRussian ? kRussianInvitationSize : kInvitationSize, {600, 105}),
        belowTop(visibleSize_, 415));

    menu_->addChildAt(textButton(kGreenButtonMid, "AutoCardTipLayer_Btn_TryNow", 56, [this] { nowItemAction(); }),
                      belowTop(visibleSize_, 545));
    QVLabel* later = boldLabel("AutoCardTipLayer_Btn_Later", 44, 300, {120, 225, 205});
    later->setLabelUnderline();
    menu_->addChildAt(QVMenuItemNormalSprite::create(rowOf({later}), [this] { laterItemAction(); }),
                      belowTop(visibleSize_, 695));

    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    gameUser()->setDidShowDailyChallengeTipLayer(true);
    return true;
}

void DailyChallengeTipLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void DailyChallengeTipLayer::laterItemAction()
{
    playSoundEffect(kSoundEffectButton);
    QVFirebaseHelper::firebaseEvents(kCategory, "later");
    dismiss();
}

void DailyChallengeTipLayer::nowItemAction()
{
    playSoundEffect(kSoundEffectButton);
    if (gameUser()->checkDidPalyDailyChallenge())
        return playToday();
    QVFirebaseHelper::firebaseEvents(kCategory, "New_now");
    if (tipDelegate_)
        tipDelegate_->DailyChallengeTipLayerDelegate_showChallengeLayer();
    dismiss();
}

void DailyChallengeTipLayer::playToday()
{
    QVFirebaseHelper::firebaseEvents(kCategory, "Old_now");
    if (!tipDelegate_)
        return;
    QVDate* today = challengeToday();
    gameUser()->setsetDailyChallengeLastDate(today);
    tipDelegate_->DailyChallengeTipLayerDelegate_play(today->getYear(), today->getMonth(), today->getDay());
    dismiss();
}
