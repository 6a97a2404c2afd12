#pragma once

#include "engine/Base.h"
#include "toolkit/core/IdSet.h"

#include <cstdint>

namespace engine {
class Node;
}

/// The packed strings of the cloud save ("12|1|3-4-5|"), and a few small utilities.
/// Nothing here has state, so every operation may be called on the class.
class QvUtilityClass {
public:
    /// Views into the text that was split, which must outlive them.
    using Tokens = std::vector<std::string_view>;

    static constexpr char kFieldSeparator = '|';
    static constexpr char kListSeparator = '-';
    static constexpr int kFullGroup = 48;

    static QvUtilityClass* sharedDataSource() { return shared<QvUtilityClass>(); }

    // Each appends one field and the separator. Nothing is escaped.
    static void appendInt(std::string& text, int value, char separator = kFieldSeparator);
    static void appendBool(std::string& text, bool value, char separator = kFieldSeparator);
    static void appendFloat(std::string& text, float value, int decimals, char separator = kFieldSeparator);
    static void appendDouble(std::string& text, double value, int decimals, char separator = kFieldSeparator);
    static void appendStr(std::string& text, std::string_view value, char separator = kFieldSeparator);
    static void appendJoinedDict(std::string& text, const IdSet& ids, char inner = kListSeparator,
                                 char separator = kFieldSeparator);
    /// For ids "GROUP_ITEM": groups ascend, and a full one is written as "GROUP_0".
    static void appendJoinedExpand48Dict(std::string& text, const IdSet& ids, char inner = kListSeparator,
                                         char separator = kFieldSeparator);

    /// Keeps empty pieces; an empty text has none.
    static Tokens split(std::string_view text, char separator = kFieldSeparator);

    // Each takes the token at the position and steps past it. An empty or absent token gives the fallback, and so does
    // a number that is not finite.
    static int parseSafeInt(const Tokens& tokens, int& position, int fallback);
    static float parseSafeFloat(const Tokens& tokens, int& position, float fallback);
    static double parseSafeDouble(const Tokens& tokens, int& position, double fallback);
    static std::string parseSafeStr(const Tokens& tokens, int& position, std::string fallback = {});
    static bool parseSafeIntToBool(const Tokens& tokens, int& position, bool fallback);
    /// Replaces the ids, unless the token is absent.
    static void parseSafeDict(const Tokens& tokens, int& position, IdSet& ids, char inner = kListSeparator);
    static void parseSafeDictExpand48(const Tokens& tokens, int& position, IdSet& ids, char inner = kListSeparator,
                                      int count = kFullGroup);

    /// The fallback unless the whole text is one int.
    static int parseSafeInt(std::string_view text, int fallback);

    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
    /// The number of days in the month; 0 when there is no such month.
    static int getDayOfYearMonth(int year, int month);
    /// Whether the node is visible and the touch's location lies on it.
    static bool hitNode(const Node* node, Point location);

    static int pack2Bool(bool a, bool b) { return int{a} | int{b} << 1; }
    static bool UnpackBoolA(int packed) { return packed & 1; }
    static bool UnpackBoolB(int packed) { return packed & 2; }
    /// Packs a (1 to 31), b (0 to 5), c (0 to 3) and the lowest bit of d.
    static std::uint16_t pack4(int a, int b, int c, int d);
    static void unpack4(std::uint16_t packed, int& a, int& b, int& c, int& d);
};
