#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Ids such as "12" or "3_48", in the order they were added. An integer id is its decimal text.
class IdSet {
public:
    /// An id that is there already moves to the end.
    void insert(std::string id);
    void insert(int id) { insert(std::to_string(id)); }
    void erase(std::string_view id);
    void erase(int id) { erase(std::to_string(id)); }
    void clear() { *this = {}; }

    bool contains(std::string_view id) const { return index_.contains(id); }
    bool contains(int id) const { return contains(std::to_string(id)); }
    bool empty() const { return ids_.empty(); }
    int size() const { return static_cast<int>(ids_.size()); }
    const std::string& operator[](int index) const { return ids_[index]; }
    auto begin() const { return ids_.begin(); }
    auto end() const { return ids_.end(); }

    bool operator==(const IdSet&) const = default;

private:
    std::vector<std::string> ids_;
    std::set<std::string, std::less<>> index_;
};
