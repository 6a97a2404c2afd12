/*
 * Saves a board item, decides what two items merge into, and names the item's picture. Merging and
 * naming both lean on the enum, where each chain is a run of consecutive numbers: the next kind is
 * one more, and a picture's number comes from the distance to the chain's first kind.
 */
#include "profile/features/merge/MergeItemData.h"

#include "profile/features/Mending.h"

namespace {

std::string pictureOfBase(const char* name, MergeItemTypes type)
{
    if (type < kMergeItemBase0 || type > kMergeItemBase10)
        return {};
    // Pictures count from 1, so Base10 has number 11.
    return format(name, type - kMergeItemBase0 + 1);
}

}  // namespace

void MergeItemData::archive(Fields& field)
{
    field("MergeItemTypes", mergeItemTypes_, kMergeItemNone);
    field("PosX", posX_, 0);
    field("PosY", posY_, 0);
    field("IsBubble", isBubble_, false);
    field("WaitingTime", waitingTime_, 0);
}

void MergeItemData::didDecode()
{
    mendRange(waitingTime_, 0, kLargestCount);
}

MergeItemData::MergeItemData(int x, int y, MergeItemTypes type, bool isBubble)
    : mergeItemTypes_(type), posX_(x), posY_(y), isBubble_(isBubble)
{
}

bool MergeItemData::checkNormalSame(const MergeItemData* other) const
{
    // The merge check must come first: it turns down a null `other`, which the position test then
    // dereferences.
    return checkCanMergeNextLevel(other) != kMergeItemNone && (posX_ != other->posX_ || posY_ != other->posY_);
}

MergeItemTypes MergeItemData::checkCanMergeNextLevel(const MergeItemData* other) const
{
    if (!other || isBubble_ || other->isBubble_ || mergeItemTypes_ != other->mergeItemTypes_)
        return kMergeItemNone;
    // A top kind has no successor: Gold4 is 104, and 105 would belong to no chain.
    return isKnownKind() && !isHighLevel() ? static_cast<MergeItemTypes>(mergeItemTypes_ + 1) : kMergeItemNone;
}

void MergeItemData::resetBubbleData(bool toGold)
{
    isBubble_ = false;
    waitingTime_ = 0;
    if (toGold)
        mergeItemTypes_ = kMergeItemGold0;
}

std::string MergeItemData::getFileStr() const
{
    if (isGold())
        return format("MergeLayer/gold_%d.png", mergeItemTypes_ - kMergeItemGold0 + 1);
    if (isMagic())
        return format("MergeLayer/gem_%d.png", mergeItemTypes_ - kMergeItemGem0 + 1);
    // An unknown kind ends up here too and gets an empty name.
    return getBaseFileStr(mergeItemTypes_);
}

std::string MergeItemData::getBaseFileStr(MergeItemTypes type)
{
    return pictureOfBase("MergeLayer/base_%d.png", type);
}

std::string MergeItemData::getGrayFileStr(MergeItemTypes type)
{
    return pictureOfBase("MergeLayer/gray_%d.png", type);
}
