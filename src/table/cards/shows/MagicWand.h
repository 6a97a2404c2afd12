#pragma once

#include "engine/Engine.h"
#include "model/RegretData.h"

class CardLayer;
class CardSprite;
class QVCheckBoxBtn;

/// The table's side of the wand: it lifts cards out of their piles, each with an undo entry of its own. In the plain
/// style a card flies straight to its target. In the showcase one or two wait in the middle of the darkened table
/// until the player taps. The card operations return the flight's seconds, or 0 for a move that cannot be made.
class MagicWand {
public:
    explicit MagicWand(CardLayer& table) : table_(table) {}

    float flyCard(const RegretData* move, CardStackIndex target, float wait);

    float showFirstCard(const RegretData* move, CardStackIndex target, float wait);
    float showSecondCard(const RegretData* move, CardStackIndex target, float wait);
    void noTwoCard();
    /// A tap: sends the cards on, once they have all arrived. False when there is no showcase to take it.
    bool clickLayerColor();

    /// The points of a wand's move, or of its undoing.
    int getMoveScore(CardStackIndex from, CardStackIndex to) const;

private:
    /// A card that has moved in the model, and whose sprite has yet to follow.
    struct LiftedCard {
        CardSprite* sprite;
        CardStackIndex origin;
        CardSprite* uncovered;
        int score;
    };

    std::optional<LiftedCard> liftCard(const RegretData* move, CardStackIndex target);
    void closeGap(const LiftedCard& card, float wait, float arrival, bool mayCelebrate);
    Point getMagicStickTagetPos(int card) const;
    float putOnShow(const LiftedCard& card, float wait);
    void addCheckBox();
    void checkBoxBtnAction();
    void askForTap(float wait, float seconds);
    void endShowcase();

    CardLayer& table_;
    std::vector<LiftedCard> cardsOnShow_;
    RefVector<Node> props_;  // the lights and the finger
    ColorLayer* magicStickShade_ = nullptr;
    QVCheckBoxBtn* magicStickCheckBox_ = nullptr;
    float magicStickFlyTime_ = 0;
    int cardsAwaited_ = 0;
};
