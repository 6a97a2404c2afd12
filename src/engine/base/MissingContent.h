#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Notes that the game wanted content that is absent or unreadable. The game goes on; the tools fail on it.
/// Kinds: "picture", "frame", "sheet", "skeleton", "animation", "sound", "font", "glyph", "text", "file".
void reportMissing(std::string_view kind, std::string_view name);

/// How often each was wanted since the launch, by "kind name".
const std::map<std::string, int>& missingContent();

}  // namespace engine
