#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// Texts by row and then by column.
using StringTable = std::map<std::string, std::map<std::string, std::string>>;

/// Reads a property list of dictionaries of strings, and skips whatever else it holds. Nothing when the file is missing
/// or malformed. It makes no objects and counts nothing as missing, so any thread may call it.
std::optional<StringTable> readStringTable(const std::string& name);

}  // namespace engine
