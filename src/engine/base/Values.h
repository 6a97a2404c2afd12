#pragma once

#include "engine/base/Object.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A plain value as an object, for property lists, archives and notifications. Elsewhere use the plain value.
template <class T>
class Boxed : public Object {
public:
    static Boxed* create(T value) { return make<Boxed>(std::move(value)); }
    explicit Boxed(T value) : value_(std::move(value)) {}

    const T& getValue() const { return value_; }

private:
    T value_;
};

using String = Boxed<std::string>;
using Integer = Boxed<int>;
using Float = Boxed<float>;
using Double = Boxed<double>;
using Bool = Boxed<bool>;

/// The value inside an object, or the fallback when it is null or holds another type.
template <class T>
T unbox(const Object* object, T fallback = {})
{
    const auto* boxed = dynamic_cast<const Boxed<T>*>(object);
    return boxed ? boxed->getValue() : fallback;
}

/// A list of objects of any class. A list of one class is a `RefVector`.
class Array : public Object {
public:
    static Array* create(RefVector<Object> items = {}) { return make<Array>(std::move(items)); }
    explicit Array(RefVector<Object> items) : items_(std::move(items)) {}

    int count() const { return static_cast<int>(items_.size()); }
    /// Null when the index is out of range or the element is no T.
    template <class T = Object>
    T* at(int index) const
    {
        return index >= 0 && index < count() ? dynamic_cast<T*>(items_[index].get()) : nullptr;
    }
    /// Ignores null.
    void add(Object* object);

    RefVector<Object>& items() { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    RefVector<Object> items_;
};

/// Objects by key, iterated in the order they were set. An integer key is its decimal text.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        RefPtr<Object> value;
    };

    /// Walks the entries in order, past the places of removed ones.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        Iterator() = default;
        Iterator(const Entry* at, const Entry* end) : at_(at), end_(end) { skipRemoved(); }

        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        Iterator& operator++()
        {
            ++at_;
            skipRemoved();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void skipRemoved()
        {
            while (at_ != end_ && !at_->value)
                ++at_;
        }

        const Entry* at_ = nullptr;
        const Entry* end_ = nullptr;
    };

    static Dictionary* create() { return make<Dictionary>(); }

    int count() const { return static_cast<int>(isIndexed() ? index_.size() : entries_.size()); }
    bool contains(std::string_view key) const { return positionOf(key).has_value(); }

    /// Null when the key is missing or its value is no T.
    template <class T = Object>
    T* get(std::string_view key) const
    {
        return dynamic_cast<T*>(find(key));
    }
    template <class T = Object>
    T* get(int key) const
    {
        return get<T>(std::to_string(key));
    }

    /// Replacing a key moves it to the end. Ignores null.
    void set(std::string_view key, Object* value);
    void set(int key, Object* value) { set(std::to_string(key), value); }
    void remove(std::string_view key);
    void remove(int key) { remove(std::to_string(key)); }
    void clear();

    std::vector<std::string> keys() const;
    /// How many times an entry has been moved or renumbered, in growing, closing gaps and rebuilding the index: the
    /// work whose sum must grow with the changes made, not with the changes times the length.
    std::size_t getMoveCount() const { return moves_; }
    Iterator begin() const { return {entries_.data(), entries_.data() + entries_.size()}; }
    Iterator end() const { return {entries_.data() + entries_.size(), entries_.data() + entries_.size()}; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    bool isIndexed() const { return !index_.empty(); }
    Object* find(std::string_view key) const;
    std::optional<std::size_t> positionOf(std::string_view key) const;
    /// Takes the entry out and hands its value to the caller, to let go of once the dictionary is whole.
    RefPtr<Object> takeOut(std::size_t position);
    void append(Entry entry);
    void closeGaps();
    void reindex();

    // Most dictionaries hold a record's handful of fields, and an archive holds thousands of them: a scan finds
    // a key among so few sooner than a hash, and an index would cost more memory than the entries. Only a long
    // dictionary keeps one.
    //
    // A long dictionary leaves a removed entry's place empty, with a null value, so that removing or replacing a
    // key costs what a lookup does: shifting the entries after it and renumbering them would cost the length.
    // The index holds the live keys alone, and the gaps are closed once they outnumber them.
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
    std::size_t moves_ = 0;
};

}  // namespace engine
