/*
 * Plays a reward box that bursts open and hands over coins and, if there are some, wands. The
 * sequence in init() launches the items after 1.25 s and frees the claim button 0.55 s later; a
 * claim pays first, then flies the items to the corner counters and closes. The claim, dismiss()
 * and payAtOnce() all pay through pay(), whose isPaid_ guard lets them meet in any order without
 * paying twice.
 */
#include "dialogs/result/DailyWinLayer.h"

#include "common_ui/AwardItem.h"
#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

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
    claim_ =
        menu_->addChildAt(textButton(kGreenButtonMid, "DailyMissionLayer_Claim", 64, [this] { closeItemAction(); }),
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
    // The wands go first because the coins take their place from wandItem_: with wands the two
    // stand at -140 and 140, without them the coins rise straight up at 0.
    if (wands_ > 0)
        wandItem_ = launchItem(kAwardItemMagic, wands_, -140);
    coinItem_ = launchItem(kAwardItemGold, gold_, wandItem_ ? 140 : 0);
}

AwardItem* DailyWinLayer::launchItem(AwardItemType type, int amount, float offset)
{
    AwardItem* item = bgNode_->addChildAt(AwardItem::create(type, amount), boxPlace(), 2);
    item->riseTo(boxPlace() + resPoint({offset, 420}));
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
    // isPaid_ also turns away a second press while the items are still in flight.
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
        wandItem_->flyInto(*wandCounter_);
    // The coins are launched whatever the amounts, so their flight is the one that times the end.
    runAfter(coinItem_->flyInto(*coinCounter_), [this] { awardItemFlyDone(); });
}

void DailyWinLayer::awardItemFlyDone()
{
    // pay() posts nothing itself, so after a claim the listeners hear of the new balance only once
    // the items have landed.
    notifications().post(kGoldDidChanged);
    removeAndClear(coinItem_);
    removeAndClear(wandItem_);
    // The base version is called because the override would post the notification a second time.
    runAfter(0.25f, [this] { QVAlertLayer::dismiss(); });
}

void DailyWinLayer::dismiss()
{
    if (isOpening_)
        return;
    payAtOnce();
    QVAlertLayer::dismiss();
}
