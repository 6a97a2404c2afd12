/*
 * Compiles the level tables into constant arrays and finds deals in them by id. An included list
 * of records fills each array, and a LevelTable views it without copying, adding a name, a draw
 * mode and a difficulty. The records carry no difficulty of their own, so
 * LevelConfig::createFromTable passes the table's on to the deal.
 */
#include "model/levels/LevelData.h"

#include <algorithm>

namespace {

constexpr LevelData kDrawOneEasy[] = {
#include "model/levels/tables/g_levelTableDiff1.inc"
};
constexpr LevelData kDrawOneMedium[] = {
#include "model/levels/tables/g_levelTableDiff2.inc"
};
constexpr LevelData kDrawOneHard[] = {
#include "model/levels/tables/g_levelTableDiff3.inc"
};
constexpr LevelData kDrawThreeEasy[] = {
#include "model/levels/tables/g_level3TableDiff1.inc"
};
constexpr LevelData kDrawThreeMedium[] = {
#include "model/levels/tables/g_level3TableDiff2.inc"
};
constexpr LevelData kDrawThreeHard[] = {
#include "model/levels/tables/g_level3TableDiff3.inc"
};
constexpr LevelData kCountry[] = {
#include "model/levels/tables/g_levelTableCountry.inc"
};
constexpr LevelData kTest[] = {
#include "model/levels/tables/g_levelTableTestLv.inc"
};
constexpr LevelData kDaily[] = {
#include "model/levels/tables/g_levelCh1Table.inc"
};

}  // namespace

// With constinit, a table that needed code at start-up would not compile, so other static objects
// can use the tables at once. The extern declarations in the header give them external linkage,
// which const alone would not.
constinit const LevelTable g_levelTableDiff1{"g_levelTableDiff1", kCardPatternDrawOne, kLevelTypeEasy, kDrawOneEasy};
constinit const LevelTable g_levelTableDiff2{"g_levelTableDiff2", kCardPatternDrawOne, kLevelTypeMedium,
                                             kDrawOneMedium};
constinit const LevelTable g_levelTableDiff3{"g_levelTableDiff3", kCardPatternDrawOne, kLevelTypeHard, kDrawOneHard};
constinit const LevelTable g_level3TableDiff1{"g_level3TableDiff1", kCardPatternDrawThree, kLevelTypeEasy,
                                              kDrawThreeEasy};
constinit const LevelTable g_level3TableDiff2{"g_level3TableDiff2", kCardPatternDrawThree, kLevelTypeMedium,
                                              kDrawThreeMedium};
constinit const LevelTable g_level3TableDiff3{"g_level3TableDiff3", kCardPatternDrawThree, kLevelTypeHard,
                                              kDrawThreeHard};
constinit const LevelTable g_levelTableCountry{"g_levelTableCountry", kCardPatternDrawOne, kLevelTypeEasy, kCountry};
constinit const LevelTable g_levelTableTestLv{"g_levelTableTestLv", kCardPatternDrawOne, kLevelTypeEasy, kTest};
constinit const LevelTable g_levelCh1Table{"g_levelCh1Table", kCardPatternDrawOne, kLevelTypeEasy, kDaily};

const LevelData* LevelTable::find(int id) const
{
    // The binary search finds the first id not below the wanted one, so the records must ascend.
    // Among ids 3 and 7, a search for 5 stops at 7 and the equality test rejects it. Past the last
    // id it gives the end, which must be ruled out before it is read.
    const auto found = std::ranges::lower_bound(records, id, {}, &LevelData::id);
    return found != records.end() && found->id == id ? &*found : nullptr;
}
