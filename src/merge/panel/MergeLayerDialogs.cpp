/*
 * Connects the merge panel with the dialogs and guides shown over it. A dialog goes up through
 * showDialog with the panel as its delegate, which tells by the dialog's type and the saved game
 * what its closing brings: bonus plays, the big prize, or the end of the panel. For guides,
 * doNextAction asks dueGuide; a guide locks the buttons and, once ended, leads back to
 * doNextAction, until none is due and the panel is ready. While a reward is on its way, isBusy_
 * holds off dismiss.
 */
#include "merge/panel/MergeLayer.h"

#include "common_ui/Effects.h"
#include "merge/board/MergeBoard.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/dialogs/MergeNotEnoughLayer.h"
#include "merge/guide/GuideLayer.h"
#include "merge/panel/MergePlayItemSprite.h"
#include "merge/panel/MergeProgressNode.h"
#include "merge/pieces/MergeBonusNode.h"
#include "model/GameConfig.h"
#include "profile/DataSource.h"

namespace {

constexpr float kPauseBetweenGuides = 0.6f;

}  // namespace

// Dialogs

void MergeLayer::showDialog(QVAlertLayer* dialog)
{
    cancelSelection();
    closePopups();
    gameUser()->setIsPlayingAdsForMerge(true);
    dialog->setDelegate(this);
    dialog->showInNode(this);
}

void MergeLayer::showMergeNotEnoughLayer()
{
    if (!isExistOtherLayer())
        showDialog(MergeNotEnoughLayer::create());
}

void MergeLayer::showMergeNewItemLayer(MergeItemTypes type)
{
    MergeNewItemLayer* dialog = MergeNewItemLayer::create(type);
    showDialog(dialog);
    // The dialog has paid for them already. Were they saved even once more, they would be paid again.
    if (dialog->getMergeNewItemLayerType() != kMergeNewItemLayerNewItem)
        board_->removePaidItems();
}

void MergeLayer::alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float)
{
    if (dynamic_cast<MergeNewItemLayer*>(dialog))
        progress_->showNewProgressIconSp(code);
    else if (code == MergeNotEnoughLayer::kPlayCardGame && delegate_)
        delegate_->mergeLayerDelegatePlayCardGame();
}

Point MergeLayer::alertLayerDelegateGetTargetPos(QVAlertLayer* dialog, int code, float)
{
    // More than a query: asking for a spot on the strip also starts the strip's update. Other
    // dialogs aim at the play button.
    if (!dynamic_cast<MergeNewItemLayer*>(dialog))
        return playItem_->getWorldPosition();
    progress_->startUpdateProgress();
    return progress_->getProgressItemPos(code);
}

void MergeLayer::alertLayerDelegateDidDismiss(QVAlertLayer* dialog)
{
    if (const auto* offer = dynamic_cast<MergeNotEnoughLayer*>(dialog)) {
        if (offer->getBonusNum() > 0)
            startVideoBonusMagicAction(offer->getBonusNum());
        resumeBubblesSoon();
    } else if (data_->getHighItemTypes() >= kMergeItemBase10) {
        awardBigPrize();
        resumeBubblesSoon();
    } else if (data_->getAllMergeItemsDic().empty()) {
        // The announcement found that the time was up, and ended the game.
        close();
    }
}

void MergeLayer::resumeBubblesSoon()
{
    runAfter(0.4f, [this] {
        // Asked after the wait, since another dialog or a video may have started meanwhile; the
        // flag then stays up.
        if (!isExistOtherLayer() && !isBubbleVideoUnderWay())
            gameUser()->setIsPlayingAdsForMerge(false);
    });
}

void MergeLayer::awardBigPrize()
{
    layerIsLock();
    isBusy_ = true;
    // Noted at once, not after the wait: closing the panel in between stops the timer but does not
    // undo the claim.
    data_->setDidClaimBigPrize(true);
    gameUser()->checkMergeGameAvaiable();
    runAfter(0.3f, [this] {
        // Falls before the call, or a dismiss from the delegate would be turned away.
        isBusy_ = false;
        if (delegate_)
            delegate_->mergeLayerDelegateFishPrize(this, 0, {});
    });
}

void MergeLayer::startVideoBonusMagicAction(int plays)
{
    constexpr float kWait = 0.2f;
    constexpr float kPopSeconds = 0.4f;
    layerIsLock();
    isBusy_ = true;
    addChild(ColorLayer::create(kTransparent), 9)
        ->runAction(sequence(delay(kWait), fadeTo(0.2f, 190), delay(0.2f), fadeOut(0.3f), removeSelf()));

    const Point button = playItem_->getWorldPosition();
    // Runs when the bonus lands, 1.1 seconds in: 0.2 of waiting, 0.4 for the pop and 0.5 for the
    // jump. It holds a copy of button, as the local is gone by then.
    const auto land = [this, button] {
        addChildAt(rewardFlash(1.5f), button, 2);
        isBusy_ = false;
        playItem_->checkRefreshView();
        layerIsUnlock();
    };
    auto* bonus = addChildAt(MergeBonusNode::create(kMergeBonusMergeMagic, plays), panel_->getPosition(), 10);
    bonus->setScale(0);
    bonus->showLightAnimation(kWait);
    bonus->runAction(sequence(delay(kWait + kPopSeconds), jumpTo(0.5f, button, 200), call(land), removeSelf()));
}

// Guides

GuideID MergeLayer::dueGuide() const
{
    // Once the highest item is past kMergeItemBase1, no guide comes up, finished or not.
    if (data_->getHighItemTypes() > kMergeItemBase1)
        return kGuideNone;
    if (!gameUser()->getDidGuidOfId(kGuideMergeTopProgress))
        return kGuideMergeTopProgress;
    // Only a merge ends the second guide, so without a pair it would never end.
    const MergeItemSprite* left = board_->getItem(kGuidedLeftCell);
    const MergeItemSprite* right = board_->getItem(kGuidedRightCell);
    const bool hasPair = left && right && left->checkCanMergeNextLevel(right) != kMergeItemNone;
    return hasPair && !gameUser()->getDidGuidOfId(kGuideMergePlay) ? kGuideMergePlay : kGuideNone;
}

void MergeLayer::doNextAction()
{
    if (GuideData* guide = GuideData::create(GameConfig::sharedGameConfig()->getGuideConfig(dueGuide())))
        return showGuideLayer(guide);
    layerIsUnlock();
    isReady_ = true;
}

void MergeLayer::showGuideLayer(GuideData* guide)
{
    isGuidedMerge_ = guide->getGuideID() == kGuideMergePlay;
    layerIsLock();
    // layerIsLock shut the board too. The merge guide's touches come back to this panel's own
    // handlers, so the board opens again while the buttons stay off.
    tileIsLock_ = !isGuidedMerge_;
    gameUser()->setIsPlayingAdsForMerge(true);

    // The panel may still be settling: the guide points at where things will rest.
    const Point inPanel = isGuidedMerge_ ? board_->getTilePos(kGuidedLeftCell) : progress_->getPosition();
    // The panel is anchored at its centre, so taking off half its size gives its corner. With the
    // panel at (320, 500) and 600 by 900 in size, the corner is (20, 50), and a tile at (180, 400)
    // inside it lies at (200, 450).
    GuideLayer* overlay = GuideLayer::create(guide, panel_->getPosition() - visibleSize_.center() + inPanel);
    overlay->setDelegate(this);
    overlay->setPlayBtnTargetNode(playItem_);
    overlay->showInNode(this);
}

void MergeLayer::guideLayerDidPressItem(GuideLayerItem, MergeCell cell)
{
    createNewMergeItemSp(cell);
}

void MergeLayer::guideLayerDidEndGuide(GuideLayerItem item)
{
    isGuidedMerge_ = false;
    // By now the guide's two presses have asked for an item on each guided tile, so after the
    // pause dueGuide can find the pair that the second guide needs.
    if (item == kGuideLayerItemTopProgress)
        runAfter(kPauseBetweenGuides, [this] { doNextAction(); });
    else
        doNextAction();
}
