/*
 * Builds a nested dictionary, turns it into property-list XML and reads it back, through a file in
 * the test's folder or in memory. The tests compare keys, order and values, repeat the trip under
 * a foreign global locale, and feed the parser cut or malformed input, for which it must return
 * null.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <locale>

namespace {

using PropertyListTest = EngineTest;

Dictionary* sample()
{
    Dictionary* root = Dictionary::create();
    root->set("moved", Integer::create(1));
    root->set("text", String::create("<Grüße & 你好>\n"));
    root->set("blank", String::create(" "));
    root->set(7, Array::create({Double::create(0.1), Bool::create(true), Dictionary::create()}));
    // Setting a key again moves it to the end, so the keys come out as text, blank, 7, moved.
    root->set("moved", Integer::create(-2));
    return root;
}

TEST_F(PropertyListTest, ValuesAndTheirOrderSurviveAFile)
{
    ASSERT_TRUE(writePropertyList(*sample(), folder() + "a.plist"));
    const Dictionary* read = readPropertyList(folder() + "a.plist");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->keys(), (std::vector<std::string>{"text", "blank", "7", "moved"}));
    EXPECT_EQ(unbox<std::string>(read->get("text")), "<Grüße & 你好>\n");
    EXPECT_EQ(unbox<std::string>(read->get("blank")), " ");
    EXPECT_EQ(unbox<int>(read->get("moved")), -2);
    // Exact equality needs enough digits in the file for the same double to come back.
    EXPECT_EQ(unbox<double>(read->get<Array>(7)->at(0)), 0.1);
    // On Linux, writes to this device fail for lack of space, so the writer must notice more than
    // a failed open.
    EXPECT_FALSE(writePropertyList(*sample(), "/dev/full"));
}

// A language that writes "1.234.567,5" must not leak into the files.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(PropertyListTest, NumbersAreWrittenAndReadInTheCLocale)
{
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    Dictionary* root = Dictionary::create();
    root->set("count", Integer::create(1234567));
    root->set("share", Double::create(0.5));
    const std::string xml = formatPropertyList(*root);
    const Dictionary* read = parsePropertyList(xml);
    // Restored before the checks, because a failing ASSERT_NE returns at once and would leave the
    // comma locale to later tests.
    std::locale::global(before);

    EXPECT_THAT(xml, testing::HasSubstr("<integer>1234567</integer>"));
    EXPECT_THAT(xml, testing::HasSubstr("<real>0.5</real>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(unbox<int>(read->get("count")), 1234567);
    EXPECT_EQ(unbox<double>(read->get("share")), 0.5);
    EXPECT_EQ(parsePropertyList("<plist><dict><key>a</key><real>0,5</real></dict></plist>"), nullptr);
}

TEST_F(PropertyListTest, TruncatedMalformedAndMissingFilesAreRejected)
{
    const std::string xml = formatPropertyList(*sample());
    // The bound is the index of the last bracket, so even the longest prefix lacks it.
    for (size_t length = 0; length <= xml.rfind('>'); ++length)
        EXPECT_EQ(parsePropertyList(xml.substr(0, length)), nullptr) << length;
    for (const std::string body : {"<key>a</key>", "<true/><true/>", "<key>a</key><integer>x</integer>"})
        EXPECT_EQ(parsePropertyList("<plist><dict>" + body + "</dict></plist>"), nullptr) << body;

    EXPECT_EQ(readPropertyList("Nowhere.plist"), nullptr);
    EXPECT_EQ(missingContent().at("file Nowhere.plist"), 1);
}

}  // namespace
