#pragma once

#include "deals/Position.h"

#include <optional>

namespace deals {

/// Looks for a win with every card known, the most promising position first. Gives up after `patience` positions.
std::optional<Line> searchForWin(const Position& start, int patience);

}  // namespace deals
