/*
 * Searches for a move to suggest and reports whether the deal is stuck. checkNoMoreMoves() clears
 * the old hints and runs its finders in turn; the first to succeed puts its suggestion into
 * hintsArray_ and ends the search. The finders it calls return true when they found nothing, while
 * the hintAt methods return true when they added a hint. hintsCardIndexInDeck_ carries over from
 * one search to the next and changes their order.
 */
#include "model/GameData.h"

#include "model/Lists.h"
#include "model/rules/StockReach.h"

bool GameData::checkNoMoreMoves()
{
    clearAllHintsData();
    // A hint at a stock card stands until the player moves, so the foundations are then looked at last.
    const bool followsStockHint = std::exchange(hintsCardIndexInDeck_, 0) != 0;
    // The chain stops at the first finder that returns false, so the order of the calls is the
    // order of preference. The foundations are asked at one end of it or the other, not at both.
    const bool foundNothing = (followsStockHint || checkNoMoreMoves_Suit()) && checkNoMoreMoves_Table() &&
                              checkNoMoreMoves_Discard() && checkNoMoreMoves_SuitAgain() &&
                              (!followsStockHint || checkNoMoreMoves_Suit());
    // With every card face up the deal can be finished automatically.
    return foundNothing && !checkTableAllCardIsUp();
}

CardStackData* GameData::getHintsLastStackData() const
{
    return lastElement(hintsArray_);
}

void GameData::addHintsStackData(CardStackData* hint)
{
    if (hint)
        hintsArray_.emplace_back(hint);
}

// Tells whether a move would just undo the player's last step, judged by that step's first record.
// If card 7 last went from a foundation to column 2, sending card 7 from column 2 to that
// foundation is a repeat. With no step recorded, nothing is.
bool GameData::checkHintsIsRepeatMoves(CardStackIndex from, CardStackIndex to, int cardIndex) const
{
    const RegretStackData* step = getLastRegertCardStack();
    const RegretData* last = step ? step->getFirstRegretCard() : nullptr;
    return last && last->getToStackIndex() == from && last->getOriginStackIndex() == to &&
           last->getCardIndex() == cardIndex;
}

// ---- Up to the foundations

bool GameData::checkNoMoreMoves_Suit()
{
    return !hintAtTopCardForFoundation() && !hintAtCoveredCardForFoundation();
}

bool GameData::hintAtTopCardForFoundation()
{
    for (const CardStackIndex foundation : kSuitStacks) {
        for (const CardStackIndex source : kTableStacks) {
            const CardData* card = pile(source).getLastCard();
            if (!canMoveToSuitStack(card, foundation))
                continue;
            // A card just brought down is sent up again only if the card that follows it is ready
            // too; otherwise the hints could send it up and down without end.
            if (checkHintsIsRepeatMoves(source, foundation, card->getCardIndex()) &&
                !checkCanMoveToSuitCard(card, foundation))
                continue;
            addHintsStackData(pile(source).getCardStackSingleCard(card, foundation));
            return true;
        }
    }
    return false;
}

bool GameData::hintAtCoveredCardForFoundation()
{
    for (const CardStackIndex foundation : kSuitStacks) {
        for (const CardStackIndex index : kTableStacks) {
            const CardStackData& source = pile(index);
            // Tries the face-up cards that have another on top. With 3 hidden cards out of 6 these
            // are positions 3 and 4; position 5 is the top card, which
            // hintAtTopCardForFoundation() looks at.
            for (int position = source.getBackCardsCount(); position < source.getLastCardIndexInArray(); ++position) {
                const CardData* cover = source.getCard(position + 1);
                if (canMoveToSuitStack(source.getCard(position), foundation) &&
                    canMoveToTalbleStack(cover) != kCardStackNone && checkNoMoreMoves_SuitToTable(&source, cover))
                    return true;
            }
        }
    }
    return false;
}

// Returns true when it has added a hint, the opposite of checkNoMoreMoves_Suit() and the other
// finders. It asks for a foundation whose top card is at least a four, could go to a column and
// would take the cover there.
bool GameData::checkNoMoreMoves_SuitToTable(const CardStackData* source, const CardData* cover)
{
    if (!source || !cover || !cover->getIsFaceUp())
        return false;
    for (const CardStackIndex foundation : kSuitStacks) {
        const CardData* top = pile(foundation).getLastCard();
        if (top && top->getCardNumTypes() >= kCardNumFour && cover->fitsOn(*top) &&
            canMoveToTalbleStack(top) != kCardStackNone &&
            !checkHintsIsRepeatMoves(source->getCardStackIndex(), foundation, cover->getCardIndex())) {
            addHintsStackData(source->getCardStackAtAfterIndex(source->getCardIndexInArray(cover), foundation));
            return true;
        }
    }
    return false;
}

bool GameData::checkCanMoveToSuitCard(const CardData* card, CardStackIndex foundation) const
{
    if (!card || foundation == kCardStackNone)
        return false;
    const auto isNext = [card](const CardData* other) { return other && other->follows(*card); };
    return std::ranges::any_of(kTableStacks, isNext, [this](CardStackIndex i) { return pile(i).getLastCard(); }) ||
           std::ranges::any_of(reachableCards(*this), isNext);
}

// ---- Within the tableau

bool GameData::checkNoMoreMoves_Table()
{
    for (const CardStackIndex index : kTableStacks) {
        const CardStackData& source = pile(index);
        for (int position = source.getBackCardsCount(); position < source.getCardsCount(); ++position) {
            const CardStackIndex target = canMoveToTalbleStack(source.getCard(position));
            if (target != kCardStackNone && isWorthMovingRun(source, position)) {
                addHintsStackData(source.getCardStackAtAfterIndex(position, target));
                return false;
            }
        }
    }
    return true;
}

// A run is worth moving if that turns up a hidden card or frees one that can go to a foundation.
// At position 0 nothing lies below: a king would only swap one empty column for another, while any
// other card leaves a column empty.
bool GameData::isWorthMovingRun(const CardStackData& source, int position) const
{
    const CardData* below = source.getCard(position - 1);
    if (!below)
        return !source.firstCardisKing();
    return !below->getIsFaceUp() || checkCanMoveToSuit(below) != kCardStackNone;
}

// ---- From the waste and the stock

bool GameData::checkNoMoreMoves_Discard()
{
    const auto findMove = [this](const CardList& cards, const CardStackData* source) {
        for (const CardData* card : cards) {
            if (!checkNoMoreMovesByCard(card, source)) {
                hintsCardIndexInDeck_ = card->getCardIndex();
                return true;
            }
        }
        return false;
    };
    for (const CardStackIndex index : {kCardStackDiscard, kCardStackDeck}) {
        if (findMove(reachableCards(*this, pile(index)), &pile(index)))
            return false;
    }
    // In draw three the turns fall differently once the waste has gone back under the stock, so
    // other cards come into reach. No source is passed, as such a card may lie in either pile.
    return cardType_ != kCardPatternDrawThree || !findMove(shownAfterRecycling(*this), nullptr);
}

bool GameData::checkNoMoreMovesByCard(const CardData* card, const CardStackData* source)
{
    CardStackIndex target = checkCanMoveToSuit(card);
    if (target == kCardStackNone)
        target = canMoveToTalbleStack(card);
    // Without a source the hint is built from the stock pile, so an empty stock gives none.
    if (target == kCardStackNone || (!source && getIsEmpty_DeckStack()))
        return true;
    addHintsStackData((source ? *source : pile(kCardStackDeck)).getCardStackSingleCard(card, target));
    return false;
}

// ---- Back down from the foundations

bool GameData::checkNoMoreMoves_SuitAgain()
{
    // Freeing a hidden card is tried on all the foundations before carrying a run is tried on the
    // first.
    for (const auto isUseful : {&GameData::wouldFreeCard, &GameData::wouldCarryRun}) {
        for (const CardStackIndex foundation : kSuitStacks) {
            const CardData* top = pile(foundation).getLastCard();
            const CardStackIndex landing = canMoveToTalbleStack(top);
            if (landing != kCardStackNone && top->getCardNumTypes() >= kCardNumThree &&
                (this->*isUseful)(*top, landing)) {
                addHintsStackData(pile(foundation).getCardStackSingleCard(top, landing));
                return false;
            }
        }
    }
    return true;
}

bool GameData::wouldFreeCard(const CardData& lowered, CardStackIndex landing) const
{
    for (const CardStackIndex index : kTableStacks) {
        const CardStackData& other = pile(index);
        // With 5 cards this is index 3, right under the top card. It must be face down, so that
        // playing the top card turns it up.
        const CardData* under = other.getCard(other.getCardsCount() - 2);
        if (index != landing && under && !under->getIsFaceUp() && other.getLastCard()->fitsOn(lowered))
            return true;
    }
    // In draw three, playing any stock card shifts the threes and so shows new ones.
    return cardType_ == kCardPatternDrawThree &&
           std::ranges::any_of(reachableCards(*this), [&](const CardData* card) { return card->fitsOn(lowered); });
}

bool GameData::wouldCarryRun(const CardData& lowered, CardStackIndex landing) const
{
    // Unlike in wouldFreeCard(), the card may lie anywhere among the face-up ones, as the cards
    // above it move along.
    const auto couldMove = [&](const CardData* card) { return card->getIsFaceUp() && card->fitsOn(lowered); };
    return std::ranges::any_of(kTableStacks, [&](CardStackIndex index) {
        return index != landing && !pile(index).isAllFaceUp() &&
               std::ranges::any_of(pile(index).getCardsArray(), couldMove);
    });
}
