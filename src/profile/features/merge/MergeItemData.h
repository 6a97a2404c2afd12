#pragma once

#include "profile/features/merge/MergeTileData.h"
#include "toolkit/core/QVCoding.h"

#include <string>

/// Three chains of items. Two equal items merge into the next of their chain.
enum MergeItemTypes : int {
    kMergeItemNone = -1,

    kMergeItemBase0 = 0,
    kMergeItemBase1,
    kMergeItemBase2,
    kMergeItemBase3,
    kMergeItemBase4,
    kMergeItemBase5,
    kMergeItemBase6,
    kMergeItemBase7,
    kMergeItemBase8,
    kMergeItemBase9,
    kMergeItemBase10,

    kMergeItemGold0 = 100,
    kMergeItemGold1,
    kMergeItemGold2,
    kMergeItemGold3,
    kMergeItemGold4,

    kMergeItemGem0 = 200,
    kMergeItemGem1,
    kMergeItemGem2,
    kMergeItemGem3,
    kMergeItemGem4,
};

/// One item on the merge board.
class MergeItemData : public QVCoding {
public:
    static MergeItemData* create(int x = 0, int y = 0, MergeItemTypes type = kMergeItemNone, bool isBubble = false)
    {
        return make<MergeItemData>(x, y, type, isBubble);
    }
    MergeItemData(int x, int y, MergeItemTypes type, bool isBubble);

    /// The index of the item's tile.
    int getItemIndex() const { return MergeTileData::getTileIndex(posX_, posY_); }

    bool isBase() const { return isBetween(kMergeItemBase0, kMergeItemBase10); }
    bool isGold() const { return isBetween(kMergeItemGold0, kMergeItemGold4); }
    bool isMagic() const { return isBetween(kMergeItemGem0, kMergeItemGem4); }
    bool isKnownKind() const { return isBase() || isGold() || isMagic(); }
    /// The gem that pays a magic wand.
    bool isAwardMagic() const { return mergeItemTypes_ == kMergeItemGem4; }
    /// The top of the gold or the magic chain.
    bool isCollect() const { return mergeItemTypes_ == kMergeItemGold4 || isAwardMagic(); }
    /// The top of any chain, and not in a bubble.
    bool isHighLevel() const { return !isBubble_ && (mergeItemTypes_ == kMergeItemBase10 || isCollect()); }

    /// Whether the other item lies on another tile and would merge with this one.
    bool checkNormalSame(const MergeItemData* other) const;
    /// What the two items merge into, or none. It does not look at their tiles.
    MergeItemTypes checkCanMergeNextLevel(const MergeItemData* other) const;

    void addWaitingTime(float seconds) { waitingTime_ += seconds; }
    /// Opens the bubble. With `toGold` a first gold item comes out in place of what it held.
    void resetBubbleData(bool toGold);

    /// The item's picture; empty for an unknown kind.
    std::string getFileStr() const;
    /// The coloured and the grey picture of a base kind; empty for any other.
    static std::string getBaseFileStr(MergeItemTypes type);
    static std::string getGrayFileStr(MergeItemTypes type);

    MergeItemTypes getMergeItemTypes() const { return mergeItemTypes_; }
    void setMergeItemTypes(MergeItemTypes value) { mergeItemTypes_ = value; }
    int getPosX() const { return posX_; }
    void setPosX(int value) { posX_ = value; }
    int getPosY() const { return posY_; }
    void setPosY(int value) { posY_ = value; }
    /// Where the item's sprite stood before a drag. Not saved.
    Point getOriginPos() const { return originPos_; }
    void setOriginPos(Point value) { originPos_ = value; }
    int getOriginZOrder() const { return originZOrder_; }
    void setOriginZOrder(int value) { originZOrder_ = value; }
    /// An item in a bubble neither merges nor is merged into.
    bool getIsBubble() const { return isBubble_; }
    void setIsBubble(bool value) { isBubble_ = value; }
    /// How long the bubble has waited, in seconds.
    float getWaitingTime() const { return waitingTime_; }
    void setWaitingTime(float value) { waitingTime_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    bool isBetween(MergeItemTypes low, MergeItemTypes high) const
    {
        return mergeItemTypes_ >= low && mergeItemTypes_ <= high;
    }

    MergeItemTypes mergeItemTypes_;
    int posX_;
    int posY_;
    Point originPos_;
    int originZOrder_ = 0;
    bool isBubble_;
    float waitingTime_ = 0;
};
