/*
 * Opens and closes the small popups over the merge panel, and fades the gold and shell counters in
 * and out around a payout. The pointers to the bubble offer, the tip and the prize note also tell
 * whether each is open: hiding swaps the pointer for null before the node shrinks away, so a new
 * one can open at once. The counters are made at first use and then kept. A payout shows its
 * counter first and hides it after the time that the counter's claim animation returns.
 */
#include "merge/panel/MergeLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/GoldSprite.h"
#include "merge/board/MergeBoard.h"
#include "merge/pieces/ShrinkAway.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kPopupZOrder = 5;
constexpr int kCounterZOrder = 100;
constexpr int kCounterFadeTag = 1;
constexpr float kCounterFade = 0.15f;
constexpr Color kTipInk{45, 90, 135};

// Grows from 0.3 to 1.04, dips to 0.98 and settles at full size, 0.25 seconds in all.
void springOpen(Node* popup)
{
    popup->setScale(0.3f);
    popup->setOpacity(76);
    popup->runAction(
        sequence(sineIn(spawn(scaleTo(0.15f, 1.04f), fadeIn(0.15f))), scaleTo(0.05f, 0.98f), scaleTo(0.05f, 1)));
    playSound(kSoundEffectTipsShow);
}

GoldSprite* hiddenCounter(GoldType type)
{
    GoldSprite* counter = GoldSprite::createInCorner(type);
    counter->setOpacity(0);
    return counter;
}

void fadeCounterIn(GoldSprite* counter)
{
    // A fade-out from an earlier payout may still be waiting under the same tag. Without the stop
    // it would hide the counter in the middle of this one.
    counter->stopActionsByTag(kCounterFadeTag);
    counter->runAction(sequence(show(), fadeIn(kCounterFade)), kCounterFadeTag);
}

void fadeCounterOut(GoldSprite* counter, float wait)
{
    counter->runAction(sequence(delay(wait), fadeOut(kCounterFade), hide()), kCounterFadeTag);
}

}  // namespace

void MergeLayer::closePopups()
{
    hiddenBubbleVideoSprite();
    hiddenMaxTipNode();
}

void MergeLayer::showOver(Node* popup, const MergeItemSprite* over)
{
    // With this anchor the popup stands on its point and grows upwards from there.
    popup->setAnchorPoint(kAnchorBottom);
    panel_->addChildAt(popup, board_->getTilePos(over->getCell()) + resPoint({0, 42}), kPopupZOrder);
    springOpen(popup);
}

// The offer to open a bubble

void MergeLayer::showBubbleVideoSprite(MergeItemSprite* item)
{
    if (bubbleOffer_ && bubbleOffer_->getMergeItemIndex() == item->getItemIndex())
        return;
    // Closing is refused while a video is under way. The old offer then stays, which is why
    // bubbleOffer_ is tested again below.
    hiddenBubbleVideoSprite();
    if (bubbleOffer_ || !item->getIsBubble())
        return;
    bubbleOffer_ = MergeBubbleVideoSp::create(item, this);
    showOver(bubbleOffer_, item);
}

void MergeLayer::hiddenBubbleVideoSprite()
{
    // Only the offer can pay for its video, and unlock the panel afterwards.
    if (!bubbleOffer_ || isBubbleVideoUnderWay())
        return;
    bubbleOffer_->isLock();
    shrinkAway(std::exchange(bubbleOffer_, nullptr));
}

void MergeLayer::mergeBubbleVideoDelegate_DidWatchVideo(int tileIndex)
{
    hiddenBubbleVideoSprite();
    layerIsUnlock();
    // The piece is looked up again by its index and may be gone; the panel is unlocked either way.
    if (MergeItemSprite* item = board_->getMergeItemSpriteForKey(tileIndex))
        item->hiddenBubbleSpriteForTime(false);
    gameUser()->setIsPlayingAdsForMerge(false);
}

void MergeLayer::mergeItemDelegate_TimeOut(int tileIndex)
{
    if (bubbleOffer_ && bubbleOffer_->getMergeItemIndex() == tileIndex)
        hiddenBubbleVideoSprite();
}

// The tip over the top gold or gem

void MergeLayer::showMaxTipNode(MergeItemSprite* item)
{
    // Comes before the isCollect test, so that choosing an ordinary piece closes an open tip, and
    // before tipItem_ is set, because it clears that.
    hiddenMaxTipNode();
    if (!item->isCollect())
        return;
    tipItem_ = item;
    maxTip_ = Sprite::createWithFrame("MergeLayer/MaxTextBg.png");
    const Size size = maxTip_->getContentSize();
    maxTip_->addChildAt(boldLabel("Merge_Des_MaxLevel", 32, 220, kTipInk), size.at({0.5f, 0.8f}));
    MenuItem* button = textButton("MergeLayer/maxLvBtn.png", "Merge_Btn_MaxLevel", 35, [this] { maxTipItemAction(); });
    maxTip_->addChild(Menu::create())->addChildAt(button, size.at({0.5f, 0.41f}));
    showOver(maxTip_, item);
}

void MergeLayer::hiddenMaxTipNode()
{
    shrinkAway(std::exchange(maxTip_, nullptr));
    // A press that still reaches the shrinking tip's button then finds no piece to claim.
    tipItem_ = nullptr;
}

void MergeLayer::maxTipItemAction()
{
    // A claim clears tipItem_ through hiddenMaxTipNode, so a reference held here keeps the piece
    // alive to the end. The selection is dropped first, so that selected_ does not go on pointing
    // at a claimed piece.
    if (const RefPtr<MergeItemSprite> item = tipItem_) {
        cancelSelection();
        claim(item);
    }
}

// Notes

void MergeLayer::showToast(const std::string& key)
{
    hiddenTipsFullSprite();
    toast_ =
        addChildAt(Sprite::createWithFrame("MergeLayer/TextTipsBG.png"), panel_->convertToWorldSpace(belowTop(550)), 1);
    toast_->addChildAt(boldLabel(key, 45, 600), toast_->getContentCenter());
    toast_->setOpacity(100);
    toast_->setScale(0.5f);
    // Lasts 0.8 seconds and rises 40 in all. It ends hidden, not removed, so toast_ still points
    // at the node.
    toast_->runAction(sequence(spawn(fadeIn(0.1f), scaleTo(0.1f, 1), moveBy(0.1f, {0, 20})), moveBy(0.5f, {0, 20}),
                               spawn(fadeOut(0.2f), scaleTo(0.2f, 0)), hide()));
}

void MergeLayer::topPrizeItemAction()
{
    if (!isBusy_)
        prizeTip_ ? hiddenTipsPrizeSprite() : showTipsPrizeSprite();
}

void MergeLayer::showTipsPrizeSprite()
{
    prizeTip_ = panel_->addChildAt(Sprite::createWithFrame("MergeLayer/tipsBg.png"), belowTop(240), kPopupZOrder);
    Node* note = rowOf(
        {Sprite::createWithFrame("MergeLayer/tipsIcon2.png"), paragraph("Merge_PreviewDes", 35, {400, 100}, kTipInk)},
        8);
    prizeTip_->addChildAt(note, prizeTip_->getContentCenter());
    springOpen(prizeTip_);
    prizeTip_->runAfter(3, [this] { hiddenTipsPrizeSprite(); });
}

void MergeLayer::hiddenTipsPrizeSprite()
{
    shrinkAway(std::exchange(prizeTip_, nullptr));
}

// The counters

void MergeLayer::showGoldSprite()
{
    if (!goldSprite_)
        goldSprite_ = addChild(hiddenCounter(kGoldCoins), kCounterZOrder);
    fadeCounterIn(goldSprite_);
}

void MergeLayer::showShellSprite()
{
    if (!shellSprite_)
        shellSprite_ = addChild(hiddenCounter(kGoldMagic), kCounterZOrder);
    fadeCounterIn(shellSprite_);
}

// Needs an earlier showGoldSprite, since the counter is made there.
void MergeLayer::hiddenGoldSprite(float wait)
{
    fadeCounterOut(goldSprite_, wait);
}

void MergeLayer::hiddenShellSprite(float wait)
{
    fadeCounterOut(shellSprite_, wait);
}

void MergeLayer::showClaimGoldAction(int coins, Point from)
{
    showGoldSprite();
    hiddenGoldSprite(goldSprite_->showClaimGoldAction(coins, from));
}

void MergeLayer::bonusShellAction(int wands, Point from)
{
    showShellSprite();
    hiddenShellSprite(shellSprite_->showClaimMagicAction(wands, from));
}
