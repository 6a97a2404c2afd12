/*
 * Holds the rules of play: which card may go on which pile, what a move scores and when the deal
 * is won. The two tests for a single target, canMoveToSuitStack() and canMoveToTableStack(), carry
 * the rules, and the searches over all foundations or columns only repeat them. Moving cards
 * checks no rule, so a caller has to ask first.
 */
#include "model/GameData.h"

namespace {

constexpr int kPkScorePerFoundationCard = 100;

bool isMovable(const CardData* card)
{
    return card && card->getIsInvalid();
}

/// By source, then destination: the tableau, a foundation, the stock or the waste.
constexpr int kMoveScores[3][3] = {{0, 15, -5}, {-15, 0, -10}, {5, 10, 0}};

std::optional<int> scoreKindOf(CardStackIndex index)
{
    if (isTableStackIndex(index))
        return 0;
    if (isSuitStackIndex(index))
        return 1;
    return isDeckOrDiscardIndex(index) ? std::optional(2) : std::nullopt;
}

}  // namespace

bool GameData::canMoveToSuitStack(const CardData* card, CardStackIndex target) const
{
    // Null is refused, so callers may pass the top card of an empty pile. A card already on a
    // foundation is refused too, or an ace could wander from one foundation to an empty one.
    if (!isMovable(card) || !isSuitStackIndex(target) || isSuitStackIndex(card->getCardStackIndex()))
        return false;
    const CardData* top = pile(target).getLastCard();
    return top ? card->follows(*top) : card->isAceCard();
}

bool GameData::canMoveToTableStack(const CardData* card, CardStackIndex target) const
{
    if (!isMovable(card) || !isTableStackIndex(target))
        return false;
    const CardData* top = pile(target).getLastCard();
    return top ? card->fitsOn(*top) : card->isKingCard();
}

bool GameData::checkOperationIsLawful(const CardData* card, CardStackIndex target) const
{
    return canMoveToSuitStack(card, target) || canMoveToTableStack(card, target);
}

// Gives the first column in the order of kTableStacks that takes the card, even when others would
// as well.
CardStackIndex GameData::canMoveToTalbleStack(const CardData* card) const
{
    for (const CardStackIndex target : kTableStacks) {
        if (canMoveToTableStack(card, target))
            return target;
    }
    return kCardStackNone;
}

CardStackIndex GameData::checkCanMoveToSuit(const CardData* card) const
{
    for (const CardStackIndex target : kSuitStacks) {
        if (canMoveToSuitStack(card, target))
            return target;
    }
    return kCardStackNone;
}

void GameData::movedCardToOtherStack(CardData* card, CardStackIndex from, CardStackIndex to)
{
    if (!getCardStackData(from) || !getCardStackData(to))
        return;
    // Keeps a reference to the card while it lies in neither pile.
    const RefPtr<CardData> inHand = card;
    pile(from).removeCard(inHand);
    pile(to).addCard(inHand);
}

// The array is taken by value, so the loop runs over its own copy even if a caller hands in the
// card list of the pile being emptied. The cards land in array order, so the lowest must come
// first.
void GameData::movedCardToOtherStackForArray(RefVector<CardData> cards, CardStackIndex from, CardStackIndex to)
{
    for (CardData* card : cards)
        movedCardToOtherStack(card, from, to);
}

int GameData::moveCardScore(CardStackIndex from, CardStackIndex to)
{
    const auto row = scoreKindOf(from);
    const auto column = scoreKindOf(to);
    // From the waste to a foundation is row 2, column 1, which gives 10; from a foundation back to
    // a column is row 1, column 0, which gives -15. An index of no known kind scores 0.
    return row && column ? kMoveScores[*row][*column] : 0;
}

int GameData::movePkCardScore(CardStackIndex from, CardStackIndex to)
{
    if (isSuitStackIndex(to))
        return kPkScorePerFoundationCard;
    return isSuitStackIndex(from) ? -kPkScorePerFoundationCard : 0;
}

bool GameData::checkWin() const
{
    return std::ranges::all_of(kSuitStacks,
                               [this](CardStackIndex index) { return pile(index).getCardsCount() >= kCardsInSuit; });
}

bool GameData::checkCanAutoWin() const
{
    return std::ranges::all_of(kTableStacks, [this](CardStackIndex index) {
        return std::ranges::all_of(pile(index).getCardsArray(), &CardData::getIsFaceUp);
    });
}

bool GameData::checkTableAllCardIsUp() const
{
    return std::ranges::all_of(kTableStacks,
                               [this](CardStackIndex index) { return pile(index).getBackCardsCount() == 0; });
}
