/*
 * Turns a touch into a tap or a drag of one piece. onTouchBegan picks the piece up, onTouchMoved
 * drags it once the finger has gone far enough, and onTouchEnded either treats it as tapped or
 * drops it to merge, move, swap or go back. selected_, isDragging_, isRetouch_ and lightTarget_
 * carry the state between these calls, and clearSelection resets them together. While
 * isGuidedMerge_ holds, pieces are picked up from the two guided cells alone, and a drop on the
 * board lands on one of them.
 */
#include "merge/panel/MergeLayer.h"

#include "merge/board/MergeBoard.h"
#include "profile/DataSource.h"

namespace {

/// A finger that stays nearer than this to where it came down is tapping.
constexpr float kDragDistance = 10;

bool isGuided(MergeCell cell)
{
    return cell == kGuidedLeftCell || cell == kGuidedRightCell;
}

}  // namespace

bool MergeLayer::onTouchBegan(const Touch& touch)
{
    // With the panel locked or a piece already in hand, a touch does no more than close popups.
    if (tileIsLock_ || selected_) {
        closePopups();
        return true;
    }
    board_->stopAutoHints();
    const Point point = panel_->convertToNodeSpace(touch.location);
    if (board_->contains(point))
        gameUser()->setIsPlayingAdsForMerge(false);

    MergeItemSprite* item = board_->getItemUnder(point);
    if (item && (!isGuidedMerge_ || isGuided(item->getCell()))) {
        pickUp(item);
        return true;
    }
    if (bubbleOffer_ && !bubbleOffer_->getBoundingBox().contains(point))
        hiddenBubbleVideoSprite();
    // A touch on the tip itself must not close it before its button can answer.
    if (maxTip_ && !maxTip_->getBoundingBox().contains(point))
        hiddenMaxTipNode();
    return true;
}

void MergeLayer::pickUp(MergeItemSprite* item)
{
    selected_ = item;
    if (!item->getIsBubble())
        hiddenBubbleVideoSprite();
    if (!item->isCollect())
        hiddenMaxTipNode();
    item->showSelectedSprite(board_->getTilePos(item->getCell()));
    // Has to be read before showSelectedAnimation marks this cell, or a first touch would look
    // like a second one.
    isRetouch_ = board_->isMarked(item->getCell());
    if (!isRetouch_)
        board_->showSelectedAnimation(item->getCell(), 0);
}

void MergeLayer::onTouchMoved(const Touch& touch)
{
    // Down at x 100, a move to 106 does nothing, 112 moves the piece by 12, and 115 by 3 more.
    if (!selected_ || touch.location.distanceTo(touch.startLocation) < kDragDistance)
        return;
    // The first step also covers the way that the finger went unnoticed, so the piece does not trail behind it.
    const Point step = touch.location - (isDragging_ ? touch.previousLocation : touch.startLocation);
    if (!std::exchange(isDragging_, true)) {
        closePopups();
        board_->hiddenSelectedAnimation();
    }
    selected_->setZOrder(MergeItemSprite::kFlyingZOrder);
    selected_->setPosition(isGuidedMerge_ ? panel_->convertToNodeSpace(touch.location)
                                          : selected_->getPosition() + step);
    checkDisplayLightSprite();
}

void MergeLayer::onTouchEnded(const Touch&)
{
    board_->startAutoHints();
    // Reads the drag and retouch flags, so clearSelection must come after it.
    checkOperationLawful();
    clearSelection();
}

void MergeLayer::checkOperationLawful()
{
    if (selected_)
        isDragging_ ? dropSelected() : tapSelected();
}

void MergeLayer::tapSelected()
{
    // The guide waits for a merge, and needs both of its pieces for that.
    if (!isGuidedMerge_) {
        // A second tap claims a piece that is worth something. Otherwise claim returns false and
        // the tap goes on to the popups, each of which tests for its own kind of piece.
        if (isRetouch_ && claim(selected_))
            return;
        showBubbleVideoSprite(selected_);
        showMaxTipNode(selected_);
    }
    selected_->cancleSelectedForTouch();
}

std::optional<MergeCell> MergeLayer::dropCell() const
{
    const std::optional<MergeCell> cell = board_->getPosGussForTouched(selected_->getPosition());
    if (!cell || !isGuidedMerge_)
        return cell;
    // Up to the left cell's column a guided drop counts as left, anything further right as right.
    return cell->x <= kGuidedLeftCell.x ? kGuidedLeftCell : kGuidedRightCell;
}

void MergeLayer::dropSelected()
{
    // For a drop off the board the piece's own cell stands in, so it goes back there unless a lit
    // piece takes it.
    const MergeCell cell = dropCell().value_or(selected_->getCell());
    MergeItemSprite* other = board_->getItem(cell);
    const bool isTwin = other && other != selected_ && selected_->checkCanMergeNextLevel(other) != kMergeItemNone;

    // A lit piece wins over a move or a swap, even when the drop cell is another.
    if (MergeItemSprite* twin = isTwin ? other : checkDisplayLightToMerge()) {
        board_->showSelectedAnimation(twin->getCell(), 0.1f);
        return operationLawfulToMerge(selected_, twin);
    }
    if (!other)
        board_->moveToOthersNullTiles(selected_, cell);
    else if (other == selected_)
        selected_->cancleSelectedForMove(board_->getTilePos(cell));
    else
        board_->mergeItemsSwitchPos(selected_, other);
    board_->showSelectedAnimation(cell, other ? 0.1f : 0.03f);
}

void MergeLayer::cancelSelection()
{
    if (selected_)
        selected_->cancleSelectedForMove(board_->getTilePos(selected_->getCell()));
    clearSelection();
}

void MergeLayer::clearSelection()
{
    resetDisplayLightSprite();
    selected_ = nullptr;
    isDragging_ = false;
    isRetouch_ = false;
}

// The merge light

void MergeLayer::checkDisplayLightSprite()
{
    MergeItemSprite* under = board_->getItemUnder(selected_->getPosition());
    const bool isAlike = under && under != selected_ && under->getMergeItemType() == selected_->getMergeItemType() &&
                         !under->getIsBubble() && !selected_->getIsBubble();
    if (!isAlike) {
        // Only the glow goes out. lightTarget_ stays set, so a drop can still merge with it as
        // long as checkDisplayLightToMerge accepts it.
        if (lightTarget_)
            lightTarget_->hiddenWillMergeLightAnimation();
        return;
    }
    if (lightTarget_ != under)
        resetDisplayLightSprite();
    lightTarget_ = under;
    under->showWillMergeLightAnimation();
}

MergeItemSprite* MergeLayer::checkDisplayLightToMerge() const
{
    const bool merges = lightTarget_ && lightTarget_->checkIsVaildMergeForLight(selected_->getMergeItemData()) &&
                        selected_->checkCanMergeNextLevel(lightTarget_) != kMergeItemNone;
    return merges ? board_->getItem(lightTarget_->getCell()) : nullptr;
}

void MergeLayer::resetDisplayLightSprite()
{
    if (const RefPtr<MergeItemSprite> target = std::exchange(lightTarget_, nullptr)) {
        target->hiddenWillMergeLightAnimation();
        target->resetDisplayLightVaildTime();
    }
}
