#pragma once

#include "deals/Move.h"

#include <optional>

class GameData;

namespace deals {

/// A line that wins the deal from where it stands, in its own draw mode and without the wand; empty for a won deal.
/// Nothing when the search finds no win. The line expects a card that a move uncovers to turn up by itself.
std::optional<Line> solve(const GameData& deal);

/// Makes a move as the table would, without its animation, score or undo record.
/// False, and no change, when the game's rules refuse it.
bool play(GameData& deal, const Move& move);

}  // namespace deals
