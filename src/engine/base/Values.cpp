/*
 * Keeps a dictionary's entries in a vector in the order they were set, and finds keys by a scan
 * or, once there are more than 16 entries, through a hash index of positions. Without an index the
 * vector has no gaps; with one, a removed entry may stay as a gap. Setting and removing work
 * through takeOut and append, which keep entries and index in step, and the old value is let go
 * after that.
 */
#include "engine/base/Values.h"

#include <algorithm>
#include <utility>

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
    if (isIndexed()) {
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
    const auto position = positionOf(key);
    // The newest key is replaced where it stands, which is where it would move to.
    if (position && *position + 1 == entries_.size()) {
        // The key and its position stay the same, so the index needs no change.
        const RefPtr<Object> replaced = std::exchange(entries_.back().value, value);
        return;
    }
    // Copied first: the key and the value may belong to the entry that is being replaced.
    Entry entry{std::string(key), value};
    const RefPtr<Object> replaced = position ? takeOut(*position) : nullptr;
    append(std::move(entry));
}

void Dictionary::remove(std::string_view key)
{
    const auto position = positionOf(key);
    if (!position)
        return;
    const RefPtr<Object> removed = takeOut(*position);
}

void Dictionary::clear()
{
    // Let go only once the dictionary is empty and whole: a dying value may look into it.
    const std::vector<Entry> removed = std::exchange(entries_, {});
    index_.clear();
}

RefPtr<Object> Dictionary::takeOut(std::size_t position)
{
    RefPtr<Object> value = std::move(entries_[position].value);
    if (!isIndexed()) {
        moves_ += entries_.size() - position - 1;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        return value;
    }
    index_.erase(entries_[position].key);
    // Gaps at the end go at once, so the last entry is live and set can tell the newest key by its
    // position.
    while (!entries_.empty() && !entries_.back().value)
        entries_.pop_back();
    // With 17 entries, removing the first nine leaves 8 live keys: 17 exceeds 16, so the gaps
    // close, and so few entries lose their index too.
    if (entries_.size() > 2 * index_.size())
        closeGaps();
    return value;
}

void Dictionary::append(Entry entry)
{
    if (entries_.size() == entries_.capacity()) {
        moves_ += entries_.size();
        entries_.reserve(std::max(kLeastRoom, 2 * entries_.size()));
    }
    entries_.push_back(std::move(entry));
    // The seventeenth entry has the index built for all; after that each new one adds its own
    // position.
    if (isIndexed())
        index_.emplace(entries_.back().key, entries_.size() - 1);
    else if (entries_.size() > kMostScanned)
        reindex();
}

void Dictionary::closeGaps()
{
    moves_ += entries_.size();
    std::erase_if(entries_, [](const Entry& entry) { return !entry.value; });
    if (entries_.size() <= kMostScanned)
        return reindex();
    // The index already holds exactly the live keys, so the lookup cannot miss and only positions
    // change.
    for (std::size_t position = 0; position < entries_.size(); ++position)
        index_.find(entries_[position].key)->second = position;
}

void Dictionary::reindex()
{
    index_.clear();
    if (entries_.size() <= kMostScanned)
        return;
    moves_ += entries_.size();
    index_.reserve(entries_.size());
    for (std::size_t position = 0; position < entries_.size(); ++position)
        index_.emplace(entries_[position].key, position);
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> keys;
    keys.reserve(count());
    for (const Entry& entry : *this)
        keys.push_back(entry.key);
    return keys;
}

}  // namespace engine
