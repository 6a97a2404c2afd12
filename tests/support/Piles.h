#pragma once

#include "model/GameData.h"

#include <vector>

/// The codes of a deal's cards, pile by pile in the order of their indexes, each pile bottom first.
std::vector<std::vector<int>> codesOfPiles(const GameData& deal);
