#pragma once

// Where the fields of a saved profile stand: in the archive's JSON by their paths, and in the packed strings of its
// cloud copy by their places.

#include "support/SavedArchive.h"

#include <set>
#include <string>
#include <vector>

/// A path without the coding envelopes, as a reader of the archive names a field.
std::string fieldName(std::string path);
/// Every number below the node, by its path.
void listNumbers(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& found);
/// Every value below the node, containers too, by its path.
void listFields(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& found);
/// The fields whose values differ, named without envelopes.
std::set<std::string> changedFields(const Json& before, const Json& after);
/// The dictionary of entries that the field lies in, or nothing.
std::string collectionOf(const std::string& field);

/// A number in one of the four strings of a cloud copy: where it stands and how long it is.
struct CloudNumber {
    std::size_t string;
    std::size_t at;
    std::size_t length;
};

/// A field of a cloud string, or an item of a list in one: where it stands, how long it is, the separator that ends
/// it, and where the fields beside it end.
struct CloudField {
    std::size_t string;
    std::size_t at;
    std::size_t length;
    char separator;
    std::size_t end;
};

/// The fields of the text between from and to, at the outermost level of separators that it holds, and theirs in turn.
/// A minus that begins a field is its sign; an empty piece after the last separator only ends the list.
void listCloudFields(const std::string& text, std::size_t string, std::size_t from, std::size_t to, std::size_t level,
                     std::vector<CloudField>& found);
