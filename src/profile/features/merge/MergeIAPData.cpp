/*
 * Fills the three counts of a purchase offer from a table, leaving them at zero for a level
 * outside 1 to 5.
 */
#include "profile/features/merge/MergeIAPData.h"

namespace {

struct Content {
    int gold = 0;
    int shells = 0;
    int wands = 0;
};

constexpr Content kLevels[MergeIAPData::kTopLevel] = {
    {300, 2, 2}, {600, 4, 4}, {900, 8, 6}, {1500, 20, 8}, {3000, 40, 10},
};

}  // namespace

bool MergeIAPData::init(MergeIAPDataID id)
{
    mergeIAPDataID_ = id;
    initWithData();
    return true;
}

void MergeIAPData::initWithData()
{
    const bool isKnown = mergeIAPDataID_ >= 1 && mergeIAPDataID_ <= kTopLevel;
    // Levels count from 1, rows from 0: level 5 reads the last row.
    const Content content = isKnown ? kLevels[mergeIAPDataID_ - 1] : Content{};
    goldNum_ = content.gold;
    shellNum_ = content.shells;
    magicNum_ = content.wands;
}
