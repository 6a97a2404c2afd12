#pragma once

#include "model/RegretData.h"

/// One undo step: a record for each card that one action moved, the card that was picked up first.
class RegretStackData : public QVCoding {
public:
    static RegretStackData* create(CardStackIndex source = kCardStackNone) { return make<RegretStackData>(source); }
    bool init(CardStackIndex source);

    /// Appends a record as `RegretData::create` makes it; nothing without a card.
    void addRegretCard(const CardData* card, CardStackIndex to, int position, bool byWand = false,
                       bool turnedCardUp = false);
    void removeRegretCard(const RegretData* record);

    const RefVector<RegretData>& getRegretsArray() const { return regretsArray_; }
    int getRegretsCount() const { return static_cast<int>(regretsArray_.size()); }
    bool isEmpty() const { return regretsArray_.empty(); }
    /// Null when out of range.
    RegretData* getRegretCard(int position) const;
    RegretData* getFirstRegretCard() const { return getRegretCard(0); }
    RegretData* getLastRegretCard() const { return getRegretCard(getRegretsCount() - 1); }

    /// The pile the move started from.
    CardStackIndex getRegretStackIndex() const { return regretStackIndex_; }
    bool isTableStack() const { return isTableStackIndex(regretStackIndex_); }
    bool isSuitStack() const { return isSuitStackIndex(regretStackIndex_); }
    bool isDeckStack() const { return regretStackIndex_ == kCardStackDeck; }
    bool isDiscardStack() const { return regretStackIndex_ == kCardStackDiscard; }
    /// The step took the whole waste back into the stock; any other step from the waste took its top card somewhere.
    bool isRecycle() const
    {
        return isDiscardStack() && !isEmpty() && getFirstRegretCard()->getToStackIndex() == kCardStackDeck;
    }

    bool getDidUsedMagicStick() const { return didUsedMagicStick_; }
    void setDidUsedMagicStick(bool byWand) { didUsedMagicStick_ = byWand; }

private:
    void archive(Fields& field) override;

    RefVector<RegretData> regretsArray_;
    CardStackIndex regretStackIndex_ = kCardStackNone;
    bool didUsedMagicStick_ = false;
};
