/*
 * Feeds arbitrary input to the game's readers and its text layout, and throws when a promise about
 * the result is broken. Each target pairs a run function with seeds that show it well-formed input
 * to start from. The archive and cloud targets set up a Device, load the input into the profile,
 * play a sitting on it, then save, restart and compare the coins. The JSON and property list
 * targets write what they read and read it again. The text target checks the placed letters and
 * lines against the box.
 */
#include "fuzz/Targets.h"

#include "BuildSettings.h"
#include "drive/TemporaryFolder.h"
#include "engine/io/PropertyList.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/archive/QVJSON.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <sstream>

namespace fuzz {
namespace {

constexpr double kMarch2Noon = 1772452800;

// Nothing here catches the exception, so a false condition fails the whole run, with the promise
// as its message.
void require(bool holds, const char* promise)
{
    if (!holds)
        throw std::runtime_error(std::string("broken: ") + promise);
}

/// A process with an empty writable folder and a clock that stands still.
class Device {
public:
    Device() { restart(); }
    // The body runs before the members are destroyed, so the shutdown still has its folder.
    ~Device() { shutdown(); }

    // The folder is left alone, so a saved profile outlives the restart. The clock and the seed
    // are set anew each time, which makes the same input play out the same way.
    void restart() const
    {
        shutdown();
        environment().wallClock = [] { return kMarch2Noon; };
        environment().random.seed(1);
        files().setWritablePath(folder_.getPath());
    }

    void requirePlayableProfile() const
    {
        // The sitting earns coins, so they are counted after it. The user is fetched again after
        // the restart, because the comparison is with the profile read from the file.
        playASitting();
        const int coins = gameUser()->getGoldCoinsNum();
        require(DataSource::saveDataSource(), "the profile can be saved");
        restart();
        require(gameUser()->getGoldCoinsNum() == coins, "the saved profile comes back");
    }

private:
    drive::TemporaryFolder folder_;
};

void becomeVeteran()
{
    GameUser* user = gameUser();
    user->addWinNum(kCardPatternDrawOne, 40, false);
    user->setMemoryTotalSize(4096);
    user->checkTimeOfDay();
    playASitting();
    user->setPuzzleChip(60);
    user->getMergeGameData()->addMergeItemData(1, 2, kMergeItemBase6, true);
    // Odd days go to month 2 and even ones to month 1, five in each, so that the saved calendar
    // holds more than one month.
    for (int day = 1; day <= 10; ++day)
        user->getDailyChallengeData()->setDailyChallengeItemOfIndex(2026, 1 + day % 2, day);
    for (ThemesType kind : {kThemesBg, kThemesCardFace, kThemesCardBack, kThemesBgEffect, kThemesClickEffect})
        user->getThemesData()->setOwned(kind, 3);
}

// JSON

void readJson(const std::string& input)
{
    QVJSON* json = QVJSON::create();
    QVError* error = nullptr;
    const Object* value = json->objectWithString(input.c_str(), &error);
    // Input that cannot be read is fine, as long as the reader says why.
    require(value || error, "a failure has a reason");
    // Writing may yield nothing, and then there is nothing to check. The second reading only has
    // to succeed: the values are not compared.
    if (const auto written = value ? json->stringWithObject(value) : std::nullopt)
        require(json->objectWithString(written->c_str()), "what was written can be read");
    shutdown();
}

std::vector<std::string> jsonSeeds()
{
    // The first seed is well-formed and mixes the kinds of value with escapes. The second lacks a
    // comma, which leads mutations to the error path.
    return {R"({"a": [1, -2.5e3, true, false, null], "b": {"c": "\"\\\n\u00e9\ud83d\ude00"}, "": 9007199254740993})",
            R"([[], {}, [[0.1 "no comma"]], -0, 1E-7])"};
}

// Property lists

void readPlist(const std::string& input)
{
    // A null root means the input was refused, which is allowed. What is accepted must survive the
    // round trip with as many top-level keys as before.
    if (const Dictionary* root = parsePropertyList(input)) {
        const Dictionary* again = parsePropertyList(formatPropertyList(*root));
        require(again && again->count() == root->count(), "what was written can be read");
    }
    shutdown();
}

std::vector<std::string> plistSeeds()
{
    return {R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>a &amp; b</key><array>)"
            R"(<integer>-7</integer><real>2.5e3</real><true/><false/><dict/></array><!-- note -->)"
            R"(<key>frames</key><dict><key>x</key><string>{{1,2},{3,4}}</string></dict></dict></plist>)"};
}

// The archive

/// The input is the file when it looks like XML. Else it is the JSON inside, which no mutation reaches past the cipher.
void readArchive(const std::string& input)
{
    // Comes before the path is asked for, as it sets the writable folder.
    const Device device;
    const std::string path = DataSource::getArchivePath();
    input.starts_with('<') ? Files::write(path, input) : QVKeyedArchiver::writeJson(input, kProfileArchiveKey, path);
    // Whatever the file held, damaged or not, the game must end up with a profile that can be
    // played and saved.
    device.requirePlayableProfile();
}

std::vector<std::string> archiveSeeds()
{
    const Device device;
    const std::string path = DataSource::getArchivePath();
    DataSource::sharedDataSource()->save();
    // The newcomer's file and its JSON are read now, because the veteran's save below replaces
    // them at the same path.
    const std::string file = files().read(path).value();
    const std::string newcomer = QVKeyedArchiver::readJson(kProfileArchiveKey, path).value();
    becomeVeteran();
    DataSource::saveDataSource();
    // Cuts the file at its last comment, which gives a seed without the checksum that follows the
    // data.
    const std::string withoutChecksum = file.substr(0, file.rfind("<!--"));
    return {file, withoutChecksum, newcomer, QVKeyedArchiver::readJson(kProfileArchiveKey, path).value()};
}

// The cloud

/// The four strings, one a line.
void readCloudStrings(const std::string& input)
{
    const Device device;
    std::istringstream lines(input);
    // The order must match that of cloudSeeds(), since only the position of a line tells which
    // string it is.
    for (const auto restore : {&GameUser::setUDEssential, &GameUser::setThemeSetData, &GameUser::setPuzzleData,
                               &GameUser::setChallengeData}) {
        std::string line;
        // When the input has too few lines, the line stays empty and the setter still gets it. An
        // empty string is thus a case that each one must bear.
        std::getline(lines, line);
        (gameUser()->*restore)(line);
    }
    device.requirePlayableProfile();
}

std::vector<std::string> cloudSeeds()
{
    const Device device;
    becomeVeteran();
    const GameUser* user = gameUser();
    return {user->getUDEssential() + '\n' + user->getThemeSetData() + '\n' + user->getPuzzleData() + '\n' +
            user->getChallengeData()};
}

// The text layout

/// A font whose letters differ in width, as a real one's do. Marks that combine with the letter before take no room,
/// and some pairs of Latin letters, which are wide enough for it, kern closer.
struct UnevenFont : FontMetrics {
    float lineHeight() const override { return 12; }
    float advance(char32_t letter) const override
    {
        if (letter >= 0x300 && letter < 0x370)
            return 0;
        // The letter "a" is 97, and 97 % 5 is 2, so it is 6 wide. Letters below 0x2e80 range from
        // 4 to 8, and those from there on take 12.
        return letter >= 0x2e80 ? 12 : 4 + letter % 5;
    }
    float kerning(char32_t left, char32_t right) const override
    {
        // "a" and "c" add up to 196, which divides by 4, so this pair moves closer by half a
        // point.
        return left < 0x80 && right < 0x80 && (left + right) % 4 == 0 ? -0.5f : 0;
    }
};

/// The first line says how: "LANGUAGE WIDTH HEIGHT [OPTION]...", with the options shrink, wrap (the width is that of
/// the longest line, in no box), center, right, middle, bottom and spaced. The text follows, its first few hundred
/// letters, as much as a box of the game holds.
void layOutAText(const std::string& input)
{
    // Without a line break the whole input is the header and the text is empty.
    const std::size_t header = std::min(input.find('\n'), input.size());
    std::istringstream words(input.substr(0, header));
    TextFormat format;
    float width = 0, height = 0;
    // If a number cannot be read, the stream stays failed: the sizes not yet read remain 0 and the
    // option loop below does not run.
    words >> format.language >> width >> height;
    // As the screens make them, whatever the numbers say.
    const auto points = [](float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1000.0f) : 0; };
    format.dimensions = {points(width), points(height)};
    // Later options override earlier ones, and unknown words change nothing.
    for (std::string option; words >> option;) {
        format.shrinksToFit |= option == "shrink";
        format.align = option == "center" ? Align::center : option == "right" ? Align::right : format.align;
        format.verticalAlign = option == "middle"   ? VerticalAlign::center
                               : option == "bottom" ? VerticalAlign::bottom
                                                    : format.verticalAlign;
        format.lineSpacing = option == "spaced" ? 4 : format.lineSpacing;
        // Moves the width from the box to the longest line, so "130 0 wrap" wraps at 130 with no
        // box. A second "wrap" swaps them back.
        if (option == "wrap")
            std::swap(format.dimensions.width, format.maxLineWidth);
    }
    // The check keeps substr() from starting beyond the end when there was no line break. The cut
    // to 300 comes after decoding, so it counts letters, not bytes.
    const std::u32string text = decodeUtf8(header < input.size() ? input.substr(header + 1) : "").substr(0, 300);
    const UnevenFont font;
    const TextLayout layout = layOutText(text, format, font);

    std::vector<int> visible;
    for (int i = 0; i < std::ssize(text); ++i) {
        if (text[i] != '\n' && !isInvisible(text[i]))
            visible.push_back(i);
    }
    // Comparing the index lists catches a letter that is missing, doubled or out of order. It also
    // comes first because it proves the indexes valid for the look into the text that follows.
    require(
        std::ranges::equal(layout.letters, visible, {}, &TextLayout::Letter::index) &&
            std::ranges::all_of(layout.letters, [&](const auto& letter) { return text[letter.index] == letter.code; }),
        "every letter is placed, once and in order");

    constexpr float kTolerance = 0.05f;
    // The box's width counts when there is one, else the longest line's. Zero means that nothing
    // wraps.
    const float wrapWidth = format.dimensions.width > 0 ? format.dimensions.width : format.maxLineWidth;
    // A text that shrinks leaves a box too low for it only when shrunk as far as it goes, to a quarter.
    const bool fitsItsHeight = format.dimensions.height <= 0 || (format.shrinksToFit && layout.scale > 0.26f);
    const Rect box = Rect({0, 0}, layout.size).grown(kTolerance);
    auto letter = layout.letters.begin();
    for (const Rect& line : layout.lines) {
        const auto first = letter;
        // Walks through the letters once, alongside the lines. A letter belongs to the line whose
        // top its pen is on, so both lists must run in the same order.
        for (; letter != layout.letters.end() && std::abs(letter->pen.y - line.top()) < kTolerance; ++letter) {
            // A full-width stop that ends a line draws in its left half.
            const bool isHalfDrawn =
                drawsInItsLeftHalf(letter->code) &&
                (letter + 1 == layout.letters.end() || std::abs((letter + 1)->pen.y - line.top()) >= kTolerance);
            // A stop 12 wide at a scale of 0.5 reaches 6 points to the right inside a line, but
            // only 3 when it ends one.
            const float right = letter->pen.x + font.advance(letter->code) * layout.scale * (isHalfDrawn ? 0.5f : 1);
            require(letter->pen.x >= line.left() - kTolerance && right <= line.right() + kTolerance,
                    "a letter stays on its line");
        }
        // Only a letter wider than a line by itself may stick out.
        if (first == letter || font.advance(first->code) * layout.scale <= wrapWidth || wrapWidth <= 0)
            require(line.left() >= box.left() && line.right() <= box.right() &&
                        (wrapWidth <= 0 || line.size.width <= wrapWidth + kTolerance),
                    "a line stays inside its box");
        if (fitsItsHeight)
            require(line.bottom() >= box.bottom() && line.top() <= box.top(), "the lines stay inside their box");
    }
    // A letter whose height matches no line stops the walk for good, and so it shows up here.
    require(letter == layout.letters.end(), "each letter is on its line");
}

std::vector<std::string> textSeeds()
{
    // Between them the seeds use the header's options and scripts that break lines differently,
    // along with a combining mark, a no-break space, a word joiner, a tab and an empty line.
    return {"pl 110 0\nmonety i różdżki!",
            "ja 140 40 shrink\n植物をマージしてコインと杖をゲット！\n「王冠」を集めよう。",
            "zh-Hant 130 0 wrap center\n贏下牌局可獲得皇冠，錯過也能補",
            "ko 50 36 shrink middle\n오늘 이길 때마다 게이지가 차요",
            "vi 90 60 shrink right bottom spaced\nDu\u0300ng đũa phép để mở hộp quà\u00a0!\n\nThử thách",
            "de 80 0\nSammle Ligapunkte und klettere nach oben: Donaudampfschifffahrt\u2060s-Kapitän\t(x2)"};
}

constexpr Target kTargets[] = {
    {"json", readJson, jsonSeeds},           {"plist", readPlist, plistSeeds}, {"archive", readArchive, archiveSeeds},
    {"cloud", readCloudStrings, cloudSeeds}, {"text", layOutAText, textSeeds},
};

// Handed to the fuzzer as a dictionary. Among them are the edges of a 32-bit integer, a number too
// long for 64 bits, halves of escapes and tags, and letters that matter to line breaks.
constexpr std::string_view kWords[] = {
    "0",       "-1",    "2147483647", "-2147483648", "99999999999999999999",
    "1e300",   "0.5",   "nan",        "inf",         "null",
    "true",    "[]",    "{}",         "\"\"",        "\\u",
    "\\ud800", "\xff",  "|",          ";",           "-",
    ",",       ":",     "&#0;",       "<![CDATA[",   "<dict>",
    "<array>", "<key>", "<real>",     " ",           "\n",
    "\t",      "i ",    "\u2060",     "\u00a0",      "\u0301",
    "。",      "「",    "っ",         "ー",          "한",
};

void resumeEachDeal(GameUser* user)
{
    for (CardPatternType pattern : {kCardPatternDrawThree, kCardPatternDrawOne}) {
        user->setCardPatternType(pattern);
        GameData* deal = user->getGameData();
        // A deal that the input restored as still being played is kept, so that the calls below
        // work on its cards. Only otherwise is a new one dealt.
        if (deal->getGameStatus() != kGameStatusPlaying)
            deal->createCardsForLevelConig(false, kLevelPatternNormal);
        deal->setGameStatus(kGameStatusPlaying);
        deal->checkWin();
        deal->checkCanAutoWin();
        deal->retryCurrentLevel();
    }
}

}  // namespace

std::span<const Target> targets()
{
    return kTargets;
}

std::span<const std::string_view> words()
{
    return kWords;
}

// Most results are dropped on purpose: these calls only have to get through whatever profile was
// loaded. It runs on new, veteran and restored profiles alike, so it must not count on any
// progress.
void playASitting()
{
    GameUser* user = gameUser();
    appInfo()->checkUserStartGameTime();
    appInfo()->setNextShowRateUsLevelIndex();
    appInfo()->addUserAdRevenue(1);
    user->checkCanShowGameOverSpinLayer();
    user->getAllWinNumCanShowSpinLayer();
    user->checkDailyChallengeFinished();
    user->checkMission(user->getGameData());
    user->addAllGameNum();
    user->addWinNumOfDay();
    user->addPlayLevelNum();
    user->addGoldCoinsNum(user->getGameSuccessBonusExpNum() + user->getGoldBonusForLevel() + user->getGoldOfLevels());
    user->checkIsUserLevelUp();
    user->setStatisticsData(kCardPatternDrawOne, 800, 95, 120, false);
    user->setPuzzleChip(3);
    user->checkCurActivityType();
    user->checkMergeIAPAvaiable();
    user->checkOpenRankedMatch();
    user->getPlayChangePoints();
    user->getAllDailyMissionTypeNew();
    activityData()->checkCurActivityType();
    activityData()->getPassCanClaimNum();
    for (bool fitted : {false, true}) {
        user->setLevelDifficultyTest(fitted);
        for (CardPatternType pattern : {kCardPatternDrawOne, kCardPatternDrawThree})
            require(user->getNewLevelConfig(false, pattern), "there is a next deal");
    }
    resumeEachDeal(user);
    // The profile takes back its own cloud strings, which has to work for a damaged profile too.
    user->setUDEssential(user->getUDEssential());
    user->setThemeSetData(user->getThemeSetData());
    user->setPuzzleData(user->getPuzzleData());
    user->setChallengeData(user->getChallengeData());
    require(user->getActionSpeed() > 0, "cards move");
    // The comparison also fails for an infinite time or one that is not a number.
    require(user->getTimeCoolTimeOfDay() < 1e10, "the day ends");
}

}  // namespace fuzz
