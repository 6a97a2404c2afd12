/*
 * Lists the places of values in saved profiles and names them. JSON is walked depth first, with a
 * json_pointer as the place, and fieldName strips the envelopes from paths so that changedFields
 * can give plain names. Cloud strings are split separator by separator, with offsets into the
 * whole text as places.
 */
#include "SweptFields.h"

#include <regex>
#include <string_view>

namespace {

/// The separators of the cloud strings, from the fields of a string down to the items of a list.
constexpr std::string_view kCloudSeparators = "|;:,-";

}  // namespace

std::string fieldName(std::string path)
{
    static constexpr std::string_view kEnvelope = "/CodingValue";
    // The search starts over after each cut, so nested envelopes go too:
    // /a/CodingValue/b/CodingValue/c becomes /a/b/c.
    for (std::size_t at; (at = path.find(kEnvelope)) != path.npos;)
        path.erase(at, kEnvelope.size());
    return path;
}

void listNumbers(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& found)
{
    if (node.is_number())
        found.push_back(at);
    else if (node.is_object())
        for (const auto& [key, child] : node.items())
            listNumbers(child, at / key, found);
    else if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i)
            listNumbers(node[i], at / i, found);
}

void listFields(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& found)
{
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            found.push_back(at / key);
            listFields(child, at / key, found);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            found.push_back(at / i);
            listFields(node[i], at / i, found);
        }
    }
}

std::set<std::string> changedFields(const Json& before, const Json& after)
{
    std::set<std::string> changed;
    // The diff is a JSON Patch, so an entry added or removed as a whole gives its own path and not
    // those of the values in it.
    for (const Json& operation : Json::diff(before, after))
        changed.insert(fieldName(operation["path"].get<std::string>()));
    return changed;
}

std::string collectionOf(const std::string& field)
{
    // The first group is greedy and takes the last Dic that has an entry below it:
    // /gameUser/PropDic/4/PropNumber gives /gameUser/PropDic, while /gameUser/PropDic alone gives
    // nothing.
    static const std::regex entry(R"(^(.*Dic)/[^/]+(/.*)?$)");
    std::smatch match;
    return std::regex_match(field, match, entry) ? match[1].str() : std::string();
}

void listCloudFields(const std::string& text, std::size_t string, std::size_t from, std::size_t to, std::size_t level,
                     std::vector<CloudField>& found)
{
    for (; level < kCloudSeparators.size(); ++level) {
        const char separator = kCloudSeparators[level];
        std::vector<std::pair<std::size_t, std::size_t>> pieces;
        std::size_t start = from;
        for (std::size_t at = from; at < to; ++at) {
            // In 1,-2;3 the semicolon gives 1,-2 and 3, and the comma then gives 1 and -2, whose
            // minus is no separator because it begins the piece.
            if (text[at] == separator && (separator != '-' || at != start)) {
                pieces.emplace_back(start, at - start);
                start = at + 1;
            }
        }
        if (pieces.empty())
            continue;
        if (start < to)
            pieces.emplace_back(start, to - start);
        for (const auto& [at, length] : pieces) {
            found.push_back({string, at, length, separator, to});
            listCloudFields(text, string, at, at + length, level + 1, found);
        }
        return;
    }
}
