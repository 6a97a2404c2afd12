/*
 * Writes fields one after another into a string and reads them back. The append methods end each
 * field with the separator; split cuts the string into tokens, and the parse methods that take
 * tokens share a position and move it on, so reads must follow the order of the writes. When the
 * tokens run out the position stays, and further reads give their fallback or leave their ids
 * alone. Some small helpers for dates, touches and bit packing stand apart from this.
 */
#include "toolkit/core/QvUtilityClass.h"

#include "engine/scene/Node.h"
#include "toolkit/core/NumberText.h"
#include "toolkit/core/QVStringUtil.h"

#include <chrono>

namespace {

using Tokens = QvUtilityClass::Tokens;

constexpr std::size_t kLongestFloat = 31;
constexpr std::size_t kLongestDouble = 63;

struct GroupItem {
    int group = 0;
    int item = 0;
};

/// Reads the number that a text begins with, and steps past it.
std::optional<int> takeInt(const char*& text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // With no digits strtoll leaves end at the start, so the old text equals it. A number beyond
    // int is refused too, but the text has moved past it by then.
    if (std::exchange(text, end) == end || !std::in_range<int>(value))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<GroupItem> readGroupItem(const std::string& id)
{
    const char* text = id.c_str();
    const auto group = takeInt(text);
    if (!group || *text != '_')
        return std::nullopt;
    const auto item = takeInt(++text);
    return item ? std::optional(GroupItem{*group, *item}) : std::nullopt;
}

std::optional<std::string_view> takeToken(const Tokens& tokens, int& position)
{
    if (position < 0 || position >= std::ssize(tokens))
        return std::nullopt;
    return tokens[position++];
}

std::string_view takeTokenOrEmpty(const Tokens& tokens, int& position)
{
    return takeToken(tokens, position).value_or("");
}

void appendJoined(std::string& text, const auto& items, char inner, char separator)
{
    bool isFirst = true;
    for (const std::string& item : items) {
        if (!std::exchange(isFirst, false))
            text += inner;
        text += item;
    }
    // The separator is written even for no items, which keeps the later fields in their places.
    text += separator;
}

}  // namespace

void QvUtilityClass::appendInt(std::string& text, int value, char separator)
{
    appendStr(text, std::to_string(value), separator);
}

void QvUtilityClass::appendBool(std::string& text, bool value, char separator)
{
    appendStr(text, value ? "1" : "0", separator);
}

void QvUtilityClass::appendFloat(std::string& text, float value, int decimals, char separator)
{
    appendStr(text, fixedText(value, decimals).substr(0, kLongestFloat), separator);
}

void QvUtilityClass::appendDouble(std::string& text, double value, int decimals, char separator)
{
    appendStr(text, fixedText(value, decimals).substr(0, kLongestDouble), separator);
}

void QvUtilityClass::appendStr(std::string& text, std::string_view value, char separator)
{
    text.append(value).push_back(separator);
}

void QvUtilityClass::appendJoinedDict(std::string& text, const IdSet& ids, char inner, char separator)
{
    appendJoined(text, ids, inner, separator);
}

void QvUtilityClass::appendJoinedExpand48Dict(std::string& text, const IdSet& ids, char inner, char separator)
{
    std::map<int, std::vector<std::string>> groups;
    for (const std::string& id : ids) {
        // Ids that do not begin with a group and an item are left out.
        if (const auto parts = readGroupItem(id))
            groups[parts->group].push_back(id);
    }

    std::vector<std::string> items;
    for (const auto& [group, members] : groups) {
        // Fullness goes by count alone. With 48 ids, group 2 becomes "2_0", which
        // parseSafeDictExpand48 turns into "2_1" to "2_48", so its count must match kFullGroup and
        // items must run from 1 to 48.
        if (std::ssize(members) >= kFullGroup)
            items.push_back(format("%d_0", group));
        else
            items.insert(items.end(), members.begin(), members.end());
    }
    appendJoined(text, items, inner, separator);
}

Tokens QvUtilityClass::split(std::string_view text, char separator)
{
    return text.empty() ? Tokens{} : QVStringUtil::views(text, {&separator, 1});
}

int QvUtilityClass::parseSafeInt(const Tokens& tokens, int& position, int fallback)
{
    const auto token = takeTokenOrEmpty(tokens, position);
    // A token that is not empty never gives the fallback, even if no number can be read from it.
    return token.empty() ? fallback : leadingInt(token);
}

float QvUtilityClass::parseSafeFloat(const Tokens& tokens, int& position, float fallback)
{
    const auto token = takeTokenOrEmpty(tokens, position);
    // Narrowing comes before the finite test, so a double too large for a float becomes infinite
    // and gives the fallback.
    const auto value = static_cast<float>(leadingDouble(token));
    return token.empty() || !std::isfinite(value) ? fallback : value;
}

double QvUtilityClass::parseSafeDouble(const Tokens& tokens, int& position, double fallback)
{
    const auto token = takeTokenOrEmpty(tokens, position);
    const double value = leadingDouble(token);
    // Zero may also mean that nothing could be read, so it counts only when spelled "0" or "0.0".
    const bool isUnreadable = value == 0 && token != "0" && token != "0.0";
    return isUnreadable || !std::isfinite(value) ? fallback : value;
}

std::string QvUtilityClass::parseSafeStr(const Tokens& tokens, int& position, std::string fallback)
{
    const auto token = takeTokenOrEmpty(tokens, position);
    return token.empty() ? std::move(fallback) : std::string(token);
}

bool QvUtilityClass::parseSafeIntToBool(const Tokens& tokens, int& position, bool fallback)
{
    return parseSafeInt(tokens, position, fallback) == 1;
}

void QvUtilityClass::parseSafeDict(const Tokens& tokens, int& position, IdSet& ids, char inner)
{
    // An empty token must be told from an absent one here: the first empties the ids, the second
    // keeps them.
    const auto token = takeToken(tokens, position);
    if (!token)
        return;
    ids.clear();
    for (std::string& id : QVStringUtil::componentsSeparatedByString(*token, {&inner, 1}))
        ids.insert(std::move(id));
}

void QvUtilityClass::parseSafeDictExpand48(const Tokens& tokens, int& position, IdSet& ids, char inner, int count)
{
    const auto token = takeToken(tokens, position);
    if (!token)
        return;
    ids.clear();
    for (const std::string& id : QVStringUtil::componentsSeparatedByString(*token, {&inner, 1})) {
        const auto parts = readGroupItem(id);
        if (!parts)
            continue;
        if (parts->item != 0) {
            ids.insert(id);
            continue;
        }
        for (int item = 1; item <= count; ++item)
            ids.insert(format("%d_%d", parts->group, item));
    }
}

int QvUtilityClass::parseSafeInt(std::string_view text, int fallback)
{
    // strtoll needs a terminated string, hence the copy. It skips leading spaces itself, so " 42 "
    // gives 42, while "42x" and a blank text give the fallback.
    const std::string trimmed(text.substr(0, text.find_last_not_of(' ') + 1));
    const char* rest = trimmed.c_str();
    const auto value = takeInt(rest);
    return value && rest == trimmed.c_str() + trimmed.size() ? *value : fallback;
}

std::string QvUtilityClass::replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return QVStringUtil::stringByReplacingOccurrencesOfString(text, from, to);
}

int QvUtilityClass::getDayOfYearMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    constexpr int kLeapCycle = 400;
    // The calendar repeats after 400 years, and the remainder stays within the range of
    // std::chrono::year. 1900 becomes 300, no leap year, and 2000 becomes 0, a leap year.
    const auto lastDay = std::chrono::year(year % kLeapCycle) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

bool QvUtilityClass::hitNode(const Node* node, Point location)
{
    return node && node->isVisible() && node->containsWorldPoint(location);
}

std::uint16_t QvUtilityClass::pack4(int a, int b, int c, int d)
{
    // From the top, a takes five bits, b three, c two and d one: 3, 2, 1, 1 give 192 + 16 + 2 + 1
    // = 211. Clamping keeps a value from spilling into its neighbour, so 40 for a is stored as 31.
    return std::clamp(a, 1, 31) << 6 | std::clamp(b, 0, 5) << 3 | std::clamp(c, 0, 3) << 1 | (d & 1);
}

void QvUtilityClass::unpack4(std::uint16_t packed, int& a, int& b, int& c, int& d)
{
    // The ranges are not checked: a packed 0 gives a = 0, which pack4 never writes.
    a = packed >> 6 & 0b11111;
    b = packed >> 3 & 0b111;
    c = packed >> 1 & 0b11;
    d = packed & 1;
}
