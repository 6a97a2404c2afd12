/*
 * Keeps the same ids twice: a vector holds their order, a sorted set answers lookups.
 */
#include "toolkit/core/IdSet.h"

void IdSet::insert(std::string id)
{
    if (!index_.insert(id).second)
        std::erase(ids_, id);
    ids_.push_back(std::move(id));
}

void IdSet::erase(std::string_view id)
{
    const auto found = index_.find(id);
    if (found == index_.end())
        return;
    // The index entry goes last, since its text is what the vector is searched for.
    std::erase(ids_, *found);
    index_.erase(found);
}
