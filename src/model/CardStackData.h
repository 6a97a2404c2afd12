#pragma once

#include "model/CardData.h"

class CardStackConfig;

/// An ordered pile of cards; position 0 is the bottom. A plain one also serves as a hint: copies of the cards to
/// move, with their destination as its index and their source as its origin.
class CardStackData : public QVCoding {
public:
    static CardStackData* create(CardStackIndex index = kCardStackNone) { return make<CardStackData>(index); }
    static CardStackData* create(const CardStackConfig* config) { return make<CardStackData>(config); }
    bool init(CardStackIndex index);
    bool init(const CardStackConfig* config) { return refreshDataforConfig(config); }

    /// Takes the configured pile's index and new cards for its own. False, and no change, for null.
    bool refreshDataforConfig(const CardStackConfig* config);

    CardStackIndex getCardStackIndex() const { return cardStackIndex_; }
    CardStackIndex getOriginStackIndex() const { return originStackIndex_; }
    void setOriginStackIndex(CardStackIndex index) { originStackIndex_ = index; }
    bool isTableStack() const { return isTableStackIndex(cardStackIndex_); }
    bool isSuitStack() const { return isSuitStackIndex(cardStackIndex_); }
    bool isDeckStack() const { return cardStackIndex_ == kCardStackDeck; }
    bool isDiscardStack() const { return cardStackIndex_ == kCardStackDiscard; }

    const RefVector<CardData>& getCardsArray() const { return cardsArray_; }
    int getCardsCount() const { return static_cast<int>(cardsArray_.size()); }
    bool isEmpty() const { return cardsArray_.empty(); }
    /// The face-down cards under the lowest face-up one.
    int getBackCardsCount() const;

    // Finding gives null, or position -1, when there is no such card.
    CardData* getCard(int position) const;
    CardData* getFirstCard() const { return getCard(0); }
    CardData* getFirstFaceUpCard() const { return getCard(getBackCardsCount()); }
    CardData* getLastCard() const { return getCard(getLastCardIndexInArray()); }
    int getCardIndexInArray(const CardData* card) const;
    int getLastCardIndexInArray() const { return getCardsCount() - 1; }

    bool isRedLastCard() const;
    /// Holds cards, and none face down.
    bool isAllFaceUp() const;
    /// The top card has this card's suit and number.
    bool isLastCard(const CardData* card) const;
    /// The bottom card is a face-up king.
    bool firstCardisKing() const;

    // Adding ignores null, and gives the card this pile's index.
    virtual void addCard(CardData* card);
    void addCard(CardData* card, int position);
    /// Leaves the card's index as it is.
    void addCloneCard(CardData* card);
    /// Adds the other pile's cards from a position up; that pile keeps them too.
    virtual void addCardStack(const CardStackData* other, int from = 0);

    // Whoever goes on using a removed card must hold it.
    void removeCard(const CardData* card) { removeCardForIndex(getCardIndexInArray(card)); }
    void removeCardForIndex(int position);
    void removeCardForSuitNum(CardSuitTypes suit, CardNumTypes number);
    void removeFirstCard() { removeCardForIndex(0); }
    void removeLastCard() { removeCardForIndex(getLastCardIndexInArray()); }
    void removeAllCards() { cardsArray_.clear(); }

    void setLastCardFaceUp();

    /// A detached pile, bound for `target`, of copies of the cards from a position up.
    CardStackData* getCardStackAtAfterIndex(int position, CardStackIndex target) const;
    /// The same for one card; null without a card.
    CardStackData* getCardStackSingleCard(const CardData* card, CardStackIndex target) const;
    CardStackData* getCardStackSingleCard(int position, CardStackIndex target) const;

private:
    void archive(Fields& field) override;
    CardStackData* createDetached(CardStackIndex target) const;

    RefVector<CardData> cardsArray_;
    CardStackIndex cardStackIndex_ = kCardStackNone;
    CardStackIndex originStackIndex_ = kCardStackNone;
};

/// One of the seven tableau piles.
class TableStackData : public CardStackData {
public:
    static TableStackData* create(CardStackIndex index = kCardStackNone) { return make<TableStackData>(index); }
};

/// One of the four foundations.
class SuitStackData : public CardStackData {
public:
    static SuitStackData* create(CardStackIndex index = kCardStackNone) { return make<SuitStackData>(index); }

    bool isFull() const { return getCardsCount() == kCardsInSuit; }
    /// Built up from its ace in one suit, as play builds a foundation. An empty one is.
    bool climbsFromAce() const;
    /// Then turns the top card face up.
    void addCardStack(const CardStackData* other, int from = 0) override;
};

/// The stock.
class DeckStackData : public CardStackData {
public:
    static DeckStackData* create(CardStackIndex index = kCardStackNone) { return make<DeckStackData>(index); }
};

/// The waste: a card put on it turns face up.
class DiscardStackData : public CardStackData {
public:
    static DiscardStackData* create(CardStackIndex index = kCardStackNone) { return make<DiscardStackData>(index); }

    using CardStackData::addCard;
    void addCard(CardData* card) override;
};
