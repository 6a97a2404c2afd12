#include "engine/base/Values.h"

namespace engine {

void Array::add(Object* object)
{
    if (object)
        items_.emplace_back(object);
}

Object* Dictionary::find(std::string_view key) const
{
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second->value.get();
}

void Dictionary::set(std::string_view key, Object* value)
{
    if (!value)
        return;
    // Copied first: the key and the value may belong to the entry that is being replaced.
    Entry entry{std::string(key), value};
    remove(entry.key);
    const auto added = entries_.insert(entries_.end(), std::move(entry));
    index_.emplace(added->key, added);
}

void Dictionary::remove(std::string_view key)
{
    const auto found = index_.find(key);
    if (found == index_.end())
        return;
    const auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
}

void Dictionary::clear()
{
    index_.clear();
    entries_.clear();
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> keys;
    for (const Entry& entry : entries_)
        keys.push_back(entry.key);
    return keys;
}

}  // namespace engine
