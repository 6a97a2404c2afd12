#include "profile/PropData.h"

#include "profile/Counting.h"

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

void PropData::addPropNumber(int count)
{
    propNumber_ = countPlus(propNumber_, count);
}
