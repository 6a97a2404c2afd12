#pragma once

#include "engine/base/Values.h"

namespace engine {

// XML property lists, as `Dictionary`, `Array`, `String`, `Integer`, `Double` and `Bool` objects.

/// Null unless the text is a whole property list with a dictionary at its root.
Dictionary* parsePropertyList(std::string_view xml);
std::string formatPropertyList(const Dictionary& root);

/// Reads a package file or an absolute path; null when it is missing or malformed.
/// A package file that fails counts as missing content.
Dictionary* readPropertyList(const std::string& name);
/// True once the file is on the disk.
bool writePropertyList(const Dictionary& root, const std::string& path);

}  // namespace engine
