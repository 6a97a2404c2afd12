#pragma once

#include "deals/Move.h"
#include "model/levels/LevelData.h"

namespace deals {

/// A card's code, from 1 to 52.
using Card = std::uint8_t;
/// A whole deal, in the order of `LevelData`.
using Pack = decltype(LevelData::codes);

/// The codes, joined by commas.
std::string toText(const Pack& pack);

/// Up to 24 cards, bottom first.
struct Pile {
    static constexpr int kCapacity = 24;

    std::array<Card, kCapacity> cards{};
    std::uint8_t size = 0;
    /// How many lie face down.
    std::uint8_t hidden = 0;

    Card top() const { return cards[size - 1]; }
    void push(Card card) { cards[size++] = card; }
};

/// A deal as a plain value, small enough to be copied millions of times.
struct Position {
    static Position dealt(const Pack& pack, CardPatternType pattern);

    bool isWon() const;
    bool foundationTakes(Card card) const { return heights[suitOfCode(card) - 1] + 1 == numberOfCode(card); }
    /// No card could still need this one to lie on.
    bool isSafeToSendUp(Card card) const;

    /// Moves from the tableau that achieve something: to a foundation, off a face-down card or an otherwise empty
    /// pile, or off a card that can then go up.
    void addTableauMoves(Line& moves) const;
    /// The moves this card has once it is on top of the waste.
    void addWasteMoves(Card card, Line& moves) const;
    /// Moves from the foundations back to the tableau.
    void addMovesBackDown(Line& moves) const;

    /// The card that a move picks up.
    Card cardOf(const Move& move) const;
    /// What `turned` would be after one more tap on the stock.
    int turnedAfterTap(int before) const;
    /// Makes a lawful move, and turns up the card it uncovers.
    void play(const Move& move);

    /// Equal for positions that play alike, whatever the order of their piles.
    std::uint64_t fingerprint() const;

    std::array<Pile, kTableStacks.size()> tableau;
    /// The waste from its bottom, then the stock from its top. Tapping never changes this order.
    Pile talon;
    /// How many cards of the talon are the waste.
    std::uint8_t turned = 0;
    std::uint8_t cardsPerTap = 1;
    /// The top card of each foundation, or 0.
    std::array<Card, kSuitStacks.size()> foundations{};
    /// How far each suit has been built, clubs first.
    std::array<std::uint8_t, kSuitStacks.size()> heights{};

private:
    CardStackIndex foundationFor(Card card) const;
    void addMovesToTableau(Card card, CardStackIndex from, int count, Line& moves) const;
    void takeFrom(CardStackIndex from, int count);
};

}  // namespace deals
