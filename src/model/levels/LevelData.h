#pragma once

#include "model/CardTypes.h"
#include "model/GameTypes.h"

#include <cstdint>
#include <span>
#include <string_view>

/// One compiled-in deal.
struct LevelData {
    std::uint16_t id;
    /// Card codes in dealing order: tableau piles 0 to 6, of one to seven cards, then the stock.
    std::array<std::uint8_t, kCardsInPack> codes;
};
static_assert(sizeof(LevelData) == 54);

/// Deals of one kind, by ascending id. Every one of them can be won in its draw mode.
struct LevelTable {
    std::string_view name;
    CardPatternType cardPattern;
    LevelType levelType;
    std::span<const LevelData> records;

    /// Null when the table has no such level.
    const LevelData* find(int id) const;
};

/// Draw one, easy to hard: together they hold the ids 1 to 1537.
extern const LevelTable g_levelTableDiff1, g_levelTableDiff2, g_levelTableDiff3;
/// Draw three, easy to hard: together they hold the ids 10001 to 10752.
extern const LevelTable g_level3TableDiff1, g_level3TableDiff2, g_level3TableDiff3;
/// The opening deals of the second country group: 50001 to 50020.
extern const LevelTable g_levelTableCountry;
/// The developer's deal, 2001, which all but plays itself.
extern const LevelTable g_levelTableTestLv;
/// The daily challenges: 20001 to 20366.
extern const LevelTable g_levelCh1Table;

inline constexpr std::array kDrawOneTables{&g_levelTableDiff1, &g_levelTableDiff2, &g_levelTableDiff3};
inline constexpr std::array kDrawThreeTables{&g_level3TableDiff1, &g_level3TableDiff2, &g_level3TableDiff3};
inline constexpr std::array kAllLevelTables{&g_levelTableDiff1,   &g_levelTableDiff2,  &g_levelTableDiff3,
                                            &g_level3TableDiff1,  &g_level3TableDiff2, &g_level3TableDiff3,
                                            &g_levelTableCountry, &g_levelTableTestLv, &g_levelCh1Table};
