/*
 * Keeps the pieces shown on a grid in step with the saved items. The map items_, keyed by tile
 * index, says which tiles are taken; adding, moving and removing change it and the saved data in
 * the same call. getTilePos turns a cell into a point, and getPosGussForTouched goes the other way
 * for touches. The idle hint is a tagged timer whose search nudges the first twins it meets, and
 * which is set again when two or more pieces hold no twins.
 */
#include "merge/board/MergeBoard.h"

#include "common_ui/Effects.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

/// Five steps span all of the picture but its rim.
constexpr float kStepPerWidth = 0.188425f;
constexpr float kMiddleTile = (kMergeBoardSide - 1) / 2.0f;

constexpr int kMarkerZOrder = 5;
constexpr int kHintTag = 10;
constexpr float kHintDelay = 3;

constexpr MergeCell cellOf(int tileIndex)
{
    return {tileIndex % kMergeBoardSide, tileIndex / kMergeBoardSide};
}

/// 1 to 5: a grade for every two steps along a chain.
int burstGrade(MergeItemTypes type)
{
    constexpr int kChainSpacing = kMergeItemGold0;
    // Places 0 and 1 of a chain give 1, places 6 and 7 give 4, and from 8 on the grade stays at 5.
    return std::clamp(type % kChainSpacing / 2 + 1, 1, 5);
}

}  // namespace

bool MergeBoard::init(MergeGameData* data, Point center, MergeItemDelegate* delegate)
{
    data_ = data;
    delegate_ = delegate;
    box_ = addChildAt(Sprite::createWithFrame("MergeLayer/tileBg.png"), center, -1)->getBoundingBox();
    step_ = box_.size.width * kStepPerWidth;
    showAllTileSprite();
    return true;
}

void MergeBoard::showAllTileSprite()
{
    for (const auto& [index, item] : data_->getAllMergeItemsDic())
        addPiece(item, getTilePos(cellOf(index)), MergeItemSprite::kRestingZOrder);
}

// Geometry

Point MergeBoard::getTilePos(MergeCell cell) const
{
    // Rows count downwards while y grows upwards, hence the opposite signs. With a side of 5, cell
    // {0, 0} lies two steps left of the centre and two above it.
    return box_.center() + Point{cell.x - kMiddleTile, kMiddleTile - cell.y} * step_;
}

std::optional<MergeCell> MergeBoard::getPosGussForTouched(Point point) const
{
    if (!contains(point) || step_ <= 0)
        return {};
    // The grid's top left corner. The column below is floored so that a touch left of it stays off
    // the grid: with a step of 100, 30 points left is -0.3, which becomes -1 and not 0.
    const Point corner = getTilePos({0, 0}) + Point{-step_, step_} / 2;
    // The rim above the grid still counts as its top row.
    const MergeCell cell{static_cast<int>(std::floor((point.x - corner.x) / step_)),
                         static_cast<int>(std::abs(point.y - corner.y) / step_)};
    return MergeTileData::isOnBoard(cell.x, cell.y) ? std::optional(cell) : std::nullopt;
}

// Pieces

MergeItemSprite* MergeBoard::getMergeItemSpriteForKey(int tileIndex) const
{
    const auto found = items_.find(tileIndex);
    return found == items_.end() ? nullptr : found->second.get();
}

MergeItemSprite* MergeBoard::getItemUnder(Point point) const
{
    const std::optional<MergeCell> cell = getPosGussForTouched(point);
    return cell ? getItem(*cell) : nullptr;
}

std::optional<MergeCell> MergeBoard::getRandomMergeTileData() const
{
    std::vector<MergeCell> free;
    for (int index = 0; index < kMergeTileCount; ++index) {
        if (!items_.contains(index))
            free.push_back(cellOf(index));
    }
    if (free.empty())
        return {};
    return free[QVRandomHelper::randomInt(static_cast<int>(free.size()))];
}

MergeItemSprite* MergeBoard::addItem(MergeCell cell, MergeItemTypes type, bool isBubble, Point from, int zOrder)
{
    MergeItemData* item = data_->addMergeItemData(cell.x, cell.y, type, isBubble);
    return item ? addPiece(item, from, zOrder) : nullptr;
}

MergeItemSprite* MergeBoard::addPiece(MergeItemData* item, Point place, int zOrder)
{
    MergeItemSprite* piece = addChildAt(MergeItemSprite::create(item), place, zOrder);
    piece->setDelegate(delegate_);
    addMergeItemDic(piece);
    return piece;
}

void MergeBoard::removeMergeData(MergeCell cell)
{
    // Only the map's reference is dropped here; as a child of the board the piece lives on.
    items_.erase(cell.index());
    data_->removeMergeItemData(cell.index());
}

void MergeBoard::putOn(MergeItemSprite* item, MergeCell cell, float seconds)
{
    MergeItemData* saved = item->getMergeItemData();
    // The cell changes before the filing, since the piece is filed under the index it then has.
    // The old entry is left to the caller.
    saved->setPosX(cell.x);
    saved->setPosY(cell.y);
    data_->addMergeItemData(saved);
    addMergeItemDic(item);
    item->moveToOthersNullTiles(getTilePos(cell), seconds);
}

void MergeBoard::moveToOthersNullTiles(MergeItemSprite* item, MergeCell cell)
{
    // Has to come first: after putOn, getCell would name the new tile.
    removeMergeData(item->getCell());
    putOn(item, cell, 0.1f);
}

void MergeBoard::mergeItemsSwitchPos(MergeItemSprite* first, MergeItemSprite* second)
{
    const MergeCell from = first->getCell();
    // Each call overwrites the other's entry, so neither tile is freed: with the pieces on 3 and
    // 7, the first is filed under 7, then the second under 3.
    putOn(first, second->getCell(), 0.15f);
    putOn(second, from, 0.15f);
}

void MergeBoard::removePaidItems()
{
    // Walks a copy, because removeMergeData erases from items_; the copy also keeps each piece
    // alive until removeFromParent is done.
    for (const auto& [index, item] : std::map(items_)) {
        if (item->isGold() || item->isShell() || !data_->getMergeItemData(index)) {
            removeMergeData(item->getCell());
            item->removeFromParent();
        }
    }
}

// The marker

void MergeBoard::showSelectedAnimation(MergeCell cell, float wait)
{
    if (!marker_)
        marker_ = addChild(createEffect(kMapAnimationMergeSelected), kMarkerZOrder);
    if (!marker_)
        return;
    marker_->setPosition(getTilePos(cell));
    marker_->setVisible(true);
    marker_->play("xz_null", true);
    // Ends the wait of an earlier selection, which would otherwise start the animation too soon on
    // this tile.
    marker_->stopAllActions();
    marker_->runAfter(wait, [this] {
        marker_->play("xz_play");
        marker_->queue("xz_loop", true);
    });
}

void MergeBoard::hiddenSelectedAnimation()
{
    if (marker_)
        marker_->setVisible(false);
}

bool MergeBoard::isMarked(MergeCell cell) const
{
    // Exact comparison works, as the marker was placed with the same getTilePos.
    return marker_ && marker_->isVisible() && marker_->getPosition() == getTilePos(cell);
}

// The idle hint

void MergeBoard::startAutoHints()
{
    stopActionsByTag(kHintTag);
    runAfter(
        kHintDelay, [this] { checkTipsForMerge(); }, kHintTag);
}

void MergeBoard::stopAutoHints()
{
    stopActionsByTag(kHintTag);
    for (const auto& [index, item] : items_)
        item->stopMoveTipsAction();
}

void MergeBoard::checkTipsForMerge()
{
    if (items_.size() < 2)
        return;
    for (const auto& [index, item] : items_) {
        for (const auto& [twinIndex, twin] : items_) {
            if (!item->getMergeItemData()->checkNormalSame(twin->getMergeItemData()))
                continue;
            const Point way = getTilePos(twin->getCell()) - getTilePos(item->getCell());
            item->moveTipsAction(way);
            twin->moveTipsAction(-way);
            return;
        }
    }
    startAutoHints();
}

void MergeBoard::showMergeEffect(Point place, MergeItemTypes type)
{
    addChildAt(passingEffect(kMapAnimationMergeLight, format("finger_fx_lv%d", burstGrade(type))), place,
               MergeItemSprite::kRestingZOrder);
}
