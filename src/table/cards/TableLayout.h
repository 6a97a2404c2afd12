#pragma once

#include "model/GameData.h"

/// The geometry of the table: where the middle of each card belongs, and which pile lies under a point.
class TableLayout {
public:
    TableLayout() = default;
    /// The deal must outlive the layout.
    TableLayout(const GameData* deal, bool leftHanded);

    /// The top row is mirrored.
    bool isLeftHanded() const { return leftHanded_; }
    Size getCardSize() const { return cardSize_; }
    /// The step between the face-up cards of a tableau pile.
    float getCardOffsetY() const { return rowPitch_; }

    /// A column of the top row: the foundations are 0 to 3, the stock is 6.
    Point getPosForIndex_Suit(int column) const;
    Point getPosForIndex_Deck() const;
    /// The waste card with that many cards on top of it.
    Point getPosForIndex_Discard(int depth) const;
    Point getPosForIndex(int pile, int position, bool faceUp) const;
    /// The empty place of any pile.
    Point getSlotPos(CardStackIndex stack) const;
    /// Where a card put on a tableau pile or a foundation would lie.
    Point getLandingPos(CardStackIndex stack) const;
    /// Where the card lies once nothing moves.
    Point getRestingPos(const CardData& card) const;

    /// The tableau column under a point; it may be outside 0 to 6.
    int getPosGussForTouched(Point point) const;
    int getPosGussForTouchedTop(Point point) const;
    /// The foundation or the waste under a point of the top row, if any.
    CardStackIndex getTopStackIndexForTouch(Point point) const;

private:
    float getLeftEdge() const { return tableOrigin_.x - cardSize_.width / 2; }

    const GameData* deal_ = nullptr;
    bool leftHanded_ = false;
    Size window_;
    Size cardSize_;
    float columnPitch_ = 0;
    float rowPitch_ = 0;
    float fanPitch_ = 0;
    // The first column's x, and the row's distance from the top edge.
    Point topRowOrigin_;
    Point tableOrigin_;
};
