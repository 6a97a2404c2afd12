/*
 * Saves and loads the count of one prop, and changes it through countPlus.
 */
#include "profile/PropData.h"

#include "profile/Counting.h"
#include "profile/features/Mending.h"

bool PropData::init(PropID id)
{
    propID_ = id;
    return true;
}

void PropData::archive(Fields& field)
{
    field("PropID", propID_, 0);
    field("PropNumber", propNumber_, 0);
}

void PropData::didDecode()
{
    // A loaded number may be out of range, so it is clamped.
    propNumber_ = std::clamp(propNumber_.get(), 0, kLargestCount);
}

void PropData::addPropNumber(int count)
{
    propNumber_ = countPlus(propNumber_, count);
}
