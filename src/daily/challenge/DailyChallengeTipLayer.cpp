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
constexpr Size kInvitationBox{620, 105};

// Art pixels below the panel's top. Our play button is 124 tall: any lower and its shadow meets the panel's rim,
// so it and the line above it sit higher than the picture alone would ask.
constexpr float kTitleDepth = 59;
constexpr float kHeroDepth = 285;
constexpr float kInvitationDepth = 430;
constexpr float kPlayDepth = 545;
constexpr float kLaterDepth = 680;

/// "Later" stands on the dimmed table below the panel, where this teal reads at 7.7 to 1.
constexpr Color kLaterColor{57, 185, 164};

}  // namespace

bool DailyChallengeTipLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("DailyChallenge_Title"), belowTop(visibleSize_, kTitleDepth));
    const Point hero = belowTop(visibleSize_, kHeroDepth);
    bgNode_->addChildAt(turningHalo(Sprite::createWithFrame("WatchVideoLayer/Light.png"), 1.6f), hero);
    bgNode_->addChildAt(Sprite::create("AlertLayer/Sweep3.pvr.ccz"), hero)->setScale(0.676f);
    const bool isRussian = QVLanguageHelper::getCurrentLanguage() == kQVLanguageRussian;
    bgNode_->addChildAt(
        paragraph("DailyChallengeTipLayer_Des", isRussian ? kRussianInvitationSize : kInvitationSize, kInvitationBox),
        belowTop(visibleSize_, kInvitationDepth));

    menu_->addChildAt(textButton(kGreenButtonMid, "DailyChallengeTipLayer_Btn_Play", 56, [this] { nowItemAction(); }),
                      belowTop(visibleSize_, kPlayDepth));
    QVLabel* later = boldLabel("AutoCardTipLayer_Btn_Later", 40, 230, kLaterColor);
    later->setLabelUnderline();
    menu_->addChildAt(QVMenuItemNormalSprite::create(rowOf({later}), [this] { laterItemAction(); }),
                      belowTop(visibleSize_, kLaterDepth));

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
