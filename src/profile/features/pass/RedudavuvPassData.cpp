/*
 * Keeps the claim flags of the pass levels and works out which free rewards a player has reached
 * but not taken. Counting and settling walk the same levels, from lastFreeLevel down to 1, so the
 * number shown as claimable matches what activityEnd pays out. Held keys are counted towards
 * further levels first, without changing the player's stored level.
 */
#include "profile/features/pass/RedudavuvPassData.h"

#include "profile/features/DataCfg.h"
#include "toolkit/core/QvUtilityClass.h"

#include <algorithm>

namespace {

/// The level on which a player would stand once the keys are counted.
int reachableLevel(int level, int keys)
{
    // If levels 4 and 5 cost 10 keys each and level 6 costs 10, a player on level 3 with 25 keys
    // reaches level 5 with 5 left over.
    for (; level < kPassTopLevel; ++level) {
        const int needed = DataCfg::getRedudavuvPassCfg(level + 1).keysNeeded;
        // A level without a positive cost ends the walk instead of being passed for free.
        if (needed < 1 || keys < needed)
            break;
        keys -= needed;
    }
    return level;
}

/// The top level pays on the video track only.
int lastFreeLevel(int level, int keys)
{
    return std::min(reachableLevel(level, keys), kPassTopLevel - 1);
}

}  // namespace

void RedudavuvPassData::archive(Fields& field)
{
    field("PassDisplayAllBonus", displayAllBonus_, false);
    field.asText("SPassAllItemStateDic", itemStates_);
}

void RedudavuvPassData::didDecode()
{
    // Repacking keeps nothing of a stored number but its two flags. The lookups never insert, so
    // the map can be read while it is being walked.
    for (auto& [level, state] : itemStates_)
        state = QvUtilityClass::pack2Bool(isFreeClaimed(level), isVideoClaimed(level));
}

int RedudavuvPassData::getItemState(int level) const
{
    // A level without an entry has nothing claimed, which is why clearing the map is enough for a
    // reset.
    const auto found = itemStates_.find(level);
    return found == itemStates_.end() ? 0 : found->second;
}

bool RedudavuvPassData::isFreeClaimed(int level) const
{
    return QvUtilityClass::UnpackBoolA(getItemState(level));
}

bool RedudavuvPassData::isVideoClaimed(int level) const
{
    return QvUtilityClass::UnpackBoolB(getItemState(level));
}

bool RedudavuvPassData::allCanClaimNum(int count) const
{
    for (int level = 1; level <= count; ++level) {
        if (!isVideoClaimed(level) || (level != kPassTopLevel && !isFreeClaimed(level)))
            return true;
    }
    return false;
}

int RedudavuvPassData::getCanClaimNum(int level, int keys) const
{
    int waiting = 0;
    for (int reached = lastFreeLevel(level, keys); reached >= 1; --reached)
        waiting += !isFreeClaimed(reached);
    return waiting;
}

void RedudavuvPassData::activityEnd(int level, int keys, int& gold, int& wands) const
{
    for (int reached = lastFreeLevel(level, keys); reached >= 1; --reached) {
        if (isFreeClaimed(reached))
            continue;
        const RedudavuvPassCfg row = DataCfg::getRedudavuvPassCfg(reached);
        gold += row.freeGold;
        wands += row.freeWands;
    }
}
