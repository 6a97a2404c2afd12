#include "fuzz/Targets.h"

#include "BuildSettings.h"
#include "drive/TemporaryFolder.h"
#include "engine/io/PropertyList.h"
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

void require(bool holds, const char* promise)
{
    if (!holds)
        throw std::runtime_error(std::string("broken: ") + promise);
}

/// A process with an empty writable folder and a clock that stands still.
class Device {
public:
    Device() { restart(); }
    ~Device() { shutdown(); }

    void restart() const
    {
        shutdown();
        environment().wallClock = [] { return kMarch2Noon; };
        environment().random.seed(1);
        files().setWritablePath(folder_.getPath());
    }

    void requirePlayableProfile() const
    {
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
    require(value || error, "a failure has a reason");
    if (const auto written = value ? json->stringWithObject(value) : std::nullopt)
        require(json->objectWithString(written->c_str()), "what was written can be read");
    shutdown();
}

std::vector<std::string> jsonSeeds()
{
    return {R"({"a": [1, -2.5e3, true, false, null], "b": {"c": "\"\\\n\u00e9\ud83d\ude00"}, "": 9007199254740993})",
            R"([[], {}, [[0.1 "no comma"]], -0, 1E-7])"};
}

// Property lists

void readPlist(const std::string& input)
{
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
    const Device device;
    const std::string path = DataSource::getArchivePath();
    input.starts_with('<') ? Files::write(path, input) : QVKeyedArchiver::writeJson(input, kProfileArchiveKey, path);
    device.requirePlayableProfile();
}

std::vector<std::string> archiveSeeds()
{
    const Device device;
    const std::string path = DataSource::getArchivePath();
    DataSource::sharedDataSource()->save();
    const std::string file = files().read(path).value();
    const std::string newcomer = QVKeyedArchiver::readJson(kProfileArchiveKey, path).value();
    becomeVeteran();
    DataSource::saveDataSource();
    const std::string withoutChecksum = file.substr(0, file.rfind("<!--"));
    return {file, withoutChecksum, newcomer, QVKeyedArchiver::readJson(kProfileArchiveKey, path).value()};
}

// The cloud

/// The four strings, one a line.
void readCloudStrings(const std::string& input)
{
    const Device device;
    std::istringstream lines(input);
    for (const auto restore : {&GameUser::setUDEssential, &GameUser::setThemeSetData, &GameUser::setPuzzleData,
                               &GameUser::setChallengeData}) {
        std::string line;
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

constexpr Target kTargets[] = {
    {"json", readJson, jsonSeeds},
    {"plist", readPlist, plistSeeds},
    {"archive", readArchive, archiveSeeds},
    {"cloud", readCloudStrings, cloudSeeds},
};

constexpr std::string_view kWords[] = {
    "0",       "-1",    "2147483647", "-2147483648", "99999999999999999999",
    "1e300",   "0.5",   "nan",        "inf",         "null",
    "true",    "[]",    "{}",         "\"\"",        "\\u",
    "\\ud800", "\xff",  "|",          ";",           "-",
    ",",       ":",     "&#0;",       "<![CDATA[",   "<dict>",
    "<array>", "<key>", "<real>",
};

void resumeEachDeal(GameUser* user)
{
    for (CardPatternType pattern : {kCardPatternDrawThree, kCardPatternDrawOne}) {
        user->setCardPatternType(pattern);
        GameData* deal = user->getGameData();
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
    user->setUDEssential(user->getUDEssential());
    user->setThemeSetData(user->getThemeSetData());
    user->setPuzzleData(user->getPuzzleData());
    user->setChallengeData(user->getChallengeData());
    require(user->getActionSpeed() > 0, "cards move");
    require(user->getTimeCoolTimeOfDay() < 1e10, "the day ends");
}

}  // namespace fuzz
