/*
 * Copies and compares single cards by suit and number, keeping the pile apart from that identity.
 */
#include "model/levels/CardConfig.h"

bool CardConfig::init(CardSuitTypes suit, CardNumTypes number)
{
    cardSuitType_ = suit;
    cardNumTypes_ = number;
    return true;
}

CardConfig* CardConfig::cloneCardData() const
{
    CardConfig* copy = create(cardSuitType_, cardNumTypes_);
    // create leaves the pile at none, so it has to be carried over separately.
    copy->setStackIndex(stackIndex_);
    return copy;
}

void CardConfig::refreshOtherConfig(const CardConfig* other)
{
    // init does not touch the pile index, and null changes nothing.
    if (other)
        init(other->cardSuitType_, other->cardNumTypes_);
}

bool CardConfig::isSameConfig(const CardConfig* other) const
{
    return other && other->cardSuitType_ == cardSuitType_ && other->cardNumTypes_ == cardNumTypes_;
}
