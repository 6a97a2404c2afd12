/*
 * Visits the stacks by index and copies their card codes; an empty stack still gets its own empty
 * vector.
 */
#include "support/Piles.h"

std::vector<std::vector<int>> codesOfPiles(const GameData& deal)
{
    std::vector<std::vector<int>> piles;
    for (int index = 0; index < kCardStackCount; ++index) {
        piles.emplace_back();
        for (const CardData* card : deal.getCardStackData(index)->getCardsArray())
            piles.back().push_back(card->getCardIndex());
    }
    return piles;
}
