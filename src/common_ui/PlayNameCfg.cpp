/*
 * Turns an id into a nickname from a compiled-in table, and an opponent's stored numbers into such
 * an id.
 */
#include "common_ui/PlayNameCfg.h"

#include "profile/features/ranked/RankedMatchItemData.h"

namespace {

constexpr int kIdsPerRow = 10000;

constexpr const char* kNames[][kRankedNameLanguageCount] = {
#include "common_ui/PlayNames.inc"
};
static_assert(std::size(kNames) == kRankedNameCount);

}  // namespace

std::string PlayNameCfg::getNameOfId(int id)
{
    const int row = id / kIdsPerRow;
    const int column = id % kIdsPerRow;
    return id >= 0 && row < kRankedNameCount && column < kRankedNameLanguageCount ? kNames[row][column] : "";
}

int PlayNameCfg::getIdOf(const RankedMatchItemData& opponent)
{
    // Both stored numbers count from 1: name 13 in language 6 gives 12 * 10000 + 5 = 120005, which
    // is row 12 and column 5.
    return (opponent.getNameId() - 1) * kIdsPerRow + opponent.getNameIdLanguage() - 1;
}
