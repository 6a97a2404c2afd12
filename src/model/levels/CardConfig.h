#pragma once

#include "engine/Base.h"
#include "model/CardTypes.h"

/// One card of a level, before it is dealt.
class CardConfig : public Object {
public:
    static CardConfig* create(CardSuitTypes suit, CardNumTypes number) { return make<CardConfig>(suit, number); }
    static CardConfig* createFromCode(int code) { return create(suitOfCode(code), numberOfCode(code)); }
    bool init(CardSuitTypes suit, CardNumTypes number);

    /// A copy with the same suit, number and pile.
    CardConfig* cloneCardData() const;
    /// Takes the other's suit and number, and stays in its own pile.
    void refreshOtherConfig(const CardConfig* other);
    bool isSameConfig(const CardConfig* other) const;

    /// From 1 to 52.
    int getCardIndexCfg() const { return cardCode(cardSuitType_, cardNumTypes_); }
    bool isRedCard() const { return isRedSuit(cardSuitType_); }

    CardSuitTypes getCardSuitType() const { return cardSuitType_; }
    void setCardSuitType(CardSuitTypes suit) { cardSuitType_ = suit; }
    CardNumTypes getCardNumTypes() const { return cardNumTypes_; }
    void setCardNumTypes(CardNumTypes number) { cardNumTypes_ = number; }
    CardStackIndex getStackIndex() const { return stackIndex_; }
    void setStackIndex(CardStackIndex index) { stackIndex_ = index; }

private:
    CardSuitTypes cardSuitType_{};
    CardNumTypes cardNumTypes_{};
    CardStackIndex stackIndex_ = kCardStackNone;
};
