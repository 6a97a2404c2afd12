/*
 * Plays, damages, kills and restores a player's profile, then checks what the next launch finds.
 * The usual path is to build a profile, take it from `saved()` as JSON, alter the JSON or the
 * file, relaunch, and let `differences` compare the profile saved again with the one expected.
 * Saves that are meant to die run in a forked child, so the test's own process lives on and can
 * look at what was left in the folder. The cloud tests at the end carry the same profile through
 * four delimited strings instead of the file.
 */
#include "SavedProfile.h"

#include "fuzz/Targets.h"
#include "model/GameData.h"
#include "profile/IAPInfo.h"
#include "support/Scale.h"
#include "toolkit/core/QVCoder.h"
#include "toolkit/core/archive/QVJSON.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Path = Json::json_pointer;
using testing::ElementsAre;

/// The flags and numbers of a record and of the records it holds, but not those inside collections.
void listPlainFields(const Json& fields, const Path& at, std::vector<Path>& found)
{
    // Only a value that has a "CodingValue" is entered, so the numbers of a plain dictionary or
    // array are passed over, as are strings and nulls. For a key "gameUser" that holds
    // {"CodingValue": {"IsDidGuide": true}} the path found is /gameUser/CodingValue/IsDidGuide.
    for (const auto& [key, value] : fields.items()) {
        if (value.is_boolean() || value.is_number())
            found.push_back(at / key);
        else if (value.contains("CodingValue"))
            listPlainFields(value["CodingValue"], at / key / "CodingValue", found);
    }
}

// Gives a value of the same kind that differs from the old one: true becomes false, 7 becomes 8,
// and 2.0 and 2.9 both become 3.5. The half is exact in binary, so an ordinary value comes back
// equal after a save even if it is held as a float. Anything but a flag or a number makes the last
// `get` throw.
Json another(const Json& value)
{
    if (value.is_boolean())
        return !value.get<bool>();
    return value.is_number_integer() ? Json(value.get<long>() + 1) : Json(std::floor(value.get<double>()) + 1.5);
}

/// The names that came into the folder whole ("+userdata.bin") or left it ("-userdata.bin") while `work` ran, in
/// their order.
std::vector<std::string> changedDuring(const std::string& folder, const std::function<void()>& work)
{
    // Non-blocking, so that the read loop below ends once the queue is empty instead of waiting
    // for another event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch must stand before the work begins, as earlier events are not queued. A draft being
    // created or written raises neither of these two events; only its rename to the final name
    // shows.
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_DELETE | IN_MOVED_TO), 0);
    work();
    std::vector<std::string> changes;
    // One read may bring several events of different lengths, and the buffer is aligned so that a
    // header can be read in place.
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            changes.push_back((event->mask & IN_DELETE ? "-" : "+") + std::string(event->name));
            // The name follows its header and is padded to `len` bytes, so the next event starts
            // after both.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return changes;
}

// Empty when the two are equal. Otherwise it is the start of a JSON patch, which names the paths
// that changed, cut to 600 characters to keep a failure readable.
std::string differences(const Json& expected, const Json& actual)
{
    const Json patch = Json::diff(expected, actual);
    return patch.empty() ? "" : patch.dump().substr(0, 600);
}

// `limitFiles` belongs inside the `prepare` of `saveInChild`: it lowers the hard limits too and
// changes a signal's handling, which would otherwise last for the rest of the test process.
class DataSourceTest : public SavedProfileTest {
protected:
    std::string mainFile() const { return folder() + "userdata.bin"; }
    std::string backupFile() const { return mainFile() + ".bk"; }

    /// What a save would write.
    static Json loaded()
    {
        // Encodes the live roots without asking for a save, so the kill test can compare a profile
        // while no good save of its own tidies up after the last kill.
        Dictionary* roots = QVCoder::getEncodeDictionary(DataSource::sharedDataSource()->getRoots());
        return Json::parse(QVJSON::create()->stringWithObject(roots).value());
    }

    /// Saves in another process, which `prepare` may doom. True when the save returned and reported success.
    static bool saveInChild(const std::function<void()>& prepare)
    {
        // The child works on a copy of the memory, so it saves the profile as it stands now, and
        // nothing it does in memory reaches the parent.
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            // `_exit` skips the exit handlers, static destructors and buffered output that the
            // child inherited from the test runner.
            _exit(DataSource::saveDataSource() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The raw status is zero only after an exit with code 0. A save that reports failure exits
        // with 1 and a killed one carries its signal, so both give false.
        return status == 0;
    }

    /// No file may grow past this size: a write beyond it fails, or kills the process.
    static void limitFiles(std::size_t bytes, bool kills)
    {
        const rlimit size{bytes, bytes}, noCore{0, 0};
        // SIGXFSZ dumps core by default, so core files are turned off to keep the many planned
        // deaths from leaving them behind.
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &size);
        // A write that crosses the limit is first cut short at it, so a partial file reaches the
        // disk. The next write then either raises a deadly signal or, with the signal ignored,
        // returns an error that the save has to handle.
        std::signal(SIGXFSZ, kills ? SIG_DFL : SIG_IGN);
    }

    /// Whatever happened, the profile that the next launch finds can be played and saved.
    void expectPlayable()
    {
        ASSERT_NO_THROW(fuzz::playASitting());
        // Read after the sitting, since play may change the wallet. The same number must come back
        // once it has gone through a save and a load.
        const int coins = gameUser()->getGoldCoinsNum();
        ASSERT_TRUE(DataSource::saveDataSource());
        relaunch();
        EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins);
    }
};

TEST_F(DataSourceTest, AFirstLaunchWritesNothingUntilItIsSaved)
{
    // The first save returns false and makes no file. After the getters below have read the
    // profile, the same call succeeds.
    EXPECT_FALSE(DataSource::saveDataSource());
    EXPECT_TRUE(appInfo()->getIsNewUser());
    EXPECT_EQ(gameUser()->getWinLevelNum(), 0);
    EXPECT_FALSE(files().exists(mainFile()));
    EXPECT_TRUE(DataSource::saveDataSource());
    EXPECT_TRUE(files().exists(mainFile()));
}

TEST_F(DataSourceTest, APlayedProfileComesBackWhole)
{
    playEverything();
    const Json before = saved();
    const Json& user = before["gameUser"]["CodingValue"];
    // The count pins the number of keys in the user's record, so a key that is added or dropped
    // shows here. The loop then turns away nulls and empty containers, which would prove nothing
    // about being kept; a zero or a false passes.
    EXPECT_EQ(user.size(), 97u);
    for (const auto& [key, value] : user.items())
        EXPECT_FALSE(value.empty()) << key;

    relaunch();
    EXPECT_EQ(differences(before, saved()), "");
}

// Each field is changed alone, so that a failure names the one that was lost, and then all are
// changed together, which shows one field overwriting another.
TEST_F(DataSourceTest, EveryFieldIsKeptOffItsDefaultAloneAndTogether)
{
    playEverything();
    const Json played = saved();
    std::vector<Path> fields;
    listPlainFields(played, Path(), fields);
    // The first is moved into the deals as they load.
    std::erase_if(fields, [](const Path& field) { return field.back() == "LastLevelID"; });
    // The running pass season is off its default already, and no type comes after it.
    std::erase_if(fields, [](const Path& field) { return field.back() == "ActivityData2Type"; });
    // A saved deal that says it is a daily challenge is not resumed, as no daily challenge is.
    std::erase_if(fields, [](const Path& field) { return field.back() == "isChallenge"; });
    // Only its own mode deals into a mode's slot, so the slot tells the draw of the deal in it.
    std::erase_if(fields, [](const Path& field) {
        return field.back() == "CardType" && field.to_string().find("m_pGameData_RankedCard") == std::string::npos;
    });
    // Guards against a listing that has gone nearly empty, with which the loops below would pass
    // while checking little.
    ASSERT_GT(fields.size(), 200u);

    // The league keeps a copy of the player's dan and points, which play changes with the player's row.
    const auto change = [&](Json& profile, const Path& field) {
        // Taken from `played` and not from `profile`, so a field gets the same new value in its
        // own run and in the joint one.
        profile[field] = another(played[field]);
        const Path league = field.parent_pointer();
        // The same keys also occur in the rows of m_pAllPlayData. Those rows sit in a collection,
        // which `listPlainFields` does not enter, so the player's row, "1", is brought into line
        // by hand.
        const bool isPlayersStanding = field.back() == "m_nCurPoints" || field.back() == "m_eCurDanIndex";
        if (isPlayersStanding && league.to_string().ends_with("/RankedMatchData/CodingValue"))
            profile[league / "m_pAllPlayData" / "1" / "CodingValue" / field.back()] = profile[field];
        // Play says a deal is not begun only before its first move, so a deal given moves is under way.
        const Path state = field.parent_pointer() / "GameStatus";
        // `contains` comes first because looking up a missing path in a Json that can be changed
        // would add a null there. A state that its own change has already moved off the new deal
        // is left alone.
        if (field.back() == "Moves" && profile.contains(state) && profile[state] == kGameStatusNewDeal)
            profile[state] = kGameStatusPlaying;
    };
    Json allChanged = played;
    for (const Path& field : fields) {
        // Each run starts again from the played profile, so one field's change cannot hide or
        // cause the failure of another.
        Json changed = played;
        change(changed, field);
        change(allChanged, field);
        relaunchWith(changed);
        EXPECT_EQ(differences(changed, saved()), "") << field.to_string();
    }
    relaunchWith(allChanged);
    EXPECT_EQ(differences(allChanged, saved()), "");
}

TEST_F(DataSourceTest, AnArchiveOlderThanItsKeysIsNoNewPlayer)
{
    // The record is present but has no keys. What the checks below find are therefore the values
    // given to an old archive, which differ from a new player's: 34 wins here, against 0 on a
    // first launch.
    const Json emptyRecord{{"CodingClass", "QVCoder"}, {"CodingValue", Json::object()}};
    relaunchWith({{"gameUser", emptyRecord}, {"appSetting", emptyRecord}});

    EXPECT_EQ(gameUser()->getWinLevelNum(), 34);
    EXPECT_EQ(gameUser()->getCardNumScael(), 1);
    EXPECT_EQ(gameUser()->getUserLevel(), 1);
    EXPECT_FALSE(gameUser()->getIsMaxFontSize());
    EXPECT_FALSE(gameUser()->getDidShowOneMoreGame());
    EXPECT_TRUE(gameUser()->getDidShowMagic());
    EXPECT_EQ(gameUser()->addPropNumber(kPropMagicStick, 2), 2);
    EXPECT_TRUE(appSetting()->getFirstShowNoMoreMoves());
    EXPECT_TRUE(appInfo()->getIsNewUser()) << "a missing root is a fresh one";
}

TEST_F(DataSourceTest, AnOldLevelIdMovesIntoTheDealAndAChallengeIsNotResumed)
{
    // Called once in each mode, so that the archive holds an ordinary deal as well as a daily
    // challenge.
    gameUser()->getGameData();
    gameUser()->setLevelPatternType(kLevelPatternDailyChallenge);
    gameUser()->getGameData();
    Json archive = saved();
    fieldsOf(archive["gameUser"])["LastLevelID"] = 57;
    relaunchWith(archive);

    EXPECT_FALSE(gameUser()->getNowPlay(kGamePatternDailyChallenge));
    gameUser()->setLevelPatternType(kLevelPatternNormal);
    // The ordinary deal has taken over the 57, and the old key is written back as 0, so a later
    // load has nothing left to move.
    EXPECT_EQ(gameUser()->getLastLevelID(), 57);
    EXPECT_EQ(savedUser()["LastLevelID"], 0);
}

TEST_F(DataSourceTest, TheLanguageIsKeptUntilTheAccountIsDeletedWithAllItsFiles)
{
    appSetting()->setCurLanguageType(kQVLanguagePortuguese);
    gameUser()->addGoldCoinsNum(500);
    saved();
    relaunch();
    environment().language = "de";
    // Holding a reference keeps the old deal alive through the deletion. Without it a new deal
    // could be given the same address, and the comparison below would mean nothing.
    const RefPtr<GameData> shownDeal = gameUser()->getGameData();
    EXPECT_EQ(QVLanguageHelper::getCurrentLanguage(), kQVLanguagePortuguese);
    // The child dies once a file reaches 1000 bytes. That leaves the backup's draft,
    // userdata.bin.bk.new, which the deletion has to remove along with the rest.
    EXPECT_FALSE(saveInChild([] { limitFiles(1000, true); })) << "which leaves half a save behind";

    // First the file says that nothing is saved, so that no cut leaves the backup to stand in for it; then the
    // backup goes, and the file last.
    EXPECT_THAT(changedDuring(folder(), [] { DataSource::sharedDataSource()->deleteAccount(); }),
                ElementsAre("+userdata.bin", "-userdata.bin.bk.new", "-userdata.bin.bk", "-userdata.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(folder()));
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), 0);
    EXPECT_NE(gameUser()->getGameData(), shownDeal);
    // The saved Portuguese went with the account, so the language is now that of the device, set
    // to "de" above.
    EXPECT_EQ(saved()["appSetting"]["CodingValue"]["CurLanguageType"], kQVLanguageGerman);
}

TEST_F(DataSourceTest, ABackupLeftAloneIsTheProfileUntilTheAccountIsDeleted)
{
    relaunchWithUser({{"WinCard1Num", 31}});
    saved();
    // With the main file gone, the 31 wins can come only from the backup, and loading them also
    // writes the main file again.
    Files::remove(mainFile());
    relaunch();
    EXPECT_EQ(gameUser()->getWinLevelNum(), 31);
    EXPECT_TRUE(files().read(mainFile()) == files().read(backupFile())) << "the file is back";

    DataSource::sharedDataSource()->deleteAccount();
    relaunch();
    EXPECT_EQ(gameUser()->getWinLevelNum(), 0) << "a relaunch before any save starts afresh";

    // A new player's first save, cut after the backup: the file's draft cannot be made.
    gameUser()->addGoldCoinsNum(250);
    appInfo()->setIsNewUser(false);
    // A folder under the draft's name cannot be opened as a file for writing, so the save fails at
    // that very step, in this process and without a child. By then the backup is in place, and it
    // has to serve as the profile.
    ASSERT_TRUE(Files::createFolders(mainFile() + ".new"));
    EXPECT_FALSE(DataSource::saveDataSource());
    ASSERT_TRUE(files().exists(backupFile()));
    ASSERT_FALSE(files().exists(mainFile()));
    std::filesystem::remove(mainFile() + ".new");
    relaunch();
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), 250);
    EXPECT_FALSE(appInfo()->getIsNewUser());
}

TEST_F(DataSourceTest, APurchaseIsDeliveredOnceAcrossLaunches)
{
    const auto bought = [](const char* transaction) {
        IAPProduct* product = IAPProduct::create();
        product->setPurchasedInfo(IAPPurchasedInfo::create(transaction));
        return product;
    };
    // Only the purchase with an order number may be remembered. If one without a transaction were,
    // each later purchase lacking one would count as already delivered.
    for (IAPProduct* product : {bought("order-1"), bought(""), IAPProduct::create()})
        DataSource::sharedDataSource()->getIAPInfo()->addPurchasedProduct(product);
    saved();
    relaunch();

    IAPInfo* purchases = DataSource::sharedDataSource()->getIAPInfo();
    EXPECT_TRUE(purchases->isAlreadyGivenReward(bought("order-1")));
    EXPECT_FALSE(purchases->isAlreadyGivenReward(bought("order-2")));
    EXPECT_FALSE(purchases->isAlreadyGivenReward(bought("")));
    EXPECT_FALSE(purchases->isAlreadyGivenReward(nullptr));
}

TEST_F(DataSourceTest, ACutOrDamagedFileLosesNothing)
{
    gameUser()->addGoldCoinsNum(123456);
    const Json whole = saved();
    const std::string bytes = files().read(mainFile()).value();

    // Closely at both ends, where the wrapping is.
    constexpr std::size_t kEnds = 260;
    // Steps of 5 bytes within 260 of either end and of 23 between them, which keeps the number of
    // relaunches down. In a file of 10000 bytes the wide steps run from 260 to just past 9740.
    for (std::size_t at = 0; at < bytes.size(); at += at < kEnds || at + kEnds > bytes.size() ? 5 : 23) {
        std::string damaged = bytes;
        // Flips the lowest bit, so that a digit 0 becomes a 1. The length stays the same and the
        // text may still parse, yet the change has to be noticed.
        damaged[at] ^= 1;
        for (const std::string& content : {bytes.substr(0, at), damaged}) {
            relaunch();
            // Written after the relaunch, so that the damage is what the next use of the profile
            // meets. `saved()` then loads, compares and leaves a good file for the next turn.
            ASSERT_TRUE(Files::write(mainFile(), content));
            ASSERT_EQ(differences(whole, saved()), "") << content.size() << " bytes, at " << at;
        }
    }
}

TEST_F(DataSourceTest, AKillAnywhereInASaveLeavesTheOldOrTheNewProfile)
{
    playEverything();
    Json expected = saved();
    const std::size_t size = std::filesystem::file_size(mainFile());
    const auto started = std::chrono::steady_clock::now();
    // An undisturbed save is timed, fork and exit included, to give the span from which the
    // moments of death are drawn.
    ASSERT_TRUE(saveInChild([] {}));
    const auto saveTime = std::chrono::steady_clock::now() - started;

    std::mt19937 chance(3);
    int saves = 0, keptOld = 0;
    // The loop counts kills and not saves: a save that finishes before its killer raises only
    // `saves`, and another is tried.
    for (int kills = 0; kills < scaled("ABUSE_KILLS", 60); ++saves) {
        const auto thousandths = chance() % 1000;
        // The limit is a share of the whole file: with 40000 bytes and a draw of 250 it is 10000.
        // It holds for each file, so the first one to grow that far is cut.
        const auto dieAtAByte = [&] { limitFiles(size * thousandths / 1000, true); };
        const auto dieAtAMoment = [&] {
            // The signal takes down the whole child while its main thread is saving. If the save
            // wins, `_exit` ends this thread with the process.
            std::thread([&] {
                std::this_thread::sleep_for(saveTime * thousandths / 1000);
                std::raise(SIGKILL);
            }).detach();
        };
        // Nothing is tidied between the kills: each save finds what the last one left.
        const int coins = gameUser()->getGoldCoinsNum();
        // One more coin marks the new profile, so the coins alone tell which of the two was found.
        gameUser()->addGoldCoinsNum(1);
        const bool finished = saves % 4 == 0 ? saveInChild(dieAtAByte) : saveInChild(dieAtAMoment);
        kills += !finished;

        relaunch();
        // Only a killed save may leave the old coins. One that reported success is held to the new
        // number, whatever the file says.
        const bool isOld = !finished && gameUser()->getGoldCoinsNum() == coins;
        keptOld += isOld;
        // The profile found becomes the expected one for the next turn too, since nothing is
        // restored between the saves.
        fieldsOf(expected["gameUser"])["GoldCoinsNum"] = isOld ? coins : coins + 1;
        ASSERT_EQ(differences(expected, loaded()), "") << "save " << saves;
    }
    std::printf("%d saves; %d kills left the old profile, the others the new\n", saves, keptOld);
}

TEST_F(DataSourceTest, AFullDiskFailsTheSaveAndKeepsTheOldProfile)
{
    gameUser()->addGoldCoinsNum(300);
    const Json old = saved();
    const std::size_t size = std::filesystem::file_size(mainFile());

    for (const bool mainFileIsBroken : {false, true}) {
        // No room at all, room for half, and one byte too few, where only the very end of the file
        // is missing.
        for (const std::size_t room : {std::size_t{0}, size / 2, size - 1}) {
            if (mainFileIsBroken) {
                // Now only the backup holds the good profile, and the failed save must not spoil
                // that either. The profile is already in memory, so the child still has a whole
                // one to write.
                ASSERT_TRUE(Files::write(mainFile(), "<?xml"));
            }
            gameUser()->addGoldCoinsNum(100);
            EXPECT_FALSE(saveInChild([room] { limitFiles(room, false); }));
            relaunch();
            // The old profile is back without the 100 coins, and `saved()` writes good files again
            // for the next round.
            ASSERT_EQ(differences(old, saved()), "") << room << " bytes free";
        }
    }
}

TEST_F(DataSourceTest, AbsurdArchivesCanBePlayed)
{
    playEverything();
    const Json played = saved();
    // Kinds and sizes that a field does not expect: numbers beyond the range of an int, a null,
    // text, lists, dictionaries with odd keys and a record without fields.
    const Json absurd = Json::parse(R"([0, -1, 2147483647, -2147483648, 9e18, 1e300, -1e300, 0.5,
        true, null, "", "-7", [], [null, "x", 3], {}, {"1": 1, "x": "y"}, {"CodingClass": "QVCoder", "CodingValue": {}}])");

    for (const Json& value : absurd) {
        SCOPED_TRACE("every number is " + value.dump());
        // A `std::function` because the lambda has to call itself by name. A value just put in is
        // not entered, so a list that holds a number cannot be replaced within itself without end.
        const std::function<void(Json&)> replaceNumbers = [&](Json& node) {
            if (node.is_number())
                node = value;
            else if (node.is_structured())
                std::ranges::for_each(node, replaceNumbers);
        };
        Json archive = played;
        replaceNumbers(archive);
        relaunchWith(archive);
        expectPlayable();
    }

    std::mt19937 chance(7);
    const std::function<void(Json&)> scramble = [&](Json& node) {
        for (auto child = node.begin(); child != node.end();) {
            // Of 40 rolls one drops the value and three replace it, so about a tenth are changed
            // at each level. The others are entered if they hold anything.
            const auto roll = chance() % 40;
            if (roll == 0) {
                // `erase` returns the element after the one removed, so the step at the end of the
                // loop has to be skipped or that element would be missed.
                child = node.erase(child);
                continue;
            }
            if (roll <= 3)
                *child = absurd[chance() % absurd.size()];
            else if (child->is_structured())
                scramble(*child);
            ++child;
        }
    };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        Json archive = played;
        scramble(archive);
        relaunchWith(archive);
        expectPlayable();
    }
}

TEST_F(DataSourceTest, AnyCloudStringCanBePlayed)
{
    playEverything();
    const std::array real{gameUser()->getUDEssential(), gameUser()->getThemeSetData(), gameUser()->getPuzzleData(),
                          gameUser()->getChallengeData()};
    const std::array<std::string, 16> pieces{
        "|",   ";",   "-",    ",",          ":",           "_",           "0",        "",
        "nan", "inf", "1e99", "2147483647", "-2147483648", "99999999999", "\xff\"\\", std::string(1, '\0')};
    std::mt19937 chance(11);
    const auto garbled = [&](std::size_t which) {
        // One draw in five starts from any of the four strings, so a string often arrives where
        // another kind is expected.
        std::string text = real[chance() % 5 == 0 ? chance() % real.size() : which];
        // Up to 19 edits, each putting a piece in place of at most two characters. The position
        // may be the end of the text, where the piece is appended.
        for (auto edits = chance() % 20; edits > 0; --edits)
            text.replace(chance() % (text.size() + 1), chance() % 3, pieces[chance() % pieces.size()]);
        return text;
    };

    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from a fresh profile, so a failure depends on that round's strings and
        // not on what earlier rounds left.
        DataSource::sharedDataSource()->deleteAccount();
        gameUser()->setUDEssential(garbled(0));
        gameUser()->setThemeSetData(garbled(1));
        gameUser()->setPuzzleData(garbled(2));
        gameUser()->setChallengeData(garbled(3));
        expectPlayable();
    }
}

class CloudTest : public SavedProfileTest {};

TEST_F(CloudTest, TheStringsCarryAChangedProfileToANewDevice)
{
    playEverything();
    Json sent = saved();
    std::vector<Path> fields;
    listPlainFields(sent["appSetting"]["CodingValue"], Path("/appSetting/CodingValue"), fields);
    for (const char* statistics : {"StatisticsData_Card1", "StatisticsData_Card3", "StatisticsData_Challenge_1"}) {
        const Path record = Path("/gameUser/CodingValue") / statistics / "CodingValue";
        listPlainFields(sent[record], record, fields);
    }
    // The strings carry only a part of the user's record, so its fields are listed by name, while
    // all the plain settings are taken above.
    std::istringstream keys(
        "GoldCoinsNum GoldChangeNum PlayLevelNum PlayLevelNum_3 LogDayNum ShowGameOverNum WinCard1Num WinCard3Num "
        "WinCh1Num NewGameNum IsDidGuide GameOVerAdDidShow DidShowAutoCard DidShowDailyChallengeTipLayer "
        "FirstShowPuzzle AutoGameOverSpin DidShowMagic DidShowOneMoreGame DidSpinHelpLayer DidShowFishTheme "
        "DidGameOver "
        "DidStopSpin FirstShowHomeFinger MagicChangeNum DidShowChallengeUnlockLayer DidOpenChallengeUnlockLayer "
        "GameBgID "
        "GameBgEffID ClickCardEffID CardThemesID LevelPatternType CardPatternType CardFaceType CardBackType "
        "ShowNewMagicStickNum IsMaxFontSize IsNewMagicStick DidAutoCard DidCardMoveTip m_bDidFingerHints CardNumScael "
        "ActionSpeed");
    for (std::string key; keys >> key;)
        fields.push_back(Path("/gameUser/CodingValue") / key);
    for (const Path& field : fields)
        sent[field] = another(sent[field]);
    relaunchWith(sent);

    const auto strings = [] {
        return std::array{gameUser()->getUDEssential(), gameUser()->getThemeSetData(), gameUser()->getPuzzleData(),
                          gameUser()->getChallengeData()};
    };
    const auto upload = strings();
    // The deleted account stands in for the new device: whatever is found afterwards must have
    // come through the four strings.
    DataSource::sharedDataSource()->deleteAccount();
    gameUser()->setUDEssential(upload[0]);
    gameUser()->setThemeSetData(upload[1]);
    gameUser()->setPuzzleData(upload[2]);
    gameUser()->setChallengeData(upload[3]);

    // Writing the restored profile out again gives the same strings, so a profile can pass from
    // device to device without drifting.
    EXPECT_EQ(strings(), upload);
    Json restored = saved();
    for (const Path& field : fields)
        EXPECT_EQ(restored[field], sent[field]) << field.to_string();
    for (const char* key : {"PropDic", "ActivityThemesNewDic", "ThemesData"})
        EXPECT_EQ(fieldsOf(restored["gameUser"])[key], fieldsOf(sent["gameUser"])[key]);
    EXPECT_EQ(gameUser()->getChipNum(), 60);
    EXPECT_TRUE(gameUser()->checkDidPalyDailyChallenge());
}

TEST_F(CloudTest, TheLayoutIsTheOneOtherDevicesRead)
{
    // The numbers differ from one another, so two counters that changed places in the string would
    // show.
    relaunchWithUser({{"GoldCoinsNum", 250},
                      {"GoldChangeNum", 2},
                      {"PlayLevelNum", 3},
                      {"PlayLevelNum_3", 4},
                      {"LogDayNum", 6},
                      {"ShowGameOverNum", 7},
                      {"WinCard3Num", 9},
                      {"WinCh1Num", 10},
                      {"NewGameNum", 11},
                      {"MagicChangeNum", 28},
                      {"CardFaceType", 8},
                      {"CardBackType", 9}});
    gameUser()->addPropNumber(kPropMagicStick, 5);
    // This one win supplies the eighth figure, 1, where WinCard1Num stands. It also fills the
    // first record, whose best, worst, sum and average are all the same.
    gameUser()->setStatisticsData(kCardPatternDrawOne, 800, 95.5f, 120, false);

    const std::string none = "0;0;0;0;0;0;0;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;|";
    EXPECT_EQ(gameUser()->getUDEssential(),
              "250|2|3|4|5|6|7|1|9|10|11|0|0|1|0|1|1|0|1|0|0|0|0|1|"
              "1;0;1;800;800;120;120;800.00;95.50;120.00;95.50;95.50;95.50;800.00;120.00;|" +
                  none + none + "28|0|0|");
    EXPECT_EQ(gameUser()->getThemeSetData(), "0;1;1;0;1;1;0;1;|0|-1|-1|1|1|1|8|9|0|1|1|1|0|1|1.19|1.00||;;;;;;");
}

TEST_F(CloudTest, AShortStringClearsTheCountersAndKeepsTheRest)
{
    relaunchWithUser({{"WinCard1Num", 40}, {"MagicChangeNum", 2}, {"IsDidGuide", true}});
    gameUser()->setUDEssential("");
    EXPECT_EQ(gameUser()->getWinLevelNum(), 40);

    // Only the first figure is sent. The coins become 100 and the missing win counter falls from
    // 40 to 0, while the magic count and the guide flag stay as they were.
    gameUser()->setUDEssential("100|");
    gameUser()->setThemeSetData("1;0;|5|");
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), 100);
    EXPECT_EQ(gameUser()->getWinLevelNum(), 0);
    EXPECT_EQ(gameUser()->getMagicChangeNum(), 2);
    EXPECT_TRUE(gameUser()->getIsDidGuide());
    // The two switches sent replace the first two of eight, and the 5 takes the next place; the
    // rest keep their defaults.
    EXPECT_EQ(gameUser()->getThemeSetData(), "1;0;1;0;1;1;0;1;|5|-1|-1|1|1|1|0|0|0|1|1|1|0|1|1.19|1.00||;;;;;;");
}

TEST_F(CloudTest, ARestoreKeepsAUsableSpeedAndTellsLabelsOfANewFontSize)
{
    int toggles = 0;
    notifications().observe(scene(), "kLabelFontSizeDidChangedNotification", [&] { ++toggles; });
    gameUser()->setActionSpeed(1.5f);
    for (const char* speed : {"0", "-2", "nan", "inf", "fast"}) {
        // The eleventh figure is the font size and the seventeenth the speed. A speed that is
        // zero, negative, not finite or no number leaves the 1.5 in place, and the size sent is
        // the present one, so no label is told.
        gameUser()->setThemeSetData(format("||||||||||1||||||%s|", speed));
        EXPECT_EQ(gameUser()->getActionSpeed(), 1.5f) << speed;
    }
    EXPECT_EQ(toggles, 0);

    gameUser()->setThemeSetData("||||||||||0||||||0.75|");
    EXPECT_EQ(gameUser()->getActionSpeed(), 0.75f);
    EXPECT_EQ(toggles, 1);
}

}  // namespace
