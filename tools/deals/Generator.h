#pragma once

#include "deals/Position.h"

#include <map>

namespace deals {

/// The seed of the committed tables.
inline constexpr std::uint64_t kTableSeed = 1;

/// Every generated deal yields to the search within this many positions, which keeps listing and testing them quick.
inline constexpr int kGeneratorPatience = 2000;

/// The opening deals of each draw mode, dealt in order to a new player, are the gentlest of their band.
inline constexpr int kOpeningDeals = 50;

/// Records by the name of their table.
using Tables = std::map<std::string, std::vector<LevelData>>;

/// Shuffles, measures and solves until all nine tables are full. The result depends on the seed alone.
Tables generateTables(std::uint64_t seed, int threads);

/// The lines that the game compiles in, one record each.
std::string toSource(std::span<const LevelData> records);

}  // namespace deals
