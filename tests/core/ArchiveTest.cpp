/*
 * Tests how records are saved to an encrypted file and what a load gives when that file is
 * damaged, missing or written under another key. A Record lists its fields once for both
 * directions; the archiver turns them into JSON, encrypts it and stores it in a property list at
 * path, with a copy in the backup. A load answers in two parts: no record with ok set means a new
 * player, and no record with ok clear means a file that could not be read. Later tests spoil path,
 * the backup or both.
 */
#include "support/EngineTest.h"

#include "toolkit/core/QVDate.h"
#include "toolkit/core/archive/QVBase64Encode.h"
#include "toolkit/core/archive/QVEncryptRC4.h"
#include "toolkit/core/archive/QVJSON.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <filesystem>

namespace {

// The fixed underlying type lets a Mood hold any int, which the test of limits needs when it reads
// numbers such as 250 into one.
enum Mood : int { kCalm = 1, kEager = 2 };

struct Record : QVCoding {
    EncryptValue<int> score = 7;
    Mood mood = kCalm;
    float scale = 1.19f;
    std::string name = "fresh";
    RefVector<QVDate> dates;
    std::map<int, int> cups;
    IdSet themes;

    // The third argument is what a field takes when its entry is missing or of the wrong type. A
    // field without one, such as the name, keeps what it held.
    void archive(Fields& field) override
    {
        field("Score", score, -1);
        field("Mood", mood);
        field("Scale", scale, 1);
        field("Name", name);
        field("Dates", dates);
        field.asText("Cups", cups);
        field("Themes", themes);
    }
};

constexpr char kKey[] = "a key";
// The exact text of the full record: fields in the order of archive, reals with six decimals, and
// each theme with its id as both key and value.
constexpr char kFullJson[] =
    R"({"record":{"CodingClass":"QVCoder","CodingValue":{"Score":250,"Mood":2,"Scale":1.190000,"Name":"Ünal",)"
    R"("Dates":[{"CodingClass":"QVCoder","CodingValue":{"seconds":0.123457}}],"Cups":{"3":"1"},)"
    R"("Themes":{"9":"9","2":"2"}}}})";

class ArchiveTest : public EngineTest {
protected:
    bool save(Record* record) const
    {
        Dictionary* root = Dictionary::create();
        root->set("record", record);
        return QVKeyedArchiver::archiveDictionarytoFile(root, kKey, path);
    }

    bool saveScore(int score) const
    {
        auto* record = make<Record>();
        record->score = score;
        return save(record);
    }

    // Null when the archiver finds nothing to read. A root without a record entry still gives a
    // Record, which keeps its initial values. Each call sets ok anew, so it must be read before
    // the next one.
    Record* load()
    {
        const Dictionary* root = QVKeyedArchiver::unarchiveFromFile(kKey, path, &ok);
        if (!root)
            return nullptr;
        auto* record = make<Record>();
        record->initWithCoder(root->get<QVCoder>("record"));
        return record;
    }

    const std::string path = folder() + "userdata.bin";
    // Built from path, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const std::string backup = path + ".bk";
    bool ok = false;
};

TEST_F(ArchiveTest, CipherAndBase64AreThePublishedOnes)
{
    EXPECT_EQ(QVEncryptRC4::QVEncryptRC4RC4("Plaintext", "Key"), "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
    EXPECT_EQ(QVBase64Encode::encode("foob"), "Zm9vYg==");
    EXPECT_EQ(QVBase64Encode::encode("fooba"), "Zm9vYmE=");
    // Line breaks and the stray byte are skipped, and reading ends at the padding, so the last
    // four letters are ignored.
    EXPECT_EQ(QVBase64Encode::decodeBase64("Zm9v\r\n\xFFYmE=Zm9v"), "fooba");
    // A last group without its padding is dropped whole.
    EXPECT_EQ(QVBase64Encode::decodeBase64("Zm9vYmE"), "foo");
    // One letter before the padding carries only 6 bits, too few for a byte, so this is an error
    // and not a shorter text.
    EXPECT_EQ(QVBase64Encode::decodeBase64("Zm9vY="), std::nullopt);
}

TEST_F(ArchiveTest, OneListOfFieldsServesBothDirections)
{
    auto* record = make<Record>();
    record->score = 250;
    record->mood = kEager;
    record->name = "Ünal";
    // The null date is left out of the file, and the seconds are rounded to 0.123457.
    record->dates = {QVDate::createWithSecondsSince1970(0.1234567), nullptr};
    record->cups = {{3, 1}};
    record->themes.insert(9);
    record->themes.insert(2);
    ASSERT_TRUE(save(record));
    EXPECT_EQ(QVKeyedArchiver::readJson(kKey, path), kFullJson);
    EXPECT_EQ(files().read(path), files().read(backup));

    // Saving what was just loaded must give the same text, so neither direction loses or reorders
    // anything.
    ASSERT_TRUE(save(load()));
    EXPECT_EQ(QVKeyedArchiver::readJson(kKey, path), kFullJson);
}

TEST_F(ArchiveTest, MissingAndMistypedFieldsTakeTheirDefaults)
{
    // Score is text, Name is a number, Scale is absent and neither entry of Dates is a stored
    // date. A theme's id comes from its value, since the keys here are letters.
    QVKeyedArchiver::writeJson(R"({"record":{"CodingClass":"QVCoder","CodingValue":{"Score":"12","Name":5,
        "Dates":[1,{"CodingClass":"Other","CodingValue":{}}],"Themes":{"a":"4","b":4}}}})",
                               kKey, path);
    const Record* record = load();
    EXPECT_EQ(record->score, -1);
    EXPECT_EQ(record->scale, 1);
    EXPECT_EQ(record->name, "fresh");
    EXPECT_TRUE(record->dates.empty());
    EXPECT_EQ(record->themes.size(), 1);
    EXPECT_TRUE(record->themes.contains(4));
}

TEST_F(ArchiveTest, BoxedValuesBecomeNumbersButDoublesAreDropped)
{
    Dictionary* values = Dictionary::create();
    // The double goes missing inside the array as well as under key 2, whose entry disappears
    // altogether.
    values->set(1, Array::create({Integer::create(4), Double::create(1), Bool::create(true), Float::create(0.5f)}));
    values->set(2, Double::create(1));
    EXPECT_EQ(QVJSON::create()->stringWithObject(QVCoder::getEncodeDictionary(values)), R"({"1":[4,true,0.500000]})");
}

TEST_F(ArchiveTest, ANumberBeyondItsFieldStopsAtTheFieldsLimit)
{
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    constexpr float kFar = std::numeric_limits<float>::max();
    // Each number is read as an int, an enum and a float. Fractions are cut toward zero, so 12.7
    // gives 12 and -0.5 gives 0; 99999999999 stops at 2147483647. C++ leaves a conversion out of
    // range undefined, so the limit has to be applied before the cast.
    const struct {
        const char* stored;
        int whole;
        float real;
    } cases[] = {
        {"250", 250, 250},
        {"12.7", 12, 12.7f},
        {"-0.5", 0, -0.5f},
        {"2147483647", kMost, 2147483647.0f},
        {"99999999999", kMost, 99999999999.0f},
        {"-99999999999", kLeast, -99999999999.0f},
        {"1e30", kMost, 1e30f},
        {"-5e12", kLeast, -5e12f},
        {"1e300", kMost, kFar},
        {"-1e300", kLeast, -kFar},
    };
    const auto read = [this](const std::string& values) {
        QVKeyedArchiver::writeJson(R"({"record":{"CodingClass":"QVCoder","CodingValue":{)" + values + "}}}", kKey,
                                   path);
        return load();
    };
    for (const auto& [stored, whole, real] : cases) {
        const std::string number(stored);
        const Record* record = read(R"("Score":)" + number + R"(,"Mood":)" + number + R"(,"Scale":)" + number);
        EXPECT_EQ(record->score, whole) << stored;
        EXPECT_EQ(record->mood, static_cast<Mood>(whole)) << stored;
        EXPECT_EQ(record->scale, real) << stored;
    }
    // Numbers kept as text in a map are held to the same limits.
    EXPECT_EQ(read(R"("Cups":{"3":"99999999999","4":"-99999999999"})")->cups,
              (std::map<int, int>{{3, kMost}, {4, kLeast}}));
}

TEST_F(ArchiveTest, AnUnusableFileIsRepairedFromItsBackup)
{
    ASSERT_TRUE(saveScore(250));
    const std::string whole = *files().read(path);
    std::vector<std::string> damaged = {"", whole.substr(0, whole.size() / 2),
                                        formatPropertyList(*Dictionary::create())};
    // The 8 skips the opening tag. Each pass adds a fresh copy of the whole file and flips the
    // lowest bit of one character, moving on by five, so each copy has a single error.
    for (std::size_t i = whole.find("<string>") + 8; i < whole.find("</string>"); i += 5)
        damaged.emplace_back(whole)[i] ^= 1;

    for (const std::string& bytes : damaged) {
        Files::write(path, bytes);
        const Record* record = load();
        ASSERT_TRUE(record && ok) << bytes;
        ASSERT_EQ(record->score, 250);
        // The load must also have restored the file itself, byte for byte.
        ASSERT_EQ(files().read(path), whole);
    }
}

TEST_F(ArchiveTest, AnyBytesGiveAnErrorOrADefault)
{
    // The fixed seed makes a failure repeat.
    std::mt19937 chance(5);
    const std::string_view likely = "ABCxyz019+/=\r\n<>&;!-";
    const auto noise = [&](std::size_t most) {
        // Gives at most one byte less than the limit, and sometimes none. About half the bytes
        // come from characters that matter in Base64 or a property list.
        std::string bytes(chance() % most, '\0');
        for (char& byte : bytes)
            byte = chance() % 2 ? likely[chance() % likely.size()] : static_cast<char>(chance());
        return bytes;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string text = noise(64);
        if (const auto bytes = QVBase64Encode::decodeBase64(text)) {
            // Four letters carry three bytes, so 63 characters can give 47 at most.
            EXPECT_LE(bytes->size(), text.size() * 3 / 4) << text;
        }
        EXPECT_LE(QVEncryptRC4::decrypt(text, kKey).size(), text.size() * 3 / 4) << text;
    }

    // Damage the file and take its backup away: what is left reads as a record or as unusable.
    ASSERT_TRUE(saveScore(250));
    const std::string whole = *files().read(path);
    for (int round = 0; round < 400; ++round) {
        std::string damaged = whole;
        // Up to 11 bytes give way to up to 11 others, so the file may shrink, grow or even stay as
        // it was.
        damaged.replace(chance() % damaged.size(), chance() % 12, noise(12));
        ASSERT_TRUE(Files::write(path, damaged));
        Files::remove(backup);
        const Record* record = load();
        // Either outcome passes, but the record and ok must agree, because a damaged file must not
        // look like a first launch.
        EXPECT_EQ(record != nullptr, ok);
    }
}

TEST_F(ArchiveTest, AFileWithoutAChecksumIsRead)
{
    Dictionary* file = Dictionary::create();
    // Only the encrypted text is stored, and a file with no checksum must not be taken for a
    // damaged one.
    file->set("kQVKeyedArchiverKey", String::create(QVEncryptRC4::encrypt(kFullJson, kKey)));
    writePropertyList(*file, path);
    EXPECT_EQ(load()->score, 250);
}

TEST_F(ArchiveTest, AMissingFileIsReadFromAWholeBackupOrIsAFirstLaunchAndAWrongKeyIsNot)
{
    ASSERT_TRUE(saveScore(1));
    // Path and backup are both whole here, so the null comes from the key alone, and ok must stay
    // false.
    EXPECT_EQ(QVKeyedArchiver::unarchiveFromFile("another key", path, &ok), nullptr);
    EXPECT_FALSE(ok);

    // A first save cut between its two writes leaves the backup alone.
    ASSERT_TRUE(saveScore(31));
    const std::string whole = *files().read(backup);
    Files::remove(path);
    const Record* record = load();
    ASSERT_TRUE(record && ok);
    EXPECT_EQ(record->score, 31);
    EXPECT_EQ(files().read(path), whole);

    // A file that holds no records is read as it is, whole backup or not: so an account's deletion leaves it first.
    ASSERT_TRUE(QVKeyedArchiver::writeJson("{}", kKey, folder() + "nothing"));
    ASSERT_TRUE(QVKeyedArchiver::copyFileWithPosixWay(folder() + "nothing", path));
    const Record* nothing = load();
    ASSERT_TRUE(nothing && ok);
    // This is the initial value: neither the 31 in the backup nor the default -1 may come in.
    EXPECT_EQ(nothing->score, 7);

    // Beside anything less whole, the player is a new one, and nothing is written.
    std::string edited = whole;
    // Flips one bit 12 characters into the encrypted text, as the opening tag takes the first 8 of
    // the 20.
    edited[whole.find("<string>") + 20] ^= 1;
    ASSERT_TRUE(QVKeyedArchiver::writeJson(kFullJson, "another key", folder() + "other"));
    const std::string otherKey = *files().read(folder() + "other");
    const std::pair<const char*, std::function<void()>> unusable[] = {
        {"none", [] {}},
        {"torn", [&] { Files::write(backup, whole.substr(0, whole.size() / 2)); }},
        {"empty", [&] { Files::write(backup, ""); }},
        {"edited", [&] { Files::write(backup, edited); }},
        {"without the entry", [&] { Files::write(backup, formatPropertyList(*Dictionary::create())); }},
        {"under another key", [&] { Files::write(backup, otherKey); }},
        {"a folder", [&] { Files::createFolders(backup + "/inside"); }},
    };
    for (const auto& [what, make] : unusable) {
        Files::remove(path);
        // One case turns the backup into a folder with another inside, so a plain removal would
        // not do.
        std::filesystem::remove_all(backup);
        make();
        // Cleared first, so a true value below can only come from the load.
        ok = false;
        EXPECT_EQ(load(), nullptr) << what;
        EXPECT_TRUE(ok) << what;
        EXPECT_FALSE(std::filesystem::exists(path)) << what;
    }
}

TEST_F(ArchiveTest, FailuresAreReportedAndLoseNothing)
{
    ASSERT_TRUE(saveScore(1));
    EXPECT_FALSE(QVKeyedArchiver::copyFileWithPosixWay(folder() + "absent", path));
    EXPECT_FALSE(QVKeyedArchiver::copyFileWithPosixWay(path, folder() + "absent/copy"));

    // A folder under the backup's name makes writing the backup fail. The save must then report
    // failure and leave path alone, so the earlier score of 1 is still read.
    Files::remove(backup);
    Files::createFolders(backup);
    EXPECT_FALSE(saveScore(2));
    EXPECT_EQ(load()->score, 1);
}

TEST_F(ArchiveTest, MaskedValuesLeaveTheGamesChanceAlone)
{
    // The generator is copied and later compared by its whole state, so even one number drawn for
    // masking would show. Such a draw would shift the chance that the game itself depends on.
    const std::mt19937 before = environment().random;
    EncryptValue<int> score = 5;
    score += 10;
    EXPECT_EQ(score, 15);
    EXPECT_TRUE(environment().random == before);
}

}  // namespace
