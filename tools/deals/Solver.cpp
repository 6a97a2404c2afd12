/*
 * Links the game's own deal to the search. solve checks that the deal fits the limits of a
 * Position, copies it into one and searches from there, leaving the deal as it was. play goes the
 * other way and carries out one move of a line on the real deal, asking the game's rules first.
 */
#include "deals/Solver.h"

#include "deals/Search.h"
#include "model/GameData.h"

#include <ranges>

namespace deals {
namespace {

constexpr int kPatience = 200000;

/// The search relies on a true pack, and on piles no deeper than the game deals them; the editor can make others.
bool isOrdinary(const GameData& deal)
{
    std::vector<int> codes;
    for (int index = 0; index < kCardStackCount; ++index) {
        for (const CardData* card : deal.getCardStackData(index)->getCardsArray())
            codes.push_back(card->getCardIndex());
    }
    std::ranges::sort(codes);
    // A pile may still gain a whole suit's run on top of its hidden cards: 11 hidden and 13 more
    // just fit into 24, but 12 hidden would not. Pile::push has no bounds check of its own.
    const auto hasRoom = [&](CardStackIndex index) {
        return deal.getTableStackCardCount(index) <= Pile::kCapacity &&
               deal.getStackBackCardsCont(index) + kCardsInSuit <= Pile::kCapacity;
    };
    // The stock and the waste share one Pile in a Position, so their sum has to fit.
    const int talon = deal.getDeckStackRemainNum() + deal.getCardStackData(kCardStackDiscard)->getCardsCount();
    return std::ranges::equal(codes, std::views::iota(1, kCardsInPack + 1)) && talon <= Pile::kCapacity &&
           std::ranges::all_of(kTableStacks, hasRoom);
}

void pushAll(Pile& pile, const auto& cards)
{
    for (const CardData* card : cards)
        pile.push(card->getCardIndex());
}

Position positionOf(const GameData& deal)
{
    Position position;
    position.cardsPerTap = cardsPerTurn(deal.getCardType());
    for (const CardStackIndex index : kTableStacks) {
        Pile& pile = position.tableau[index];
        pushAll(pile, deal.getCardStackData(index)->getCardsArray());
        // A top card that is still face down is about to be turned.
        pile.hidden = std::min(deal.getStackBackCardsCont(index), std::max(pile.size - 1, 0));
    }
    for (const CardStackIndex index : kSuitStacks) {
        if (const CardData* top = deal.getSuitStackLastCard(index)) {
            position.foundations[index - kCardStackSuit0] = top->getCardIndex();
            position.heights[suitOfCode(top->getCardIndex()) - 1] = numberOfCode(top->getCardIndex());
        }
    }
    pushAll(position.talon, deal.getCardStackData(kCardStackDiscard)->getCardsArray());
    // Has to come before the stock is added, while the size is still that of the waste alone.
    position.turned = position.talon.size;
    const RefVector<CardData>& stock = deal.getCardStackData(kCardStackDeck)->getCardsArray();
    // Reversed, because the stock is drawn from its end and the talon lists the next card to be
    // drawn first.
    pushAll(position.talon, std::vector<CardData*>(stock.rbegin(), stock.rend()));
    return position;
}

bool tapStock(GameData& deal)
{
    if (!deal.getIsEmpty_DeckStack()) {
        for (int left = cardsPerTurn(deal.getCardType()); left > 0; --left)
            deal.movedCardToOtherStack(deal.getDeckStackLastCard(), kCardStackDeck, kCardStackDiscard);
        return true;
    }
    // Taking the waste from its top reverses it, so the card turned first ends up on top of the
    // stock again.
    while (CardData* card = deal.getDiscardStackLastCard()) {
        card->setIsFaceUp(false);
        deal.movedCardToOtherStack(card, kCardStackDiscard, kCardStackDeck);
    }
    // False only if the stock and the waste were both empty, when nothing has changed.
    return !deal.getIsEmpty_DeckStack();
}

}  // namespace

std::optional<Line> solve(const GameData& deal)
{
    return isOrdinary(deal) ? searchForWin(positionOf(deal), kPatience) : std::nullopt;
}

bool play(GameData& deal, const Move& move)
{
    if (move.isStockTap())
        return tapStock(deal);
    CardStackData* source = deal.getCardStackData(move.from);
    // The lowest card of those to be moved, which is the one that has to fit on the target.
    const CardData* picked = source ? source->getCard(source->getCardsCount() - move.count) : nullptr;
    const bool mayCarry = move.count == 1 || (isTableStackIndex(move.from) && isTableStackIndex(move.to));
    if (!mayCarry || !deal.checkOperationIsLawful(picked, move.to) || !picked->getIsFaceUp())
        return false;
    const RefVector<CardData>& cards = source->getCardsArray();
    deal.movedCardToOtherStackForArray({cards.end() - move.count, cards.end()}, move.from, move.to);
    // Position::takeFrom turns up the uncovered card as part of the move, so the deal must do the
    // same for the rest of the line to apply.
    source->setLastCardFaceUp();
    return true;
}

}  // namespace deals
