/*
 * Carries out the moves of the game: a play buys a new piece, two pieces merge into the next
 * level, merges may bring bonus pieces, and some pieces can be claimed for gold or shells.
 * Whatever adds a piece first needs a cell, then calls addItem, and starts the piece's animation
 * only if addItem returned one. In a merge both halves leave the board's data before the result
 * enters it; the bubble copy and the bonus pieces come last and share the cells still free.
 */
#include "merge/panel/MergeLayer.h"

#include "merge/board/MergeBoard.h"
#include "merge/guide/GuideLayer.h"
#include "merge/panel/MergePlayItemSprite.h"
#include "merge/panel/MergeProgressNode.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"

namespace {

/// From the drop to the moment when the merged item shows.
constexpr float kMergeDelay = 0.08f;

}  // namespace

// Spawning

void MergeLayer::mergeItemAction()
{
    if (!isReady_ || isBusy_)
        return;
    closePopups();
    playSound(kSoundEffectTipsShow);
    if (data_->getMergePlayNum() <= 0)
        return showMergeNotEnoughLayer();
    const std::optional<MergeCell> cell = board_->getRandomMergeTileData();
    if (!cell)
        return showTipsFullSprite();

    gameUser()->setIsPlayingAdsForMerge(false);
    // The play is spent only now, after the tests for plays and for a free cell, so a refused
    // press costs nothing.
    data_->addMergePlayNum(-1);
    playItem_->checkRefreshView();
    createNewMergeItemSp(*cell);
}

void MergeLayer::createNewMergeItemSp(MergeCell cell)
{
    board_->stopAutoHints();
    playTopMagic();
    const MergeItemTypes type = data_->getRandomBaseItemTypes();
    if (MergeItemSprite* item = board_->addItem(cell, type, false, getTopStartPos(), MergeItemSprite::kFlyingZOrder))
        item->newItemAction(board_->getTilePos(cell));
    board_->startAutoHints();
}

void MergeLayer::playTopMagic()
{
    if (topAnimation_)
        topAnimation_->play("merge1", false, 1);
}

Point MergeLayer::getTopStartPos() const
{
    return {280, visibleSize_.height - 134};
}

// Merging

void MergeLayer::operationLawfulToMerge(MergeItemSprite* item, MergeItemSprite* target)
{
    // Type and place are taken while both pieces are still on the board. dropSelected has already
    // checked that the pair can merge.
    const MergeItemTypes type = item->checkCanMergeNextLevel(target);
    const Point place = board_->getTilePos(target->getCell());
    mergeToNewItemSprite(item, target, type);
    if (const MergeItemTypes copy = MergeGameData::checkBaseItemTypeForBubble(type); copy != kMergeItemNone)
        createSpecialItemSpForTile(place, copy, true);
    payBonusItems(place, type);
}

void MergeLayer::mergeToNewItemSprite(MergeItemSprite* item, MergeItemSprite* target, MergeItemTypes type)
{
    if (auto* guide = getChildByTag<GuideLayer>(GuideLayer::kTag))
        guide->guideLayerEndForMerge();
    for (MergeItemSprite* half : {item, target}) {
        half->mergeDismissAction(board_->getTilePos(target->getCell()));
        board_->removeMergeData(half->getCell());
    }
    // The target's cell has to be cleared by now, as the new piece takes it.
    createNewMergeItemSpForTile(target->getCell(), type);
}

void MergeLayer::createNewMergeItemSpForTile(MergeCell cell, MergeItemTypes type)
{
    // Read before addItem, because the test below looks for a rise: going from 4 to 5 is news, a
    // second 5 is not.
    const int highestBefore = data_->getHighItemTypes();
    const Point place = board_->getTilePos(cell);
    MergeItemSprite* item = board_->addItem(cell, type, false, place, MergeItemSprite::kRestingZOrder);
    if (!item)
        return;
    item->mergeAppearAction(kMergeDelay, [this, item] {
        if (item->isCollect() && !isDragging_ && !isDismissing_)
            showMaxTipNode(item);
    });
    const bool isNewLevel = data_->getHighItemTypes() > highestBefore;
    // The count goes up now, when the lambda is made, not when it runs, so merges in quick
    // succession keep their own notes.
    runAfter(kMergeDelay, [=, this, note = ++mergeCount_] {
        GameSound::sharedGameSound()->playSuitCollectSoundEffect(note);
        board_->showMergeEffect(place, type);
        if (isNewLevel)
            announceNewLevel(type);
    });
}

void MergeLayer::announceNewLevel(MergeItemTypes type)
{
    progress_->checkAdjustScrollLayerPos(type);
    if (!isExistOtherLayer())
        return showMergeNewItemLayer(type);
    // No announcement will fly the item to the strip.
    progress_->showNewProgressIconSp(type);
    progress_->startUpdateProgress();
}

void MergeLayer::payBonusItems(Point from, MergeItemTypes merged)
{
    const int earned = MergeGameData::checkSpeicalBonusNumForTypes(merged);
    if (earned == 0)
        return;
    // Those that find no tile wait for a later merge.
    data_->addRemaindBonusNum(earned);
    // With 1 piece left over, 2 earned and 2 free tiles, the stored count goes to 3, two pieces
    // are laid and 1 stays stored. Only the count is kept, so a late piece gets the type that the
    // present merge gives.
    for (int owed = data_->getRemaindBonusNum(); owed > 0 && !data_->isCheckTilesFull(); --owed) {
        data_->addRemaindBonusNum(-1);
        createSpecialItemSpForTile(from, MergeGameData::checkSpecialItemTypeForTypes(merged), false);
    }
}

void MergeLayer::createSpecialItemSpForTile(Point from, MergeItemTypes type, bool isBubble)
{
    const std::optional<MergeCell> cell = board_->getRandomMergeTileData();
    // The piece is dropped silently here, so payBonusItems tests for room before each call.
    if (!cell)
        return;
    if (MergeItemSprite* item = board_->addItem(*cell, type, isBubble, from, MergeItemSprite::kFlyingZOrder))
        item->moveToOthersTilesForSpecial(board_->getTilePos(*cell));
}

// Claiming

bool MergeLayer::claim(MergeItemSprite* item)
{
    const int amount = MergeGameData::getForceClaimBonusItems(item->getMergeItemType());
    // A piece that has already left the board is not paid again. Nothing has changed when this
    // returns false.
    if (amount < 1 || board_->getItem(item->getCell()) != item)
        return false;
    const Point place = board_->getTilePos(item->getCell());
    if (item->isShell()) {
        item->forceClaimDismissAction();
        bonusShellAction(amount, panel_->convertToWorldSpace(place) + Point{10, 0});
    } else {
        item->mergeDismissAction(place);
        showClaimGoldAction(amount, panel_->convertToWorldSpace(place));
    }
    board_->hiddenSelectedAnimation();
    board_->removeMergeData(item->getCell());
    hiddenMaxTipNode();
    return true;
}
