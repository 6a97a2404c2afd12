/*
 * Holds a game as a plain value and works out what can be done in it. The add methods append
 * candidate moves to the caller's list, and play carries one out without checking it, so it relies
 * on getting a lawful move. foundations and heights describe the same piles, one by place and the
 * other by suit, and have to change together. fingerprint boils a position down to one number for
 * comparison.
 */
#include "deals/Position.h"

#include "deals/Random.h"

#include <algorithm>

namespace deals {
namespace {

/// For each card, a bit for each of the two cards that it may lie on in the tableau.
constexpr auto kLandingPlaces = [] {
    // Bit 0 is never set and entry 0 stays empty, so the 0 of an empty foundation fits nowhere. A
    // king's entry is empty too, as no card is one higher.
    std::array<std::uint64_t, kCardsInPack + 1> places{};
    for (int card = 1; card <= kCardsInPack; ++card) {
        for (int below = 1; below <= kCardsInPack; ++below) {
            if (numberOfCode(below) == numberOfCode(card) + 1 &&
                isRedSuit(suitOfCode(below)) != isRedSuit(suitOfCode(card)))
                places[card] |= std::uint64_t{1} << below;
        }
    }
    return places;
}();

bool fitsOn(Card card, Card below)
{
    return kLandingPlaces[card] >> below & 1;
}

}  // namespace

std::string toText(const Pack& pack)
{
    std::string text;
    for (const int code : pack)
        text += (text.empty() ? "" : ",") + std::to_string(code);
    return text;
}

Position Position::dealt(const Pack& pack, CardPatternType pattern)
{
    Position position;
    position.cardsPerTap = cardsPerTurn(pattern);
    auto next = pack.begin();
    for (const CardStackIndex index : kTableStacks) {
        Pile& pile = position.tableau[index];
        pile.hidden = index;
        while (pile.size <= index)
            pile.push(*next++);
    }
    // Runs backwards, so the pack's last card is the first that a tap turns.
    for (auto top = pack.end(); top != next;)
        position.talon.push(*--top);
    return position;
}

bool Position::isWon() const
{
    return std::ranges::all_of(heights, [](int height) { return height == kCardsInSuit; });
}

bool Position::isSafeToSendUp(Card card) const
{
    // Whatever could lie on it, and whatever could lie on that, can go up instead. The suits alternate in colour.
    const auto heightOfSuitAfter = [&](int steps) { return heights[(suitOfCode(card) - 1 + steps) % 4]; };
    // For a red five, both black suits must have reached three and the other red suit two. Aces
    // and twos pass at any heights.
    const int number = numberOfCode(card);
    return std::min(heightOfSuitAfter(1), heightOfSuitAfter(3)) >= number - 2 && heightOfSuitAfter(2) >= number - 3;
}

CardStackIndex Position::foundationFor(Card card) const
{
    // An ace looks for the first empty foundation, another card for the one topped by its
    // predecessor. foundationTakes must hold for the card, or the search may run off the end.
    const Card below = numberOfCode(card) == kCardNumAce ? 0 : card - 1;
    return kSuitStacks[std::ranges::find(foundations, below) - foundations.begin()];
}

void Position::addMovesToTableau(Card card, CardStackIndex from, int count, Line& moves) const
{
    const bool isKing = numberOfCode(card) == kCardNumKing;
    for (const CardStackIndex to : kTableStacks) {
        const Pile& pile = tableau[to];
        if (pile.size == 0 ? isKing : to != from && fitsOn(card, pile.top())) {
            moves.push_back({from, to, count});
            if (isKing)
                return;  // one empty pile is as good as another
        }
    }
}

void Position::addTableauMoves(Line& moves) const
{
    for (const CardStackIndex from : kTableStacks) {
        const Pile& pile = tableau[from];
        if (pile.size == 0)
            continue;
        if (foundationTakes(pile.top()))
            moves.push_back({from, foundationFor(pile.top())});
        // A king with nothing under it stays put, since moving it would only swap one empty pile
        // for another.
        if (pile.hidden > 0 || numberOfCode(pile.cards[0]) != kCardNumKing)
            addMovesToTableau(pile.cards[pile.hidden], from, pile.size - pile.hidden, moves);
        for (int at = pile.hidden + 1; at < pile.size; ++at) {
            if (foundationTakes(pile.cards[at - 1]))
                addMovesToTableau(pile.cards[at], from, pile.size - at, moves);
        }
    }
}

void Position::addWasteMoves(Card card, Line& moves) const
{
    if (foundationTakes(card))
        moves.push_back({kCardStackDiscard, foundationFor(card)});
    addMovesToTableau(card, kCardStackDiscard, 1, moves);
}

void Position::addMovesBackDown(Line& moves) const
{
    for (const CardStackIndex from : kSuitStacks) {
        const Card card = foundations[from - kCardStackSuit0];
        if (card != 0 && !isSafeToSendUp(card))
            addMovesToTableau(card, from, 1, moves);
    }
}

Card Position::cardOf(const Move& move) const
{
    if (isTableStackIndex(move.from))
        return tableau[move.from].cards[tableau[move.from].size - move.count];
    return isSuitStackIndex(move.from) ? foundations[move.from - kCardStackSuit0] : talon.cards[turned - 1];
}

int Position::turnedAfterTap(int before) const
{
    // With 10 cards in threes, the taps give 3, 6, 9, 10 and then 0 again.
    return before == talon.size ? 0 : std::min<int>(before + cardsPerTap, talon.size);
}

void Position::takeFrom(CardStackIndex from, int count)
{
    if (isTableStackIndex(from)) {
        Pile& pile = tableau[from];
        pile.size -= count;
        if (pile.hidden == pile.size && pile.hidden > 0)
            --pile.hidden;
    } else if (isSuitStackIndex(from)) {
        Card& top = foundations[from - kCardStackSuit0];
        top = --heights[suitOfCode(top) - 1] == 0 ? 0 : top - 1;
    } else {
        // Closes the gap so that the other cards keep their order. With 3 of 10 turned, the card
        // at index 2 goes, leaving 2 of 9 turned.
        std::shift_left(talon.cards.begin() + --turned, talon.cards.begin() + talon.size--, 1);
    }
}

void Position::play(const Move& move)
{
    if (move.isStockTap()) {
        turned = turnedAfterTap(turned);
        return;
    }
    const Card card = cardOf(move);
    if (isSuitStackIndex(move.to)) {
        foundations[move.to - kCardStackSuit0] = card;
        ++heights[suitOfCode(card) - 1];
    } else {
        tableau[move.to].push(card);
        // cardOf counts from the top of the source, so the source must keep its cards until this
        // loop ends, and must not be the target pile itself.
        for (int left = move.count - 1; left > 0; --left)
            tableau[move.to].push(cardOf({move.from, move.to, left}));
    }
    takeFrom(move.from, move.count);
}

std::uint64_t Position::fingerprint() const
{
    // The talon holds whatever is not elsewhere. How far it is turned matters only while that shifts the threes.
    std::uint64_t rest = turned % cardsPerTap == 0 || turned == talon.size ? 0 : turned;
    // A height is at most 13, so four bits hold it.
    for (const int height : heights)
        rest = rest << 4 | height;
    std::uint64_t sum = scramble(~rest);
    for (const Pile& pile : tableau) {
        std::uint64_t bits = pile.hidden;
        for (int at = 0; at < pile.size; ++at)
            bits = bits * 0x100000001b3 + pile.cards[at];
        // A sum ignores the order of the piles, while the multiplication above keeps that of the
        // cards within one.
        sum += scramble(bits);
    }
    return sum;
}

}  // namespace deals
