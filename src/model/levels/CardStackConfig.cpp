/*
 * Turns card texts into one starting pile and back, and edits the pile by position. A card that
 * enters through addCard or replaceCardConfigForIndex is stamped with the pile's index, so the
 * passed object itself changes. Position lookups compare addresses, whereas isSameConfig compares
 * suits and numbers.
 */
#include "model/levels/CardStackConfig.h"

#include "model/Lists.h"
#include "toolkit/core/NumberText.h"
#include "toolkit/core/QVStringUtil.h"

namespace {

CardConfig* parseCard(const std::string& text)
{
    const auto pieces = QVStringUtil::componentsSeparatedByString(text, "_");
    // "3_12" gives suit 3 and number 12. With a single piece, front and back are the same text, so
    // the number becomes 0 rather than the suit read twice.
    const int suit = pieces.empty() ? 0 : leadingInt(pieces.front());
    const int number = pieces.size() < 2 ? 0 : leadingInt(pieces.back());
    return CardConfig::create(static_cast<CardSuitTypes>(suit), static_cast<CardNumTypes>(number));
}

}  // namespace

bool CardStackConfig::init(CardStackIndex index)
{
    cardStackIndex_ = index;
    return true;
}

bool CardStackConfig::init(const std::vector<std::string>& cards, CardStackIndex index)
{
    cardStackIndex_ = index;
    for (const std::string& text : cards)
        addCard(parseCard(text));
    return !isEmpty();
}

std::string CardStackConfig::toText() const
{
    std::string text;
    // Empty text marks the first card, which keeps a comma from leading: "3_12,1_5".
    for (const CardConfig* card : cardsArray_)
        text += (text.empty() ? "" : ",") + format("%d_%d", card->getCardSuitType(), card->getCardNumTypes());
    return text;
}

CardConfig* CardStackConfig::getCardConfigIndex(int position) const
{
    return elementAt(cardsArray_, position);
}

int CardStackConfig::getCardsAtStackRankIndex(const CardConfig* card) const
{
    return positionOf(cardsArray_, card);
}

bool CardStackConfig::isRedLastCard() const
{
    return !isEmpty() && getLastCard()->isRedCard();
}

bool CardStackConfig::isSameConfig(const CardStackConfig* other) const
{
    return other && other->cardStackIndex_ == cardStackIndex_ &&
           std::ranges::equal(cardsArray_, other->cardsArray_, &CardConfig::isSameConfig);
}

void CardStackConfig::addCard(CardConfig* card)
{
    if (!card)
        return;
    card->setStackIndex(cardStackIndex_);
    cardsArray_.emplace_back(card);
}

void CardStackConfig::replaceCardConfigForIndex(int position, CardConfig* card)
{
    // Only an occupied position can be replaced, so the pile never grows here.
    if (!card || !getCardConfigIndex(position))
        return;
    card->setStackIndex(cardStackIndex_);
    cardsArray_[position] = card;
}

void CardStackConfig::exchangeObject(const CardConfig* first, const CardConfig* second)
{
    const int one = getCardsAtStackRankIndex(first);
    const int other = getCardsAtStackRankIndex(second);
    // Unless both cards are found in this pile, the order stays as it is.
    if (one >= 0 && other >= 0)
        std::swap(cardsArray_[one], cardsArray_[other]);
}
