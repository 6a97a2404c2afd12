/*
 * Takes the prize from the wheel's stop to the closing of the dialog. stopSpinDone reveals it and
 * offers two buttons; claiming goes straight to payAndClose, while a watched video passes through
 * showDoubleAction first. Both ways meet in payAndClose, which sends the prize to the counter and
 * then closes. bonusNumber_ stays the single amount throughout, and isDoubled_ says whether the
 * final amount is twice that.
 */
#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "themes/wheels/RewardWheelLayer.h"
#include "themes/wheels/WheelButton.h"
#include "themes/wheels/WheelItem.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr int kPrizeZOrder = 5;
constexpr float kLightSeconds = 0.5f;
constexpr float kSecondsPerCount = 0.005f;
constexpr float kRest = 0.5f;
constexpr float kButtonsApart = 184;

std::string prizeText(int amount)
{
    return format("+%d", amount);
}

}  // namespace

void RewardWheelLayer::stopSpinDone()
{
    // The icon exists from the first reveal on, so a second call cannot reveal or pay again.
    if (prizeIcon_)
        return;
    stage_ = Stage::revealed;
    // The motions may end slightly past the prize; this removes the difference.
    wheel_->setRotation(landingRotation(bonusIndex_));
    bonusNumber_ = items_[bonusIndex_]->getBonusNumber();
    layerIsUnlock();
    showClaimBtn();
    playSoundEffect(kSoundEffectBonus);
    showPrizeLight();
    showPrize();

    // Made before the wands are paid, so that it has something to count up to.
    counter_ = addChild(GoldSprite::createInCorner(getbIsGold() ? kGoldCoins : kGoldMagic), 10);
    counter_->setPositionX(windowSize().width - 0.7f * counter_->getContentSize().width);
    counter_->setVisible(false);
    payWands();
}

// Adds the single amount on each call. A prize of 3 gives 3 at the stop and another 3 when
// doubled, 6 in all; coins are left to the closing.
void RewardWheelLayer::payWands() const
{
    if (!getbIsGold())
        gameUser()->addPropNumber(kPropMagicStick, bonusNumber_);
}

void RewardWheelLayer::showPrizeLight()
{
    Sprite* shade =
        bgNode_->addChildAt(Sprite::create("AlertLayer/GameOverSpinShadowBG.png"), wheel_->getPosition(), kPrizeZOrder);
    shade->setContentSize(wheel_->getContentSize());
    shade->setOpacity(0);
    shade->runAction(fadeTo(kLightSeconds, 192));

    Skeleton* light = loopingEffect(kGameAnimationLuckySpin, "LuckySpin", 0.1875f);
    if (bgNode_->addChildAt(light, wheel_->getPosition(), kPrizeZOrder)) {
        light->setOpacity(0);
        light->runAction(spawn(fadeIn(kLightSeconds), sineOut(scaleTo(kLightSeconds, design_.lightScale))));
    }
    // Stands outside the condition so that the buttons are released even when the light could not
    // be added.
    runAfter(kLightSeconds, [this] { isSettling_ = false; });
}

Sprite* RewardWheelLayer::createPrizeIcon() const
{
    return Sprite::createWithFrame(items_[bonusIndex_]->getIconFramName());
}

void RewardWheelLayer::showPrize()
{
    const auto bringIn = [this](Node* node, float scale) {
        const float seconds = design_.prizeEntranceSeconds;
        node->setOpacity(0);
        node->setScale(0.3f);
        node->runAction(spawn(fadeIn(seconds), design_.prizeEntranceEase(scaleTo(seconds, scale))));
    };
    // The icon and label are children of the dialog itself, not of bgNode_, so they need the
    // wheel's world position.
    const Point hub = wheel_->getWorldPosition();
    prizeIcon_ = addChildAt(createPrizeIcon(), hub + resPoint({0, 20}), kPrizeZOrder);
    prizeLabel_ = addChildAt(QVLabelSpriteFrame::create(prizeText(bonusNumber_), frameName("gold/")),
                             hub - resPoint({0, 115}), kPrizeZOrder);
    bringIn(prizeIcon_, 1.5f);
    bringIn(prizeLabel_, 1);
}

void RewardWheelLayer::showClaimBtn()
{
    claimButton_ =
        menu_->addChildAt(textButton(kBlueButtonSmall, "DailyMissionLayer_Claim", 56, [this] { claimItemAction(); }),
                          buttonPlace(-kButtonsApart));
    doubleButton_ =
        menu_->addChildAt(design_.createButton([this] { btnX2ItemAction(); }, true), buttonPlace(kButtonsApart));
    shareLabelSize({claimButton_, doubleButton_});
    WheelButton::showAction(claimButton_);
    // Comes after both buttons, because the readiness callback changes the look of one and fits
    // the labels of both.
    doubleVideo_ = addChild(RewardedVideoOffer::create({
        .completedEvent = design_.doubledEvent,
        .onReady = [this](bool ready) { checkRefreshViewx2(ready); },
        .onReward = [this] { rewardInterstitialAdsCompletedAction(); },
    }));
}

void RewardWheelLayer::hideClaimButtons()
{
    claimButton_->setVisible(false);
    doubleButton_->setVisible(false);
}

void RewardWheelLayer::claimItemAction()
{
    if (!acceptPress())
        return;
    prizeWillBeClaimed();
    payAndClose();
}

void RewardWheelLayer::btnX2ItemAction()
{
    if (acceptPress())
        doubleVideo_->start();
}

void RewardWheelLayer::checkRefreshViewx2(bool ready)
{
    doubleButton_->checkBtnState(ready ? kBtnVideo : kBtnLoading);
    // The new state can bring a new face with a label at its own size, so the two are matched
    // again.
    shareLabelSize({claimButton_, doubleButton_});
}

void RewardWheelLayer::rewardInterstitialAdsCompletedAction()
{
    // A reward that arrives once payment or doubling has begun must not double the prize again.
    if (stage_ != Stage::revealed)
        return;
    prizeWillBeDoubled();
    showDoubleAction();
}

void RewardWheelLayer::showDoubleAction()
{
    stage_ = Stage::doubling;
    isDoubled_ = true;
    playSoundEffect(kSoundEffectMoreGold);
    payWands();

    const auto showCount = [this](float count) { prizeLabel_->setString(prizeText(std::lround(count))); };
    // Counting takes 0.005 seconds for each unit won: a prize of 200 runs from +200 to +400 in one
    // second, then rests for half a second before the payment.
    prizeLabel_->runAction(sequence(scaleTo(0.2f, 1.8f),
                                    tween(bonusNumber_ * kSecondsPerCount, bonusNumber_, 2 * bonusNumber_, showCount),
                                    spawn(scaleTo(0.1f, 1), delay(kRest)), call([this] { payAndClose(); })));
}

void RewardWheelLayer::payAndClose()
{
    // Set before anything else, so that a further press or close during the flight cannot start a
    // second payment.
    stage_ = Stage::closing;
    const auto landed = [this] {
        if (postsGoldChange())
            notifications().post(kGoldDidChanged);
    };
    const auto leave = [this] {
        prizeIcon_->stopAllActions();
        prizeIcon_->setVisible(false);
        counter_->runAction(fadeOut(0.25f));
        // Calls the base directly, since this class's own dismiss ignores the closing stage.
        QVAlertLayer::dismiss();
    };
    // AwardItemFly runs while the sequence is being built, so the flight starts at once and its
    // returned duration delays the notification until the prize has landed.
    runAction(sequence(delay(AwardItemFly()), call(landed), delay(kRest), call(leave)));
}

float RewardWheelLayer::AwardItemFly()
{
    const int amount = isDoubled_ ? 2 * bonusNumber_ : bonusNumber_;
    prizeIcon_->setZOrder(20);
    counter_->setVisible(true);
    prizeLabel_->stopAllActions();
    prizeLabel_->runAction(fadeOut(0.25f));
    if (!getbIsGold())
        return counter_->showClaimMagicAction(amount, windowCenter(), prizeIcon_);
    // For coins the icon only marks where they start and fades away; for wands it stays visible
    // until the dialog leaves.
    prizeIcon_->stopAllActions();
    prizeIcon_->runAction(fadeOut(0.25f));
    return counter_->showClaimGoldAction(amount, windowCenter(), prizeIcon_, 0.5f, true);
}
