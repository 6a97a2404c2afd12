#pragma once

#include <vector>

class CardData;
class CardStackData;
class GameData;

// Which cards of the stock and the waste the player can get at by tapping alone.

using CardList = std::vector<const CardData*>;

/// The cards of the stock or of the waste that can come to the top of the waste, nearest the top of their pile first.
CardList reachableCards(const GameData& deal, const CardStackData& pile);

/// Those of both piles.
CardList reachableCards(const GameData& deal);

/// The cards that turns of three will show once the waste has been recycled, supposing `leftOut` has gone by then.
CardList shownAfterRecycling(const GameData& deal, const CardData* leftOut = nullptr);
