/*
 * Gathers the card records of one undo step and archives them with the source pile. Their order
 * matters, as the first record decides whether the step counts as a recycle.
 */
#include "model/RegretStackData.h"

#include "model/Lists.h"

bool RegretStackData::init(CardStackIndex source)
{
    regretStackIndex_ = source;
    return true;
}

void RegretStackData::archive(Fields& field)
{
    field("RegretStackIndex", regretStackIndex_, kCardStackNone);
    // Reading goes into a copy, so a failed or empty read leaves the records already held.
    if (RefVector<RegretData> records = regretsArray_; field("RegretsArray", records) && !records.empty())
        regretsArray_ = std::move(records);
    field("DidUsedMagicStick", didUsedMagicStick_, false);
}

void RegretStackData::addRegretCard(const CardData* card, CardStackIndex to, int position, bool byWand,
                                    bool turnedCardUp)
{
    if (RegretData* record = RegretData::create(card, to, position, byWand, turnedCardUp))
        regretsArray_.emplace_back(record);
}

void RegretStackData::removeRegretCard(const RegretData* record)
{
    // Matches the object itself; another record with the same values stays.
    std::erase(regretsArray_, record);
}

RegretData* RegretStackData::getRegretCard(int position) const
{
    return elementAt(regretsArray_, position);
}
