/*
 * Keeps a pile ordered from bottom to top and each card's own pile index in step with it. Cards
 * enter through addCard, which stamps that index; addCloneCard leaves it out. Removal doesn't
 * reset the stamp. Hints are separate piles of clones, so changing one leaves the deal alone. The
 * foundations and the waste extend adding so that the top card ends face up.
 */
#include "model/CardStackData.h"

#include "model/Lists.h"
#include "model/levels/CardStackConfig.h"

bool CardStackData::init(CardStackIndex index)
{
    cardStackIndex_ = index;
    return true;
}

void CardStackData::archive(Fields& field)
{
    // Comes before the cards, because addCard stamps them with this index.
    field("CardStackIndex", cardStackIndex_, kCardStackNone);
    // The local list holds the cards while the pile is emptied and refilled. An empty list leaves
    // the pile as it is. Refilling goes through the virtual addCard, so the waste turns its cards
    // up here too.
    if (RefVector<CardData> cards = cardsArray_; field("CardsArray", cards) && !cards.empty()) {
        removeAllCards();
        for (CardData* card : cards)
            addCard(card);
    }
}

bool CardStackData::refreshDataforConfig(const CardStackConfig* config)
{
    if (!config)
        return false;
    removeAllCards();
    // Set before the cards are added, or they would be stamped with the old index.
    cardStackIndex_ = config->getCardStackIndex();
    for (const CardConfig* card : config->getCardsArray())
        addCard(CardData::create(card));
    return true;
}

int CardStackData::getBackCardsCount() const
{
    // Two cards down and two up give 2. With none face up the search runs to the end and gives the
    // full count, so getFirstFaceUpCard finds null.
    return static_cast<int>(std::ranges::find_if(cardsArray_, &CardData::getIsFaceUp) - cardsArray_.begin());
}

CardData* CardStackData::getCard(int position) const
{
    return elementAt(cardsArray_, position);
}

int CardStackData::getCardIndexInArray(const CardData* card) const
{
    return positionOf(cardsArray_, card);
}

bool CardStackData::isRedLastCard() const
{
    return !isEmpty() && getLastCard()->isRedCard();
}

bool CardStackData::isAllFaceUp() const
{
    // Face-down cards only ever lie under face-up ones.
    return !isEmpty() && getFirstCard()->getIsFaceUp();
}

bool CardStackData::isLastCard(const CardData* card) const
{
    return !isEmpty() && getLastCard()->checkIsSame(card);
}

bool CardStackData::firstCardisKing() const
{
    return isAllFaceUp() && getFirstCard()->isKingCard();
}

void CardStackData::addCard(CardData* card)
{
    addCard(card, getCardsCount());
}

void CardStackData::addCard(CardData* card, int position)
{
    if (!card)
        return;
    card->setCardStackIndex(cardStackIndex_);
    // A position out of range goes to the nearest end: 9 in a pile of four appends, -1 inserts at
    // the bottom.
    cardsArray_.emplace(cardsArray_.begin() + std::clamp(position, 0, getCardsCount()), card);
}

void CardStackData::addCloneCard(CardData* card)
{
    if (card)
        cardsArray_.emplace_back(card);
}

void CardStackData::addCardStack(const CardStackData* other, int from)
{
    // The end is fixed beforehand, so adding a pile to itself stops. The cards are shared, not
    // cloned, and afterwards carry this pile's index even though the other pile still lists them.
    for (int position = from, end = other ? other->getCardsCount() : 0; position < end; ++position)
        addCard(other->getCard(position));
}

void CardStackData::removeCardForIndex(int position)
{
    // The lookup doubles as the range check, so the -1 of a failed search removes nothing.
    if (getCard(position))
        cardsArray_.erase(cardsArray_.begin() + position);
}

void CardStackData::removeCardForSuitNum(CardSuitTypes suit, CardNumTypes number)
{
    // Removes every card with this code; the five of hearts is 13 + 5 = 18.
    std::erase_if(cardsArray_, [&](const CardData* card) { return card->getCardIndex() == cardCode(suit, number); });
}

void CardStackData::setLastCardFaceUp()
{
    if (CardData* top = getLastCard())
        top->setIsFaceUp(true);
}

CardStackData* CardStackData::createDetached(CardStackIndex target) const
{
    // The target becomes the pile's own index, so clones added to it are stamped with their
    // destination, while the origin remembers this pile.
    CardStackData* detached = create(target);
    detached->setOriginStackIndex(cardStackIndex_);
    return detached;
}

CardStackData* CardStackData::getCardStackAtAfterIndex(int position, CardStackIndex target) const
{
    CardStackData* detached = createDetached(target);
    // Ends at the first null, one past the top. A start outside the pile therefore gives an empty
    // pile, not null.
    while (const CardData* card = getCard(position++))
        detached->addCard(card->cloneCardData());
    return detached;
}

CardStackData* CardStackData::getCardStackSingleCard(const CardData* card, CardStackIndex target) const
{
    if (!card)
        return nullptr;
    CardStackData* detached = createDetached(target);
    detached->addCard(card->cloneCardData());
    return detached;
}

CardStackData* CardStackData::getCardStackSingleCard(int position, CardStackIndex target) const
{
    return getCardStackSingleCard(getCard(position), target);
}

bool SuitStackData::climbsFromAce() const
{
    const RefVector<CardData>& cards = getCardsArray();
    for (std::size_t position = 0; position < cards.size(); ++position) {
        // Ace, two, three of one suit passes; ace, three fails at position 1, because 3 is not 1 +
        // 1.
        if (!(position == 0 ? cards[position]->isAceCard() : cards[position]->follows(*cards[position - 1])))
            return false;
    }
    return true;
}

void SuitStackData::addCardStack(const CardStackData* other, int from)
{
    // The cards must be on the pile first, as only the new top is turned; those beneath keep their
    // side.
    CardStackData::addCardStack(other, from);
    setLastCardFaceUp();
}

void DiscardStackData::addCard(CardData* card)
{
    // The base addCardStack calls this override for each card, so a whole pile moved here ends
    // face up, not just its top.
    CardStackData::addCard(card);
    setLastCardFaceUp();
}
