#pragma once

#include "model/CardTypes.h"

#include <string>
#include <vector>

namespace deals {

/// One action of a player: the top `count` cards of a pile onto another, or a tap on the stock.
struct Move {
    CardStackIndex from = kCardStackNone;
    CardStackIndex to = kCardStackNone;
    int count = 1;

    /// Turns one or three cards, or the waste back over when the stock is empty.
    constexpr bool isStockTap() const { return from == kCardStackDeck; }
};

inline constexpr Move kStockTap{kCardStackDeck, kCardStackDiscard};

using Line = std::vector<Move>;

/// "d" for a tap on the stock, "12>3" for one card, "5>2x4" for four.
inline std::string toText(const Move& move)
{
    if (move.isStockTap())
        return "d";
    const std::string piles = std::to_string(move.from) + ">" + std::to_string(move.to);
    return move.count == 1 ? piles : piles + "x" + std::to_string(move.count);
}

}  // namespace deals
