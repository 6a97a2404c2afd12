/*
 * Checks how JSON text turns into a tree of objects and back into text, and how one number answers
 * through several typed views. A text goes through a QVJSON reader, and the test then compares the
 * rewritten text or, where the read gave null, looks at the reader's error trace. Numbers are
 * built directly, from text or from typed values, so that their views can be compared without a
 * parser. The closing test judges cost by the moves a dictionary counts, which does not depend on
 * the speed of the machine.
 */
#include "support/EngineTest.h"

#include "toolkit/core/QVNumber.h"
#include "toolkit/core/archive/QVJSON.h"

namespace {

using JsonTest = EngineTest;

// One coder does both directions, and "failed" stands in when the writer returns no text.
std::string rewritten(const std::string& json)
{
    QVJSON* coder = QVJSON::create();
    return coder->stringWithObject(coder->objectWithString(json.c_str())).value_or("failed");
}

// The views of a number made from text are not conversions of one another. 4294967296 is 2^32,
// whose low 32 bits are zero, so the int view is 0, and 2147483648 wraps to the lowest int. The
// integer views of "1.123456789e10" stop at the point and give 1, while the double view keeps
// seven decimals of the mantissa. "0.0" counts as true although "0" does not.
TEST_F(JsonTest, NumbersFromTextOfferEveryView)
{
    const struct {
        const char* text;
        QVNumberValueType type;
        bool truth;
        int asInt;
        long long asInt64;
        double asDouble;
    } cases[] = {
        {"-12", kQVNumberInt, true, -12, -12, -12},
        {"4294967296", kQVNumberInt64, true, 0, 4294967296, 4294967296},
        {"2147483648", kQVNumberInt64, true, -2147483647 - 1, 2147483648, 2147483648},
        {"true", kQVNumberBool, true, 0, 0, 0},
        {"0", kQVNumberInt, false, 0, 0, 0},
        {"0.0", kQVNumberInt, true, 0, 0, 0},
        {"0.123456789", kQVNumberInt, true, 0, 0, 0.1234567},
        {"1.123456789e10", kQVNumberInt, true, 1, 1, 1.1234567e10},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const QVNumber* number = QVNumber::create(String::create(expected.text));
        EXPECT_EQ(number->valueType(), expected.type);
        EXPECT_EQ(number->boolValue(), expected.truth);
        EXPECT_EQ(number->intValue(), expected.asInt);
        EXPECT_EQ(number->int64Value(), expected.asInt64);
        EXPECT_EQ(number->doubleValue(), expected.asDouble);
    }
}

TEST_F(JsonTest, SettingANumberRefreshesEveryViewWithinItsLimits)
{
    // Compares the five views at once, so a setter that leaves one of them stale fails.
    const auto views = [](const QVNumber* n) {
        return std::tuple(n->boolValue(), n->intValue(), n->int64Value(), n->floatValue(), n->doubleValue());
    };
    // Starts beyond the range of int, so that leftovers of the old value would show.
    QVNumber* number = QVNumber::create(1LL << 40);
    number->setValue(3.9f);
    EXPECT_EQ(views(number), std::tuple(true, 3, 3LL, 3.9f, static_cast<double>(3.9f)));
    number->setValue(false);
    EXPECT_EQ(views(number), std::tuple(false, 0, 0LL, 0.0f, 0.0));
    number->setValue(-7LL);
    EXPECT_EQ(views(number), std::tuple(true, -7, -7LL, -7.0f, -7.0));
    // A value too large for int is held at the int's maximum, and NaN below becomes 0.
    number->setValue(1e300);
    EXPECT_EQ(number->intValue(), std::numeric_limits<int>::max());
    number->setValue(std::nan(""));
    EXPECT_EQ(number->int64Value(), 0);
}

TEST_F(JsonTest, WritesWhatItReads)
{
    // The reader accepts a missing comma between elements or members. The second "b" replaces the
    // first and moves behind "a", and 1.5 read from text is written as 1.
    EXPECT_EQ(rewritten(R"( {"b":[1 true,null] "a":{},"b":[-5000000000, 1.5, false]} )"),
              R"({"a":{},"b":[-5000000000,1,false]})");
    // An escaped slash comes back bare and the control character stays escaped, while é and the
    // surrogate pair come back as UTF-8.
    EXPECT_EQ(rewritten(R"(["\"\\\/\n\t\u0001\u00e9\ud83d\ude00"])"), R"(["\"\\/\n\t\u0001é😀"])");

    // Numbers made from a float or double are written with six decimals, unlike those read from
    // text, and NaN is written as zero.
    const Array* reals = Array::create({QVNumber::create(1.19f), QVNumber::create(3000.0), QVNumber::create(NAN)});
    EXPECT_EQ(QVJSON::create()->stringWithObject(reals), "[1.190000,3000.000000,0.000000]");
}

TEST_F(JsonTest, NamesTheInnermostFault)
{
    // Each case holds a text, the code and the message at the front of the trace. An unclosed
    // string such as ["abc reports the control character 0x0, because the terminating zero is read
    // as part of the string.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"[+1]", 2, "Leading + disallowed in number"},
        {"[01]", 2, "Leading 0 disallowed in number"},
        {"[-]", 2, "No digits after initial minus"},
        {"[1.]", 2, "No digits after decimal point"},
        {"[1e+]", 2, "No digits after exponent"},
        {"[tru]", 3, "Expected 'true'"},
        {"[x]", 3, "Unrecognised leading character"},
        {"{1:2}", 3, "Object key string expected"},
        {R"({"a" 2})", 3, "Expected ':' separating key and value"},
        {"12", 4, "Valid fragment, but not JSON"},
        {R"(["abc)", 5, "Unescaped control character '0x0'"},
        {R"(["\u12"])", 6, "Missing hex digit in quad"},
        {R"(["\ud83dx"])", 6, "Missing low character in surrogate pair"},
        {R"(["\ud83d\u0041"])", 6, "Invalid low surrogate char"},
        {R"(["\udfff"])", 6, "Invalid high character in surrogate pair"},
        {std::string(513, '['), 7, "Nested too deep"},
        {R"(["\q"])", 8, "Illegal escape sequence '0x71'"},
        {R"({"a":1, })", 9, "Trailing comma disallowed in object"},
        {"[1] x", 10, "Garbage after JSON"},
        {"[1,", 11, "End of input while parsing array"},
        {R"(["\n)", 11, "Unexpected EOF while parsing string"},
    };
    for (const auto& [text, code, message] : cases) {
        QVJSON* reader = QVJSON::create();
        // Stops at a text that parses after all, since front() below needs a trace with an entry.
        ASSERT_EQ(reader->objectWithString(text.c_str()), nullptr) << text;
        EXPECT_EQ(reader->errorTrace().front()->code(), code) << text;
        EXPECT_EQ(reader->errorTrace().front()->localizedDescription(), message) << text;
    }
    // 512 levels are the deepest that pass; the case with 513 above must fail.
    const std::string deepest = std::string(512, '[') + std::string(512, ']');
    EXPECT_EQ(rewritten(deepest), deepest);
}

// The error parameter receives the last link of the chain, not the first: "1." fails inside the
// number, but the caller is told which key lacks its value.
TEST_F(JsonTest, HandsOutTheOutermostFault)
{
    QVError* error = nullptr;
    QVJSON::create()->objectWithString(R"({"score":1.})", &error);
    EXPECT_EQ(error->localizedDescription(), "Object value expected for key: score");

    // A Double is not a QVNumber, so the writer refuses it and replaces the error left by the read
    // above.
    EXPECT_FALSE(QVJSON::create()->stringWithObject(Array::create({Double::create(1)}), &error));
    EXPECT_EQ(error->localizedDescription(), "Not valid type for JSON");
}

// The rule under test is that a read gives either a tree or a non-empty trace, not both and not
// neither.
TEST_F(JsonTest, AnyDamageGivesATreeOrAnError)
{
    const std::string whole = R"({"a":[1,-2.5e+3,true,null,{"b":"\u00e9\ud83d\ude00\n"}],"c":99999999999999999999})";
    for (int round = 0; round < 5000; ++round) {
        // Odd rounds keep the whole text and even rounds cut it to at least one character, so that
        // the index below has something to choose from.
        std::string text = whole.substr(0, round % 2 ? whole.size() : 1 + randomBelow(whole.size()));
        // Up to three characters are replaced. A zero byte among them ends the text early for
        // c_str().
        for (int i = randomBelow(4); i > 0; --i)
            text[randomBelow(text.size())] = randomBelow(2) ? randomBelow(256) : whole[randomBelow(whole.size())];
        QVJSON* reader = QVJSON::create();
        const Object* tree = reader->objectWithString(text.c_str());
        ASSERT_EQ(tree != nullptr, reader->errorTrace().empty()) << text;
        // Releases this round's objects, which would otherwise pile up over 5000 rounds.
        drainAutoreleasePool();
    }
}

/// The members "k0" to "k<count - 1>" with the value 1, then the same again in reverse order with the value 2.
std::string objectWithRepeats(int count, bool isRepeated)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += format("\"k%d\":1,", i);
    for (int i = count - 1; isRepeated && i >= 0; --i)
        text += format("\"k%d\":2,", i);
    // Overwrites the last comma, so the count must be at least 1; with 0 it would replace the
    // opening brace.
    text.back() = '}';
    return text;
}

/// What reading the text cost its outermost dictionary, in entries moved and renumbered.
std::size_t movesToRead(const std::string& text)
{
    const auto* read = dynamic_cast<Dictionary*>(QVJSON::create()->objectWithString(text.c_str()));
    return read ? read->getMoveCount() : std::numeric_limits<std::size_t>::max();
}

// Texts from outside may repeat a key, by fault or on purpose. A repeat must cost what a new key does: when each
// one cost the length of the object, 5000 repeats took a thousand times as long as the object without them.
TEST_F(JsonTest, ARepeatedKeyTakesItsLastValueAndPlaceAtTheCostOfANewOne)
{
    constexpr int kCount = 5000;
    const std::string once = objectWithRepeats(kCount, false), twice = objectWithRepeats(kCount, true);
    const auto* read = dynamic_cast<Dictionary*>(QVJSON::create()->objectWithString(twice.c_str()));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->count(), kCount);
    // The second pass wrote k4999 first and k0 last. As each repeat moves its key to the end, the
    // walk must meet k4999 first and count down to k0.
    int expected = kCount;
    for (const auto& [key, value] : *read) {
        ASSERT_EQ(key, format("k%d", --expected));
        ASSERT_EQ(dynamic_cast<QVNumber*>(value.get())->intValue(), 2) << key;
    }
    // Twice the members cost twice the work. At the length's cost, each repeat would move its 5000 members.
    EXPECT_LE(read->getMoveCount(), 4 * movesToRead(once));
}

}  // namespace
