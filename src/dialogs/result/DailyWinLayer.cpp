#include "dialogs/result/DailyWinLayer.h"

#include "common_ui/AwardItem.h"
#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// Points a second.
constexpr float kLaunchSpeed = 1000;
constexpr float kFlightSpeed = 500;

/// Returns the seconds of the flight.
float flyInto(const GoldSprite& counter, Node& item)
{
    const Point target = item.getParent()->convertToNodeSpace(counter.getIconWorldPosition());
    const float seconds = item.getPosition().distanceTo(target) / kFlightSpeed;
    item.stopAllActions();
    item.runAction(sequence(spawn(scaleTo(seconds, 0.1f), jumpTo(seconds, target, 20)), hide()));
    return seconds;
}

}  // namespace

bool DailyWinLayer::init(int gold, int wands)
{
    if (!QVAlertLayer::init())
        return false;
    gold_ = gold;
    wands_ = wands;
    playSoundEffect(kSoundEffectBoxDrop);

    bgNode_->addChildAt(openingEffect(kGameAnimationBoxActivity, "active_red", "idle_red", 1.2f), boxPlace());
    coinCounter_ = bgNode_->addChild(GoldSprite::createInCorner(kGoldCoins), 1);
    wandCounter_ = bgNode_->addChild(GoldSprite::createInCorner(kGoldMagic), 1);
    claim_ = menu_->addChildAt(textButton(kGreenButtonMid, "DailyMissionLayer_Claim", 64, [this] { closeItemAction(); }),
                               visibleSize_.center() - resPoint({0, 420}));
    claim_->setVisible(false);

    runAction(sequence(delay(1.25f), call([this] { showAwardItem(); }), delay(0.55f),
                       call([this] { onOpenAnimationFinished(); })));
    return true;
}

Point DailyWinLayer::boxPlace() const
{
    return visibleSize_.center() - resPoint({0, 110});
}

void DailyWinLayer::showAwardItem()
{
    playSoundEffect(kSoundEffectBoxOpen);
    if (wands_ > 0)
        wandItem_ = launchItem(kAwardItemMagic, wands_, -140);
    coinItem_ = launchItem(kAwardItemGold, gold_, wandItem_ ? 140 : 0);
}

AwardItem* DailyWinLayer::launchItem(AwardItemType type, int amount, float offset)
{
    const Point path = resPoint({offset, 420});
    const float seconds = path.length() / kLaunchSpeed;
    AwardItem* item = bgNode_->addChildAt(AwardItem::create(type, amount), boxPlace(), 2);
    item->setScale(0.2f);
    item->runAction(sequence(spawn(sineOut(moveBy(seconds, path)), scaleTo(seconds, 1.4f)), scaleTo(0.25f, 0.9f),
                             scaleTo(0.25f, 1)));
    return item;
}

void DailyWinLayer::onOpenAnimationFinished()
{
    isOpening_ = false;
    claim_->setVisible(true);
    claim_->setOpacity(0);
    claim_->runAction(fadeIn(0.2f));
}

void DailyWinLayer::closeItemAction()
{
    if (isOpening_ || isPaid_)
        return;
    playSoundEffect(kSoundEffectButton);
    pay();
    awardItemFly();
}

void DailyWinLayer::pay()
{
    if (std::exchange(isPaid_, true))
        return;
    gameUser()->addGoldCoinsNum(gold_);
    gameUser()->addPropNumber(kPropMagicStick, wands_);
}

void DailyWinLayer::payAtOnce()
{
    pay();
    notifications().post(kGoldDidChanged);
}

void DailyWinLayer::awardItemFly()
{
    if (wandItem_)
        flyInto(*wandCounter_, *wandItem_);
    runAfter(flyInto(*coinCounter_, *coinItem_), [this] { awardItemFlyDone(); });
}

void DailyWinLayer::awardItemFlyDone()
{
    notifications().post(kGoldDidChanged);
    removeAndClear(coinItem_);
    removeAndClear(wandItem_);
    runAfter(0.25f, [this] { QVAlertLayer::dismiss(); });
}

void DailyWinLayer::dismiss()
{
    if (isOpening_)
        return;
    payAtOnce();
    QVAlertLayer::dismiss();
}
