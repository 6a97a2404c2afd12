#pragma once

#include <regex>
#include <string>

/// What a player would take for a broken figure: a negative one, one of ten digits or more, or no number at all.
inline bool isGarbage(const std::string& text)
{
    static const std::regex garbage(R"(-\d|\d{10}|\b(nan|inf)\b)", std::regex::icase);
    return std::regex_search(text, garbage);
}
