#include "engine/base/Values.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostScanned = 16;
constexpr std::size_t kLeastRoom = 4;

}  // namespace

void Array::add(Object* object)
{
    if (object)
        items_.emplace_back(object);
}

Object* Dictionary::find(std::string_view key) const
{
    const auto position = positionOf(key);
    return position ? entries_[*position].value.get() : nullptr;
}

std::optional<std::size_t> Dictionary::positionOf(std::string_view key) const
{
    if (!index_.empty()) {
        const auto found = index_.find(key);
        return found == index_.end() ? std::nullopt : std::optional(found->second);
    }
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? std::nullopt : std::optional<std::size_t>(found - entries_.begin());
}

void Dictionary::set(std::string_view key, Object* value)
{
    if (!value)
        return;
    // The newest key is replaced where it stands, which is where it would move to.
    if (const auto position = positionOf(key); position && *position + 1 == entries_.size()) {
        entries_.back().value = value;
        return;
    }
    // Copied first: the key and the value may belong to the entry that is being replaced.
    Entry entry{std::string(key), value};
    remove(entry.key);
    if (entries_.size() == entries_.capacity())
        entries_.reserve(std::max(kLeastRoom, 2 * entries_.size()));
    entries_.push_back(std::move(entry));
    if (!index_.empty())
        index_.emplace(entries_.back().key, entries_.size() - 1);
    else if (entries_.size() > kMostScanned)
        reindex();
}

void Dictionary::remove(std::string_view key)
{
    const auto position = positionOf(key);
    if (!position)
        return;
    // Let go only once the dictionary is whole again: a dying value may look into it.
    const Entry removed = std::move(entries_[*position]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*position));
    if (!index_.empty())
        reindex();
}

void Dictionary::clear()
{
    index_.clear();
    entries_.clear();
}

void Dictionary::reindex()
{
    index_.clear();
    if (entries_.size() <= kMostScanned)
        return;
    index_.reserve(entries_.size());
    for (std::size_t position = 0; position < entries_.size(); ++position)
        index_.emplace(entries_[position].key, position);
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.push_back(entry.key);
    return keys;
}

}  // namespace engine
