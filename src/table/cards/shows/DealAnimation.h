#pragma once

#include "engine/Engine.h"

class CardLayer;
class CardSprite;

/// The four ways in which the tableau's cards come onto the table. Each returns the seconds until they have landed.
class DealAnimation {
public:
    /// `barY` is the lower edge of the bottom bar.
    DealAnimation(CardLayer& table, float barY) : table_(table), barY_(barY) {}

    float playAnyStyle();

    /// One by one from under the bar, in diagonals from the right.
    float cardsActionFromBottom();
    /// Whole piles out of the stock, which then spread downwards.
    float cardsActionFromTop();
    /// The same, and then a light sweeps over the face-up cards.
    float cardsActionFromTopSweep();
    /// Row by row, to and fro, from a dealer's hand in the middle.
    float cardsActionFromMid();

private:
    /// Null where the pile is shorter.
    CardSprite* getSprite(int pile, int position) const;
    Point getTarget(const CardSprite* sprite) const;
    float spreadFromStock();

    CardLayer& table_;
    float barY_;
};
