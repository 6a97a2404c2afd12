#pragma once

#include "model/CardData.h"

/// One moved card of an undo step, or a move that the magic wand proposes. It names the card by its index, so it
/// survives saving.
class RegretData : public QVCoding {
public:
    static RegretData* create() { return make<RegretData>(); }
    /// Make it before the card moves: it notes where the card lies now. Null without a card.
    static RegretData* create(const CardData* card, CardStackIndex to, int position, bool byWand = false,
                              bool turnedCardUp = false)
    {
        return make<RegretData>(card, to, position, byWand, turnedCardUp);
    }
    bool init() { return true; }
    bool init(const CardData* card, CardStackIndex to, int position, bool byWand, bool turnedCardUp);

    CardStackIndex getOriginStackIndex() const { return originStackIndex_; }
    void setOriginStackIndex(CardStackIndex index) { originStackIndex_ = index; }
    CardStackIndex getToStackIndex() const { return toStackIndex_; }
    void setToStackIndex(CardStackIndex index) { toStackIndex_ = index; }
    int getCardIndex() const { return cardIndex_; }
    void setCardIndex(int index) { cardIndex_ = index; }
    bool getIsFaceUp() const { return isFaceUp_; }
    void setIsFaceUp(bool faceUp) { isFaceUp_ = faceUp; }
    /// The card's position in the pile it came from.
    int getRankIndex() const { return rankIndex_; }
    void setRankIndex(int position) { rankIndex_ = position; }
    CardSuitTypes getCardSuitTypes() const { return cardSuitTypes_; }
    void setCardSuitTypes(CardSuitTypes suit) { cardSuitTypes_ = suit; }
    CardNumTypes getCardNumType() const { return cardNumType_; }
    void setCardNumType(CardNumTypes number) { cardNumType_ = number; }
    bool getDidUsedMagicStick() const { return didUsedMagicStick_; }
    void setDidUsedMagicStick(bool byWand) { didUsedMagicStick_ = byWand; }
    /// The wand's move also turned a tableau card up, which undoing must turn down again.
    bool getIsBackSLCard() const { return isBackSLCard_; }
    void setIsBackSLCard(bool turnedCardUp) { isBackSLCard_ = turnedCardUp; }

private:
    void archive(Fields& field) override;

    CardStackIndex originStackIndex_ = kCardStackNone;
    CardStackIndex toStackIndex_ = kCardStackNone;
    int cardIndex_ = 0;
    int rankIndex_ = 0;
    CardSuitTypes cardSuitTypes_{};
    CardNumTypes cardNumType_{};
    bool isFaceUp_ = false;
    bool didUsedMagicStick_ = false;
    bool isBackSLCard_ = false;
};
