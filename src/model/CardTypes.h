#pragma once

#include <algorithm>
#include <array>
#include <climits>

enum CardSuitTypes : int { kCardSuitClubs = 1, kCardSuitHearts, kCardSuitSpades, kCardSuitDiamonds };

enum CardNumTypes : int {
    kCardNumAce = 1,
    kCardNumTwo,
    kCardNumThree,
    kCardNumFour,
    kCardNumFive,
    kCardNumSix,
    kCardNumSeven,
    kCardNumEight,
    kCardNumNine,
    kCardNumTen,
    kCardNumJack,
    kCardNumQueen,
    kCardNumKing,
};

/// The thirteen piles of a deal: the tableau, the foundations ("suit" stacks), the stock ("deck") and the waste.
enum CardStackIndex : int {
    kCardStackNone = -1,
    kCardStackTable0,
    kCardStackTable1,
    kCardStackTable2,
    kCardStackTable3,
    kCardStackTable4,
    kCardStackTable5,
    kCardStackTable6,
    kCardStackSuit0,
    kCardStackSuit1,
    kCardStackSuit2,
    kCardStackSuit3,
    kCardStackDeck,
    kCardStackDiscard,
};

/// What the table is doing with a card.
enum CardStatus : int {
    kCardStatusIdle = 0,
    kCardStatusDealing = 1,
    kCardStatusFlipping = 2,
    kCardStatusSelected = 3,
    kCardStatusMoving = 5,
};

inline constexpr int kCardsInSuit = 13;
inline constexpr int kCardsInPack = 52;
inline constexpr int kCardStackCount = 13;

inline constexpr std::array kTableStacks{kCardStackTable0, kCardStackTable1, kCardStackTable2, kCardStackTable3,
                                         kCardStackTable4, kCardStackTable5, kCardStackTable6};
inline constexpr std::array kSuitStacks{kCardStackSuit0, kCardStackSuit1, kCardStackSuit2, kCardStackSuit3};
/// The piles that hold cards when a deal begins, in dealing order.
inline constexpr std::array kDealtStacks{kCardStackTable0, kCardStackTable1, kCardStackTable2, kCardStackTable3,
                                         kCardStackTable4, kCardStackTable5, kCardStackTable6, kCardStackDeck};

constexpr bool isTableStackIndex(int index)
{
    return index >= kCardStackTable0 && index <= kCardStackTable6;
}

constexpr bool isSuitStackIndex(int index)
{
    return index >= kCardStackSuit0 && index <= kCardStackSuit3;
}

constexpr bool isDeckOrDiscardIndex(int index)
{
    return index == kCardStackDeck || index == kCardStackDiscard;
}

constexpr bool isRedSuit(CardSuitTypes suit)
{
    return suit == kCardSuitHearts || suit == kCardSuitDiamonds;
}

/// Whether the pair names one of the 52 cards.
constexpr bool isCard(CardSuitTypes suit, CardNumTypes number)
{
    return suit >= kCardSuitClubs && suit <= kCardSuitDiamonds && number >= kCardNumAce && number <= kCardNumKing;
}

/// A card's code, also called its index: from 1, the ace of clubs, to 52, the king of diamonds. A pair that names no
/// card, as a damaged save may hold, gets a code outside that range, stopped at the limits of an int.
constexpr int cardCode(CardSuitTypes suit, CardNumTypes number)
{
    const long long code = (static_cast<long long>(suit) - 1) * kCardsInSuit + number;
    return static_cast<int>(std::clamp<long long>(code, INT_MIN, INT_MAX));
}

constexpr CardSuitTypes suitOfCode(int code)
{
    return static_cast<CardSuitTypes>((code - 1) / kCardsInSuit + 1);
}

constexpr CardNumTypes numberOfCode(int code)
{
    return static_cast<CardNumTypes>((code - 1) % kCardsInSuit + 1);
}
