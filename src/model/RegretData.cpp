/*
 * Notes a card's place and face as plain values before a move and archives them by field name;
 * with no pointer to the card kept, the record does not depend on the card object.
 */
#include "model/RegretData.h"

bool RegretData::init(const CardData* card, CardStackIndex to, int position, bool byWand, bool turnedCardUp)
{
    if (!card)
        return false;
    originStackIndex_ = card->getCardStackIndex();
    toStackIndex_ = to;
    cardIndex_ = card->getCardIndex();
    isFaceUp_ = card->getIsFaceUp();
    rankIndex_ = position;
    cardSuitTypes_ = card->getCardSuitType();
    cardNumType_ = card->getCardNumTypes();
    didUsedMagicStick_ = byWand;
    isBackSLCard_ = turnedCardUp;
    return true;
}

void RegretData::archive(Fields& field)
{
    // The last argument in each of these calls equals the member's initial value; keep the two in
    // step.
    field("OriginStackIndex", originStackIndex_, kCardStackNone);
    field("ToStackIndex", toStackIndex_, kCardStackNone);
    field("IsFaceUp", isFaceUp_, false);
    field("RankIndex", rankIndex_, 0);
    field("DidUsedMagicStick", didUsedMagicStick_, false);
    field("CardIndex", cardIndex_, 0);
    field("CardSuitTypes", cardSuitTypes_, 0);
    field("CardNumType", cardNumType_, 0);
    field("bIsBackSLCard", isBackSLCard_, false);
}
