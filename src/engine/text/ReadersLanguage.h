#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The language that texts are laid out in from now on ("pl", "zh-Hant"): it picks the forms of the Chinese characters
/// and the language's own rules of breaking lines. Empty is the device's.
void setReadersLanguage(std::string_view tag);
/// The one chosen, else the device's.
const std::string& readersLanguage();

}  // namespace engine
