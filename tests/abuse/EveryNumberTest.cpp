// Every number of a played profile, and of its cloud copy, set in turn to values that no play makes. Each time the
// game launches, shows the table and the screens with figures, and saves: nothing may break, and nothing but the
// damaged field may change.

#include "Figures.h"
#include "TableLooks.h"

#include "BuildSettings.h"
#include "dialogs/result/GameOverLayer.h"
#include "drive/Players.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/pass/RedudavuvPassData.h"
#include "support/GameTest.h"
#include "support/SavedArchive.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/QVCoder.h"
#include "toolkit/core/archive/QVJSON.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <regex>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

/// Written as they stand, so that 1e400 reaches the reader as it would from an editor.
constexpr const char* kHostile[] = {"1e30", "-1", "-1e30", "4294967297", "2147483648", "1e400", "0.5"};
/// Side by side, each a test of its own.
constexpr int kArchiveShards = 16;
constexpr int kCloudShards = 4;

constexpr std::string_view kPlay = "HomeBottomItem_Play", kMerge = "MergeMainItemSprite",
                           kCloseMerge = "CommonResources/close1";
constexpr const char* kDialogs[] = {"HomeLayer/statistics", "rankedMatchHomeIcon", "HomeLayer/redudavuvPassHomeIcon",
                                    "HomeLayer/missionIcon", "HomeBottomItem_Challenge"};

/// What a damaged field may change besides itself, as the game takes it up the way it would take up the value it
/// is read as. Every visit comes at the same moment with the same luck, so nothing else changes from one to the next.
struct Consequence {
    std::regex damaged;
    std::regex changes;
    std::string_view why;
};

const std::vector<Consequence>& consequences()
{
    static const std::vector<Consequence> all = [] {
        std::vector<Consequence> list;
        const auto add = [&](const char* damaged, const char* changes, std::string_view why) {
            list.push_back({std::regex(damaged), std::regex(changes), why});
        };
        add("^/gameUser/GameData_1Card/", "^/gameUser/(GameData_1Card/.*|NewGameNum)$",
            "a deal that is not one whole deck, or in no state a table takes up, is dealt anew and counted");
        add("^/gameUser/TimeCoolTimeOfDay$",
            "^/(ActivityData2/WinNumOfDay2|gameUser/(AllWinNumOfDay|AwardBoxNum|BestScore|LogDayNum|WinNumOfDay|"
            "m_nActivityWinDay|DailyMissionData/.*))$",
            "a day stamp that no clock shows begins a new day");
        add("^/gameUser/DailyMissionData/(Year|Month|Day)$", "^/gameUser/DailyMissionData/",
            "the missions of a day that no calendar shows are over, and the day's are drawn");
        add("^/gameUser/DailyMissionData/NowDayMissionDic/(\\d+)/(CfgId|MissionId)$",
            "^/gameUser/DailyMissionData/NowDayMissionDic/", "a mission that this version lacks is drawn anew");
        add("^/gameUser/DailyMissionData/NowDayMissionDic/\\d+/FinishNum$",
            "^/gameUser/(DailyMissionData/(BoxExp|NowDayMissionDic/\\d+/IsFinished)|GoldCoinsNum)$",
            "a count at its goal finishes the mission, which fills the box");
        add("^/gameUser/DailyMissionData/DailyMissionType$", "^/gameUser/DailyMissionData/CoolTime$",
            "a mission event of a kind that this version lacks is closed");
        add("^/gameUser/GoldChangeNum$", "^/gameUser/GoldCoinsNum$", "coins on their way reach the balance");
        add("^/gameUser/MagicChangeNum$", "^/gameUser/PropDic/4/PropNumber$", "wands on their way reach the count");
        add("^/gameUser/MergeGameData/TempMergePlayNum$", "^/gameUser/MergeGameData/MergePlayNum$",
            "plays on their way reach the count");
        add("^/gameUser/MergeGameData/MergeGameStatus$", "^/gameUser/MergeGameData/",
            "a merge game in a state that this version lacks starts again");
        add("^/gameUser/MergeGameData/MergeItemsDic/\\d+/(MergeItemTypes|PosX|PosY)$",
            "^/gameUser/MergeGameData/MergeItemsDic/",
            "an item of a kind that this version lacks leaves the board, and one off the board moves onto it");
        add("^/gameUser/MergeGameData/HighItemTypes$", "^/gameUser/MergeGameData/",
            "a tree grown to its top pays the great prize, which clears the board");
        add("^/gameUser/DailyChallengeData/DailyDataItemDic/",
            "^/gameUser/DailyChallengeData/(HistoryCont|CupDateDic/.*)$",
            "the count of solved days and the month's cups follow the days");
        add("^/gameUser/FirstShowPuzzle$", "^/gameUser/PuzzleLayerData/",
            "the puzzle shown for the first time puts its chips on the deal");
        add("^/gameUser/NewGameNum$", "^/gameUser/DidShowMagic$", "the wand is shown after so many deals");
        add("^/gameUser/WinNumOfDay$", "^/gameUser/ShowLuckyThemeLayerNum(OfDay)?$",
            "so many wins in a day bring the lucky theme");
        add("^/gameUser/RankedMatchData/(m_dRankedMatchContinueTime|m_dRankedMatchOpenUiTime)$",
            "^/gameUser/RankedMatchData/m_pAllPlayData/", "the opponents play on from the league's clock");
        add("^/gameUser/RankedMatchData/m_nCurPoints$", "^/gameUser/RankedMatchData/m_e(Cur|Best)DanIndex$",
            "a rank follows its points");
        add("^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/RankedId$", "^/gameUser/RankedMatchData/m_pAllPlayData/",
            "an opponent that this version cannot name is drawn anew, and the standings follow");
        add("^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/m_nChangePoints$", "^/gameUser/RankedMatchData/",
            "points won count in the standings and the rank");
        add("^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/m_nCurPoints$",
            "^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/(RankedOldIndex|m_eCurDanIndex)$",
            "the standings and the rank follow the points");
        add("^/gameUser/DailyMissionData/BoxExp$", "^/gameUser/(DailyMissionData/BoxExp|GoldCoinsNum)$",
            "a box below what the finished missions earned is a flight cut short, which the missions finish and pay");
        add("^/ActivityData2/(Activity2MonetaryNum|Activity2MonetaryChangeNum|ActivityProgress|m_nCurActivityLv2)$",
            "^/ActivityData2/(ActivityProgress|m_nCurActivityLv2)$", "keys turn into pass levels");
        add("^/ActivityData2/Activity2Time$", "^/(ActivityData2/.*|gameUser/GoldCoinsNum)$",
            "a pass season whose end no clock shows is over, and pays what it owes");
        add("^/gameUser/(m_dActivityTime|m_eCurActivityType)$",
            "^/gameUser/(AllWinNumOfDay|DidGameOver|DidSpinHelpLayer|m_eCurActivityType|m_nActivityIndex|"
            "m_dActivityTime)$",
            "an event whose end no clock shows, or of a kind this version lacks, is over, and the next begins");
        return list;
    }();
    return all;
}

/// What a visit may write whatever the profile held, and why.
const std::pair<std::string_view, std::string_view> kRewrittenByAnyVisit[] = {
    {"/gameUser/RankedMatchData/m_dRankedMatchOpenUiTime",
     "the league notes when its screen opens, which is later when an announcement comes first"},
};

/// What restoring the cloud copy that the device would send rebuilds, and why.
const std::pair<std::string_view, std::string_view> kRebuiltByARestore[] = {
    {"/gameUser/StatisticsData_Card1/MidScore", "the copy carries a mean to two decimals"},
    {"/gameUser/StatisticsData_Card1/MidMoves", "the copy carries a mean to two decimals"},
    {"/gameUser/DailyChallengeData/CupDateDic/2026_2", "the cups are earned again from the solved days"},
};

bool follows(const std::string& damaged, const std::string& changed)
{
    return std::ranges::any_of(consequences(), [&](const Consequence& consequence) {
        return std::regex_search(damaged, consequence.damaged) && std::regex_search(changed, consequence.changes);
    });
}

/// A path without the coding envelopes, as a reader of the archive names a field.
std::string fieldName(std::string path)
{
    static constexpr std::string_view kEnvelope = "/CodingValue";
    for (std::size_t at; (at = path.find(kEnvelope)) != path.npos;)
        path.erase(at, kEnvelope.size());
    return path;
}

/// Every number below the node, by its path.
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

/// The fields whose values differ, named without envelopes.
std::set<std::string> changedFields(const Json& before, const Json& after)
{
    std::set<std::string> changed;
    for (const Json& operation : Json::diff(before, after))
        changed.insert(fieldName(operation["path"].get<std::string>()));
    return changed;
}

/// The dictionary of entries that the field lies in, or nothing.
std::string collectionOf(const std::string& field)
{
    static const std::regex entry(R"(^(.*Dic)/[^/]+(/.*)?$)");
    std::smatch match;
    return std::regex_match(field, match, entry) ? match[1].str() : std::string();
}

/// The case under way, for a crash to name.
char caseUnderWay[512];

void sayCaseUnderWay()
{
    const std::string line = std::string("\nThe crash came with ") + caseUnderWay + '\n';
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
}

void nameCaseOnCrash()
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(sayCaseUnderWay);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, [](int caught) {
            sayCaseUnderWay();
            std::signal(caught, SIG_DFL);
            std::raise(caught);
        });
    }
#endif
}

/// A number in one of the four strings of a cloud copy: where it stands and how long it is.
struct CloudNumber {
    std::size_t string;
    std::size_t at;
    std::size_t length;
};

class EveryNumberTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kWins = 25;
    static constexpr unsigned kSeed = 1;
    /// A visit runs as on a slow device, which is several times quicker to drive and shows the same screens.
    static constexpr int kFramesPerStep = 6;
    static constexpr float kLookSeconds = 2;

    EveryNumberTest() { nameCaseOnCrash(); }

    /// A player for whom every screen is open and has been seen, with a deal won, a first merge, some riches, and a
    /// deal under way; then one visit, after which a visit changes only what it always does.
    void play()
    {
        drive::becomeReturningPlayer(kWins);
        GameUser* user = gameUser();
        user->addGoldCoinsNum(3000);
        user->addPropNumber(kPropMagicStick, 7);
        user->setPuzzleChip(10);
        DailyChallengeData* challenge = user->getDailyChallengeData();
        for (int day = 1; day < 20; ++day)
            challenge->setDailyChallengeItemOfIndex(2026, 2, day);
        challenge->setCupLevelOfPassNum(2026, 2, 19);
        challenge->setDailyChallengeItemOfIndex(2026, 3, 1);

        drive::launchToHome(driver());
        activityData()->getRedudavuvPassData()->setDisplayAllBonus(true);  // its first guide holds the back key
        for (const char* button : kDialogs) {
            ASSERT_TRUE(press(button)) << button;
            drive::settleAtHome(driver());
        }
        ASSERT_NO_FATAL_FAILURE(mergeForTheFirstTime());
        drive::settleAtHome(driver());
        ASSERT_TRUE(press(kPlay) && waitForTable() && solve() && waitFor<GameOverLayer>(30));
        wait(6);
        ASSERT_TRUE(press("GameOver_Ok"));
        drive::settleAtHome(driver());

        drive::startADealAndDraw(driver(), 3);
        wait(5);
        background();
        visitedAt_ = now();
        ASSERT_EQ(visit(), std::vector<std::string>());
        played_ = savedArchive();
        cloudCopy_ = cloudStrings();

        startCase("the profile as it was played");
        judge("the profile as it was played", visit(), changedFields(played_, savedArchive()),
              [](const std::string&) { return false; });
    }

    void mergeForTheFirstTime()
    {
        ASSERT_TRUE(press(kMerge));
        drive::playMergeGuide(driver());
        ASSERT_TRUE(press(kCloseMerge));
        wait(1);
    }

    /// The profile in memory, as a save would write it.
    static Json live()
    {
        Dictionary* roots = QVCoder::getEncodeDictionary(DataSource::sharedDataSource()->getRoots());
        return Json::parse(QVJSON::create()->stringWithObject(roots).value());
    }

    /// What an upload sends of the live profile.
    static std::vector<std::string> cloudStrings()
    {
        const GameUser* user = gameUser();
        return {user->getUDEssential(), user->getThemeSetData(), user->getPuzzleData(), user->getChallengeData()};
    }

    static void restore(const std::vector<std::string>& strings)
    {
        GameUser* user = gameUser();
        user->setUDEssential(strings[0]);
        user->setThemeSetData(strings[1]);
        user->setPuzzleData(strings[2]);
        user->setChallengeData(strings[3]);
    }

    /// The archive as the text that a reader would find, with the field at that path written as the value.
    static std::string damaged(const Json& archive, const Json::json_pointer& field, std::string_view value)
    {
        static constexpr std::string_view kMark = "\"\\u0001\"";
        Json copy = archive;
        copy[field] = "\1";
        std::string text = copy.dump();
        text.replace(text.find(kMark), kMark.size(), value);
        return text;
    }

    static void writeArchive(const std::string& json)
    {
        ASSERT_TRUE(QVKeyedArchiver::writeJson(json, kProfileArchiveKey, DataSource::getArchivePath()));
        // The copy beside it would stand in for a file that the reader refuses.
        Files::remove(DataSource::getArchivePath() + ".bk");
    }

    /// Home, with every announcement gone: most leave by the back key, the merge prize by a tap.
    void settle()
    {
        for (int tries = 0;; ++tries) {
            try {
                drive::settleAtHome(driver());
                return;
            } catch (const std::runtime_error&) {
                if (tries == 3 || !find<MergeNewItemLayer>())
                    throw;
                tap(windowCenter());
                wait(kLookSeconds);
            }
        }
    }

    /// Launches on the saved profile, lets `arrive` act at home, looks at the screens with figures and at the
    /// table, and saves. Returns the faults seen.
    std::vector<std::string> visit(const std::function<void()>& arrive = {})
    {
        std::vector<std::string> faults;
        const std::size_t missingBefore = missing().size();
        const auto look = [&](const std::string& where) {
            for (const std::string& text : texts()) {
                if (isGarbage(text))
                    faults.push_back(where + " shows \"" + text + '"');
            }
        };
        try {
            // Every visit comes at the same moment, with the same luck.
            kill();
            environment().random.seed(kSeed);
            advanceClock(visitedAt_ - now());
            setFramesPerStep(kFramesPerStep);
            launch();
            settle();
            if (arrive) {
                arrive();
                settle();
            }
            look("home");
            for (const char* button : kDialogs) {
                if (press(button)) {
                    wait(kLookSeconds);
                    look(button);
                    settle();
                }
            }
            if (press(kMerge)) {
                wait(kLookSeconds);
                look("merge");
                if (!press(kCloseMerge))
                    faults.push_back("merge has no close button");
                wait(1);
                settle();
            }
            if (press(kPlay) && waitForTable()) {
                look("table");
                std::ranges::move(faultsOfTheTable(*find<CardLayer>()), std::back_inserter(faults));
            } else {
                faults.push_back("no table");
            }
            background();
        } catch (const std::runtime_error& fault) {
            faults.push_back(fault.what());
        }
        const std::set<std::string> nowMissing = missing();
        if (nowMissing.size() != missingBefore) {
            for (const std::string& content : nowMissing)
                faults.push_back("missing " + content);
        }
        return faults;
    }

    /// Fails with every fault of the case, and with every field that changed but may not.
    void judge(const std::string& name, std::vector<std::string> faults, const std::set<std::string>& changed,
               const std::function<bool(const std::string&)>& mayChange)
    {
        for (const std::string& field : changed) {
            const bool always = std::ranges::any_of(kRewrittenByAnyVisit,
                                                    [&](const auto& rewritten) { return field == rewritten.first; });
            if (!always && !mayChange(field))
                faults.push_back("the save changed " + field);
        }
        for (const std::string& fault : faults)
            ADD_FAILURE() << name << ": " << fault;
    }

    void startCase(const std::string& name) { std::snprintf(caseUnderWay, sizeof caseUnderWay, "%s", name.c_str()); }

    /// The numbers of the cloud copy. A minus is a sign only where no digit comes before it: in "2-9" it joins a list.
    std::vector<CloudNumber> cloudNumbers() const
    {
        static const std::regex number(R"(\d+(\.\d+)?)");
        std::vector<CloudNumber> found;
        for (std::size_t string = 0; string < cloudCopy_.size(); ++string) {
            const std::string& text = cloudCopy_[string];
            for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
                 ++match) {
                std::size_t at = match->position(), length = match->length();
                if (at > 0 && text[at - 1] == '-' &&
                    (at == 1 || !std::isdigit(static_cast<unsigned char>(text[at - 2])))) {
                    --at;
                    ++length;
                }
                found.push_back({string, at, length});
            }
        }
        return found;
    }

    std::vector<std::string> cloudCopyWith(const CloudNumber& number, std::string_view value) const
    {
        std::vector<std::string> copy = cloudCopy_;
        copy[number.string].replace(number.at, number.length, value);
        return copy;
    }

    /// The fields that a restore changes when the number is another that play could make.
    std::set<std::string> fieldsOf(const CloudNumber& number, const Json& restored) const
    {
        const std::string old = cloudCopy_[number.string].substr(number.at, number.length);
        const std::string other = old.find('.') == old.npos ? std::to_string(std::llabs(std::stoll(old)) + 1)
                                                            : format("%.2f", std::stod(old) + 1);
        restore(cloudCopyWith(number, other));
        std::set<std::string> fields = changedFields(restored, live());
        restore(cloudCopy_);
        return fields;
    }

    double visitedAt_ = 0;
    Json played_;
    std::vector<std::string> cloudCopy_;
};

using EveryArchivedNumberTest = EveryNumberTest;
using EveryCloudNumberTest = EveryNumberTest;

TEST_P(EveryArchivedNumberTest, LeavesADealToPlayAndTheRestOfTheProfileAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(play());
    std::vector<Json::json_pointer> fields;
    listNumbers(played_, Json::json_pointer(), fields);
    ASSERT_GT(fields.size(), 500u);

    for (std::size_t index = GetParam(); index < fields.size(); index += kArchiveShards) {
        const Json::json_pointer& field = fields[index];
        const std::string name = fieldName(field.to_string());
        for (const char* value : kHostile) {
            const std::string title = name + " = " + value;
            startCase(title);
            writeArchive(damaged(played_, field, value));
            std::vector<std::string> faults = visit();
            judge(title, std::move(faults), changedFields(played_, savedArchive()),
                  [&](const std::string& changed) { return changed == name || follows(name, changed); });
        }
    }
}

TEST_P(EveryCloudNumberTest, IsRestoredToADealToPlayAndChangesOnlyWhatItCarries)
{
    ASSERT_NO_FATAL_FAILURE(play());
    const std::vector<CloudNumber> numbers = cloudNumbers();
    ASSERT_GT(numbers.size(), 100u);
    const auto restoreAtHome = [this](const std::vector<std::string>& strings) {
        return [this, strings] {
            entry("getSaveProgressState", {int(kSaveProgressRestored), strings[0], strings[1], strings[2], strings[3]});
        };
    };

    // Restoring the copy that the device would send changes little, and that is where each number is measured from.
    startCase("the cloud copy as it was sent");
    judge("the cloud copy as it was sent", visit(restoreAtHome(cloudCopy_)), changedFields(played_, savedArchive()),
          [](const std::string& changed) {
              return std::ranges::any_of(kRebuiltByARestore,
                                         [&](const auto& rebuilt) { return changed == rebuilt.first; });
          });
    const Json restored = savedArchive();
    writeArchive(played_.dump());

    relaunch();
    const Json live = EveryNumberTest::live();
    for (std::size_t index = GetParam(); index < numbers.size(); index += kCloudShards) {
        const CloudNumber& number = numbers[index];
        const std::set<std::string> carried = fieldsOf(number, live);
        // A number in a list may move an entry to another key of its collection.
        const auto mayChange = [&](const std::string& changed) {
            return std::ranges::any_of(carried, [&](const std::string& field) {
                return changed == field || follows(field, changed) || collectionOf(field) == collectionOf(changed);
            });
        };
        for (const char* value : kHostile) {
            std::string title = format("cloud string %zu at %zu (%s, which carries", number.string + 1, number.at,
                                       cloudCopy_[number.string].substr(number.at, number.length).c_str());
            for (const std::string& field : carried)
                title += ' ' + field;
            title += std::string(") = ") + value;
            startCase(title);
            std::vector<std::string> faults = visit(restoreAtHome(cloudCopyWith(number, value)));
            judge(title, std::move(faults), changedFields(restored, savedArchive()), mayChange);
            writeArchive(played_.dump());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryArchivedNumberTest, testing::Range(0, kArchiveShards));
INSTANTIATE_TEST_SUITE_P(, EveryCloudNumberTest, testing::Range(0, kCloudShards));

}  // namespace
