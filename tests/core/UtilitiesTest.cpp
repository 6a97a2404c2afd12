/*
 * Checks the small helpers for packed text, cut strings, key paths, packed bits and random
 * numbers. The packed format is a line of fields divided by bars, read by calls that share one
 * position and so must come in the order of the fields. Most cases feed in damaged or extreme
 * input and state which default, limit or empty value comes back.
 */
#include "support/EngineTest.h"

#include "toolkit/core/QVDictionaryUtil.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/QVStringUtil.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/archive/QVJSON.h"

namespace {

using UtilitiesTest = EngineTest;
using Packed = QvUtilityClass;
using Pieces = QVStringUtil::Pieces;

TEST_F(UtilitiesTest, PackedFieldsFallBackOneByOne)
{
    // The text has nine fields, counting the empty one at its end. An empty field gives the
    // fallback but "x" gives 0, and nan, a float that is too large and the zero in "0.00" also
    // give the fallback. The tenth read finds no field, so it returns its default and leaves the
    // position at 9.
    const auto tokens = Packed::split("12||x|1.50|nan|1e99|2|0.00|");
    int position = 0;
    EXPECT_EQ(Packed::parseSafeInt(tokens, position, -1), 12);
    EXPECT_EQ(Packed::parseSafeInt(tokens, position, -1), -1);
    EXPECT_EQ(Packed::parseSafeInt(tokens, position, -1), 0);
    EXPECT_EQ(Packed::parseSafeFloat(tokens, position, -1), 1.5f);
    EXPECT_EQ(Packed::parseSafeFloat(tokens, position, -1), -1);
    EXPECT_EQ(Packed::parseSafeFloat(tokens, position, -1), -1);
    EXPECT_FALSE(Packed::parseSafeIntToBool(tokens, position, true));
    EXPECT_EQ(Packed::parseSafeDouble(tokens, position, -1), -1);
    EXPECT_EQ(Packed::parseSafeStr(tokens, position, "empty"), "empty");
    EXPECT_TRUE(Packed::parseSafeIntToBool(tokens, position, true));
    EXPECT_EQ(position, 9);

    // Inside a packed line an int out of range is held to the nearest limit, while the form below
    // that takes a whole text returns the fallback for it.
    const auto beyond = Packed::split("99999999999|-99999999999");
    EXPECT_EQ(Packed::parseSafeInt(beyond, position = 0, -1), std::numeric_limits<int>::max());
    EXPECT_EQ(Packed::parseSafeInt(beyond, position, -1), std::numeric_limits<int>::min());

    for (const char* text : {"", " ", "12x", "3000000000"})
        EXPECT_EQ(Packed::parseSafeInt(text, -1), -1) << text;
    EXPECT_EQ(Packed::parseSafeInt(" +12  ", -1), 12);
}

TEST_F(UtilitiesTest, AFullGroupTravelsAsOneItem)
{
    IdSet chips;
    chips.insert("5_2");
    chips.insert("junk");
    for (int chip = 1; chip <= 48; ++chip)
        chips.insert(format("3_%d", chip));
    std::string text;
    Packed::appendFloat(text, 1.19f, 2);
    Packed::appendJoinedExpand48Dict(text, chips);
    // All 48 chips of group 3 shrink to "3_0", and "junk" is left out because it is not of the
    // form group_chip.
    EXPECT_EQ(text, "1.19|3_0-5_2|");

    // Field 0 holds the float. Reading field 1 replaces the set, so "junk" goes and 48 + 1 chips
    // remain.
    int position = 1;
    Packed::parseSafeDictExpand48(Packed::split(text), position, chips);
    EXPECT_EQ(chips.size(), 49);
    EXPECT_TRUE(chips.contains("3_48"));

    Packed::parseSafeDict({}, position, chips);
    EXPECT_EQ(chips.size(), 49) << "an absent field keeps what was there";
}

TEST_F(UtilitiesTest, CountsDaysAndPacksBits)
{
    EXPECT_EQ(Packed::getDayOfYearMonth(1900, 2), 28);
    EXPECT_EQ(Packed::getDayOfYearMonth(2000, 2), 29);
    EXPECT_EQ(Packed::getDayOfYearMonth(2024, 13), 0);
    int a, b, c, d;
    // Each value is held to the range of its field and not cut to its low bits: 40 becomes 31,
    // where its low five bits would give 8.
    Packed::unpack4(Packed::pack4(40, 9, -1, 3), a, b, c, d);
    EXPECT_EQ(std::tuple(a, b, c, d), std::tuple(31, 5, 0, 1));
}

TEST_F(UtilitiesTest, CutsTexts)
{
    // This cut drops empty pieces, while split below puts its third argument in their place, even
    // at the end.
    EXPECT_EQ(QVStringUtil::componentsSeparatedByString(",a,,b,", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(QVStringUtil::split("a::::b::", "::", "-"), (Pieces{"a", "-", "b", "-"}));
    // The inserted text contains the pattern itself, so the search must go on behind it or it
    // would not end.
    EXPECT_EQ(Packed::replaceAll("a%da%d", "%d", "%d%d"), "a%d%da%d%d");
    EXPECT_EQ(QVStringUtil::RectFromString("{{1,2},{3.5,4}}"), Rect(1, 2, 3.5, 4));
    EXPECT_EQ(QVStringUtil::Vec2FromString("{1,2,3}"), Point());
}

TEST_F(UtilitiesTest, FollowsKeyPaths)
{
    const auto* root = dynamic_cast<Dictionary*>(
        QVJSON::create()->objectWithString(R"({"a":{"n":4,"text":"12","yes":"TRUE","no":"True"}})"));
    // A doubled slash is passed over, but a slash at the end makes the path miss and gives the
    // default.
    EXPECT_EQ(QVDictionaryUtil::tryToGetIntValue(root, "a//n"), 4);
    EXPECT_EQ(QVDictionaryUtil::tryToGetIntValue(root, "a/n/", -1), -1);
    EXPECT_EQ(QVDictionaryUtil::tryToGetIntValue(root, "a/text"), 12);
    EXPECT_EQ(QVDictionaryUtil::tryToGetStringValue(root, "absent"), "0");
    EXPECT_TRUE(QVDictionaryUtil::tryToGetBoolValue(root, "a/yes"));
    // "True" in mixed case does not count as true, and since the key exists, the default of true
    // is not used either.
    EXPECT_FALSE(QVDictionaryUtil::tryToGetBoolValue(root, "a/no", true));
}

// The bounds may come in either order, and equal bounds give that number. With 200 draws from
// three values, the chance that one never comes up is negligible.
TEST_F(UtilitiesTest, ARandomRangeExcludesItsUpperBound)
{
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(QVRandomHelper::randomIntBetween(5, 2));
    EXPECT_EQ(drawn, (std::set{2, 3, 4}));
    EXPECT_EQ(QVRandomHelper::randomIntBetween(5, 5), 5);
}

}  // namespace
