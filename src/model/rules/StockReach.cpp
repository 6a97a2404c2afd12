/*
 * Works out which cards of the stock and waste the player can get to by turning cards, without
 * touching the piles. The piles are laid out in the order in which they would be turned, and the
 * last card of each turn is kept.
 */
#include "model/rules/StockReach.h"

#include "model/GameData.h"

namespace {

constexpr int kThree = cardsPerTurn(kCardPatternDrawThree);

CardList fromTheTop(const CardStackData& pile)
{
    return {pile.getCardsArray().rbegin(), pile.getCardsArray().rend()};
}

/// The last card of each turn; the final turn may be short.
CardList shownByTurns(const CardList& cards, int perTurn)
{
    CardList shown;
    // With 7 cards and 3 a turn, turned becomes 3, 6 and 7, so the cards at 2, 5 and 6 are shown.
    for (std::ptrdiff_t turned = 0; turned < std::ssize(cards);) {
        turned = std::min(turned + perTurn, std::ssize(cards));
        shown.push_back(cards[turned - 1]);
    }
    return shown;
}

}  // namespace

CardList reachableCards(const GameData& deal, const CardStackData& pile)
{
    const int perTurn = cardsPerTurn(deal.getCardType());
    if (pile.isDeckStack())
        return shownByTurns(fromTheTop(pile), perTurn);
    // The waste comes round again from its bottom.
    CardList shown = shownByTurns({pile.getCardsArray().begin(), pile.getCardsArray().end()}, perTurn);
    // Puts the card now on top of the waste first, as it needs no turning.
    std::ranges::reverse(shown);
    return shown;
}

CardList reachableCards(const GameData& deal)
{
    CardList cards = reachableCards(deal, *deal.getCardStackData(kCardStackDeck));
    std::ranges::copy(reachableCards(deal, *deal.getCardStackData(kCardStackDiscard)), std::back_inserter(cards));
    return cards;
}

CardList shownAfterRecycling(const GameData& deal, const CardData* leftOut)
{
    const RefVector<CardData>& waste = deal.getCardStackData(kCardStackDiscard)->getCardsArray();
    CardList cards = fromTheTop(*deal.getCardStackData(kCardStackDeck));
    // The waste goes in front, bottom card first, because that is how it comes round after the
    // rest of the stock has been turned onto it. Leaving a card out shifts all later turns: 9
    // cards end their turns at 3, 6 and 9, but 8 at 3, 6 and 8.
    cards.insert(cards.begin(), waste.begin(), waste.end());
    std::erase(cards, leftOut);
    return shownByTurns(cards, kThree);
}
