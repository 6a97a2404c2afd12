#pragma once

#include "model/levels/CardConfig.h"

/// One starting pile of a level. Position 0 is dealt first; the last card is the top.
class CardStackConfig : public Object {
public:
    static CardStackConfig* create(CardStackIndex index) { return make<CardStackConfig>(index); }
    /// From texts such as "3_12", the suit and the number. Null when there are none.
    static CardStackConfig* create(const std::vector<std::string>& cards, CardStackIndex index)
    {
        return make<CardStackConfig>(cards, index);
    }
    bool init(CardStackIndex index);
    bool init(const std::vector<std::string>& cards, CardStackIndex index);

    /// The cards' texts joined by commas, as a level file holds them.
    std::string toText() const;

    int getCardsCount() const { return static_cast<int>(cardsArray_.size()); }
    bool isEmpty() const { return cardsArray_.empty(); }
    /// The card at a position, or null.
    CardConfig* getCardConfigIndex(int position) const;
    /// The position of that very card, or -1.
    int getCardsAtStackRankIndex(const CardConfig* card) const;
    CardConfig* getLastCard() const { return getCardConfigIndex(getCardsCount() - 1); }
    bool isRedLastCard() const;
    /// The same pile, with the same cards in the same order.
    bool isSameConfig(const CardStackConfig* other) const;

    void addCard(CardConfig* card);
    void replaceCardConfigForIndex(int position, CardConfig* card);
    /// Swaps two cards of this pile.
    void exchangeObject(const CardConfig* first, const CardConfig* second);

    CardStackIndex getCardStackIndex() const { return cardStackIndex_; }
    void setCardStackIndex(CardStackIndex index) { cardStackIndex_ = index; }
    const RefVector<CardConfig>& getCardsArray() const { return cardsArray_; }
    void setCardsArray(RefVector<CardConfig> cards) { cardsArray_ = std::move(cards); }

private:
    CardStackIndex cardStackIndex_ = kCardStackNone;
    RefVector<CardConfig> cardsArray_;
};
