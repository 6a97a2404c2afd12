#pragma once

#include "merge/pieces/MergeItemSprite.h"
#include "profile/features/merge/MergeGameData.h"

#include <map>

/// The grid and the pieces on it. Every operation changes the saved board and the shown one together.
/// The node stands at its parent's origin, so the two share their coordinates.
class MergeBoard : public Node {
public:
    /// Shows the saved board around `center`. The delegate becomes that of every piece.
    static MergeBoard* create(MergeGameData* data, Point center, MergeItemDelegate* delegate)
    {
        return make<MergeBoard>(data, center, delegate);
    }
    bool init(MergeGameData* data, Point center, MergeItemDelegate* delegate);

    // Geometry.

    bool contains(Point point) const { return box_.contains(point); }
    /// The middle of a tile.
    Point getTilePos(MergeCell cell) const;
    /// None off the grid.
    std::optional<MergeCell> getPosGussForTouched(Point point) const;

    // Pieces.

    /// Null for a free tile.
    MergeItemSprite* getMergeItemSpriteForKey(int tileIndex) const;
    MergeItemSprite* getItem(MergeCell cell) const { return getMergeItemSpriteForKey(cell.index()); }
    MergeItemSprite* getItemUnder(Point point) const;
    /// A free tile; none on a full board.
    std::optional<MergeCell> getRandomMergeTileData() const;

    /// Gives the tile a new item, whose piece waits at `from` for its move. Null when the tile is taken.
    MergeItemSprite* addItem(MergeCell cell, MergeItemTypes type, bool isBubble, Point from, int zOrder);
    /// Frees the tile. Its piece stays on screen, for the caller to see off.
    void removeMergeData(MergeCell cell);
    void moveToOthersNullTiles(MergeItemSprite* item, MergeCell cell);
    void mergeItemsSwitchPos(MergeItemSprite* first, MergeItemSprite* second);
    /// Takes away the gold and the gems, and the pieces that the saved board no longer has.
    void removePaidItems();

    // The marker on the selected tile.

    void showSelectedAnimation(MergeCell cell, float wait);
    void hiddenSelectedAnimation();
    bool isMarked(MergeCell cell) const;

    // The idle hint: after a while two twins nudge towards each other.

    void startAutoHints();
    void stopAutoHints();

    /// The burst of a merge; the higher the item, the grander.
    void showMergeEffect(Point place, MergeItemTypes type);

private:
    void showAllTileSprite();
    MergeItemSprite* addPiece(MergeItemData* item, Point place, int zOrder);
    void addMergeItemDic(MergeItemSprite* item) { items_[item->getItemIndex()] = item; }
    void putOn(MergeItemSprite* item, MergeCell cell, float seconds);
    void checkTipsForMerge();

    RefPtr<MergeGameData> data_;
    MergeItemDelegate* delegate_ = nullptr;
    std::map<int, RefPtr<MergeItemSprite>> items_;  ///< by tile index; any other tile is free
    Skeleton* marker_ = nullptr;
    Rect box_;
    float step_ = 0;
};
