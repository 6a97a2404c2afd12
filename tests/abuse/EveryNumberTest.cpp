// Every field of a played profile, and of its cloud copy, set in turn to numbers that no play makes and to values of
// every other kind, and taken out. Each time the game launches, shows the table and the screens with figures, and
// saves: nothing may break, and nothing but the damaged field may change. Then the deal on the table, where it is
// one not seen before, is taken back to its start and won.

#include "Consequences.h"
#include "Figures.h"
#include "SweptFields.h"
#include "TableLooks.h"

#include "BuildSettings.h"
#include "dialogs/result/GameOverLayer.h"
#include "drive/Players.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/guide/GuideLayer.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/pass/RedudavuvPassData.h"
#include "shell/home/HomeLayer.h"
#include "support/GameTest.h"
#include "support/SavedArchive.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/QVCoder.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/archive/QVJSON.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

/// Written as they stand, so that 1e400 reaches the reader as it would from an editor.
constexpr const char* kHostile[] = {"1e30", "-1", "-1e30", "4294967297", "2147483648", "1e400", "0.5"};
/// In place of a value of any kind, as an editor would write them. The last, null, takes the field out.
constexpr const char* kStrangers[] = {"null", "\"x\"", "true", "{}", "[]", nullptr};
/// Side by side, each a test of its own.
constexpr int kArchiveNumberShards = 16;
constexpr int kCloudNumberShards = 4;
constexpr int kArchiveFieldShards = 16;
constexpr int kCloudFieldShards = 4;

constexpr std::string_view kPlay = "HomeBottomItem_Play", kMerge = "MergeMainItemSprite",
                           kCloseMerge = "CommonResources/close1";
constexpr const char* kDialogs[] = {"HomeLayer/statistics", "rankedMatchHomeIcon", "HomeLayer/redudavuvPassHomeIcon",
                                    "HomeLayer/missionIcon", "HomeBottomItem_Challenge"};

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

class EveryNumberTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kWins = 25;
    static constexpr unsigned kSeed = 1;
    /// A visit runs as on a slow device, which is several times quicker to drive and shows the same screens.
    static constexpr int kFramesPerStep = 6;
    static constexpr float kLookSeconds = 2;
    static constexpr int kMostGuideSteps = 8;

    EveryNumberTest() { nameCaseOnCrash(); }
    ~EveryNumberTest() override
    {
        std::printf("%d cases; %d visits reached home, %zu of them in a state of their own; %zu deals played out\n",
                    cases_, visits_, outcomes_.size(), playedOut_.size());
    }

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
        // The first visit settles what every visit does, and it is what they are measured from.
        isPlayingOut_ = false;
        ASSERT_EQ(visit(savedArchive()).faults, std::vector<std::string>());
        isPlayingOut_ = true;
        outcomes_.clear();
        played_ = savedArchive();
        cloudCopy_ = cloudStrings();

        startCase("the profile as it was played");
        judge("the profile as it was played", visit(played_), [](const std::string&) { return false; });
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

    /// The archive as the text that a reader would find, with the field at that path written as the value, or taken
    /// out for none.
    static std::string damaged(const Json& archive, const Json::json_pointer& field, const char* value)
    {
        static constexpr std::string_view kMark = "\"\\u0001\"";
        Json copy = archive;
        if (!value) {
            Json& holder = copy[field.parent_pointer()];
            holder.is_array() ? holder.erase(std::stoul(field.back())) : void(holder.erase(field.back()));
            return copy.dump();
        }
        copy[field] = "\1";
        std::string text = copy.dump();
        text.replace(text.find(kMark), kMark.size(), value);
        return text;
    }

    /// Sweeps this shard's share of the archive's fields that `list` finds, of which there are more than `least`,
    /// each set to every value in turn.
    void sweepArchiveShare(const char* what, decltype(listFields)* list, std::size_t least, int shards,
                           std::span<const char* const> values)
    {
        std::vector<Json::json_pointer> fields;
        list(played_, Json::json_pointer(), fields);
        ASSERT_GT(fields.size(), least);
        std::printf("shard %d of the sweep over the %zu %s of the archive\n", GetParam(), fields.size(), what);
        for (std::size_t index = GetParam(); index < fields.size(); index += shards) {
            for (const char* value : values)
                sweepArchive(fields[index], value);
        }
    }

    /// Writes the damaged archive, visits, and fails where the visit or the deal shows a fault or the save changed
    /// what the damage does not reach: the field with all it holds (the record, for a part of its envelope), the
    /// elements after it in a list that loses it, and what follows from any of those.
    void sweepArchive(const Json::json_pointer& field, const char* value)
    {
        // An envelope damaged is the record that it holds damaged.
        const bool shifts = !value && played_[field.parent_pointer()].is_array();
        const bool isEnvelope = field.back() == "CodingClass" || field.back() == "CodingValue";
        const Json::json_pointer reach = shifts || isEnvelope ? field.parent_pointer() : field;
        const std::string name = fieldName(field.to_string()), reached = fieldName(reach.to_string());
        std::vector<Json::json_pointer> within{reach};
        listFields(played_[reach], reach, within);
        std::vector<const Consequence*> possible;
        for (const Consequence& consequence : consequences()) {
            if (std::ranges::any_of(within, [&](const Json::json_pointer& inner) {
                    return std::regex_search(fieldName(inner.to_string()), consequence.damaged);
                }))
                possible.push_back(&consequence);
        }
        const auto mayChange = [&](const std::string& changed) {
            return changed == reached || changed.starts_with(reached + '/') ||
                   std::ranges::any_of(possible, [&](const Consequence* consequence) {
                       return std::regex_search(changed, consequence->changes);
                   });
        };

        const std::string title = name + (value ? std::string(" = ") + value : std::string(" taken out"));
        startCase(title);
        ++cases_;
        writeArchive(damaged(played_, field, value));
        judge(title, visit(played_), mayChange);
    }

    static void writeArchive(const std::string& json)
    {
        ASSERT_TRUE(QVKeyedArchiver::writeJson(json, kProfileArchiveKey, DataSource::getArchivePath()));
        // The copy beside it would stand in for a file that the reader refuses.
        Files::remove(DataSource::getArchivePath() + ".bk");
    }

    /// A first launch shows the table at once: from there the way home is the menu's.
    void leaveTheTableAtLaunch()
    {
        if (!waitUntil([this] { return find<HomeLayer>() || find<CardLayer>(); }) || find<HomeLayer>())
            return;
        if (!waitForTable() || !press("btn_NewGame"))
            throw std::runtime_error("the table at launch offers no menu");
        wait(kLookSeconds);
        if (!press("PauseLayer_Home"))
            throw std::runtime_error("the menu of the table at launch does not lead home");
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

    /// What a visit saw, what its save changed against the profile it was measured from, and what playing its deal out
    /// showed.
    struct Outcome {
        std::vector<std::string> faults;
        std::set<std::string> changed;
        std::vector<std::string> dealFaults;
        Json saved;
    };

    /// The profile in memory, the clock and the luck: from a moment at which two visits agree on these, they go the
    /// same way.
    static std::string stateOfTheGame()
    {
        std::ostringstream state;
        state << live().dump() << ' ' << std::fixed << now() << ' ' << environment().random;
        return state.str();
    }

    /// Launches on the saved profile, lets `arrive` act at home, looks at the screens with figures and at the
    /// table, saves, and plays the deal out. A visit that reaches home in a state that an earlier one reached goes as
    /// that one went, and is not run again.
    Outcome visit(const Json& base, const std::function<void()>& arrive = {})
    {
        Outcome outcome;
        std::vector<std::string>& faults = outcome.faults;
        const std::size_t missingBefore = missing().size();
        const auto look = [&](const std::string& where) {
            for (const std::string& text : texts()) {
                if (isGarbage(text))
                    faults.push_back(where + " shows \"" + text + '"');
            }
        };
        std::string state;
        try {
            // Every visit comes at the same moment, with the same luck.
            kill();
            environment().random.seed(kSeed);
            advanceClock(visitedAt_ - now());
            setFramesPerStep(kFramesPerStep);
            launch();
            leaveTheTableAtLaunch();
            settle();
            if (arrive) {
                arrive();
                settle();
            }
            state = stateOfTheGame();
            ++visits_;
            if (const auto seen = outcomes_.find(state); seen != outcomes_.end()) {
                Outcome again = seen->second;
                if (!again.saved.is_null())
                    again.changed = changedFields(base, again.saved);
                return again;
            }
            look("home");
            for (const char* button : kDialogs) {
                if (press(button)) {
                    wait(kLookSeconds);
                    look(button);
                    // The pass's first visit holds the back key until its first reward is claimed.
                    if (showsText("Pass_Guide2") && press("GameOver_SpinClaim"))
                        wait(kLookSeconds);
                    settle();
                }
            }
            if (press(kMerge)) {
                wait(kLookSeconds);
                look("merge");
                // A guide not marked as done comes again, and wants its items taken from the strip.
                for (int step = 0; step < kMostGuideSteps && find<GuideLayer>(); ++step) {
                    showsText("Merge_Use") ? void(press("Merge_Use")) : tap(windowCenter());
                    wait(kLookSeconds);
                }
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
            outcome.saved = savedArchive();
            outcome.changed = changedFields(base, outcome.saved);
            if (isPlayingOut_)
                outcome.dealFaults = playOut();
        } catch (const std::runtime_error& fault) {
            faults.push_back(fault.what());
        }
        const std::set<std::string> nowMissing = missing();
        if (nowMissing.size() != missingBefore) {
            for (const std::string& content : nowMissing)
                faults.push_back("missing " + content);
        }
        if (!state.empty())
            outcomes_[state] = outcome;
        return outcome;
    }

    /// The deal as far as taking back and winning it go: its cards and faces, its history, its mode and its state.
    static Json dealOf(GameData& deal)
    {
        Json coded = Json::parse(QVJSON::create()->stringWithObject(QVCoder::getObjectDictionary(&deal)).value());
        Json kept;
        for (const char* key : {"AllCardStackDic", "AllRegretCardStackArray", "CardType", "GameStatus"})
            kept[key] = coded["CodingValue"][key];
        return kept;
    }

    /// Back from the save to the table that the visit left, and with a deal not played out before, every step of its
    /// history taken back and the deal won. Returns the faults seen.
    std::vector<std::string> playOut()
    {
        if (!find<CardLayer>())
            return {};
        foreground();
        if (!waitForTable())
            return {"no table after the save"};
        RefPtr<CardLayer> table = find<CardLayer>();
        const Json deal = dealOf(*table->getGameData());
        if (!playedOut_.insert(deal.dump()).second)
            return {};

        std::vector<std::string> faults;
        const auto look = [&](const std::string& when) {
            for (const std::string& fault : faultsOfTheTable(*table))
                faults.push_back(when + ", " + fault);
        };
        const std::size_t steps = deal["AllRegretCardStackArray"].size();
        for (std::size_t step = 1; !table->getGameData()->isEmptyRegertCardStack(); ++step) {
            if (step > steps || !press("Btn_undo") || !waitForTable()) {
                faults.push_back(format("undo %zu of %zu does not come", step, steps));
                return faults;
            }
            look(format("after undo %zu of %zu", step, steps));
        }
        if (!solve()) {
            faults.push_back("the deal is not won");
            if (table->isRunning())
                look("with the deal given up");
        }
        return faults;
    }

    /// Fails with every fault of the case, and with every field that changed but may not.
    void judge(const std::string& name, const Outcome& outcome,
               const std::function<bool(const std::string&)>& mayChange)
    {
        std::vector<std::string> faults = outcome.faults;
        for (const std::string& field : outcome.changed) {
            const bool always = std::ranges::any_of(kRewrittenByAnyVisit,
                                                    [&](const auto& rewritten) { return field == rewritten.first; });
            if (!always && !mayChange(field))
                faults.push_back("the save changed " + field);
        }
        for (const std::string& fault : outcome.dealFaults)
            faults.push_back("playing the deal out, " + fault);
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

    /// The cloud copy with the field written as the value, or taken out with its separator for none. Where that is
    /// no change, nothing.
    std::optional<std::vector<std::string>> cloudCopyWith(const CloudField& field, const char* value) const
    {
        std::vector<std::string> copy = cloudCopy_;
        std::string& text = copy[field.string];
        const std::string old = text.substr(field.at, field.length);
        if (!value) {
            const bool isLast = field.at + field.length == field.end;
            text.erase(isLast ? field.at - 1 : field.at, field.length + 1);
        } else {
            text.replace(field.at, field.length, strangerInCloud(old, value, field.separator));
        }
        return copy == cloudCopy_ ? std::nullopt : std::optional(copy);
    }

    /// What the value stands for in a packed string, where nothing has a kind and only separators give shape: null
    /// is nothing, "x" and true are those texts, an object is the field split in two by its own separator, and an
    /// array is the field made a list of two.
    static std::string strangerInCloud(const std::string& old, std::string_view value, char separator)
    {
        if (value == "null")
            return "";
        if (value == "{}")
            return old + separator + old;
        if (value == "[]")
            return old + QvUtilityClass::kListSeparator + old;
        return std::string(
            value.substr(value.starts_with('"') ? 1 : 0, value.size() - (value.starts_with('"') ? 2 : 0)));
    }

    /// Restores the copy that the device would send, which changes little: that is where each case is measured from.
    /// Then reads the played profile again, against which the fields of each number are found.
    void restoreAsSent()
    {
        writeArchive(played_.dump());
        startCase("the cloud copy as it was sent");
        judge("the cloud copy as it was sent", visit(played_, restoreAtHome(cloudCopy_)),
              [](const std::string& changed) {
                  return std::ranges::any_of(kRebuiltByARestore,
                                             [&](const auto& rebuilt) { return changed == rebuilt.first; });
              });
        restored_ = savedArchive();
        writeArchive(played_.dump());
        relaunch();
        live_ = live();
        numbers_ = cloudNumbers();
        for (std::size_t string = 0; string < cloudCopy_.size(); ++string)
            listCloudFields(cloudCopy_[string], string, 0, cloudCopy_[string].size(), 0, cloudFields_);
    }

    std::function<void()> restoreAtHome(const std::vector<std::string>& strings)
    {
        return [this, strings] {
            entry("getSaveProgressState", {int(kSaveProgressRestored), strings[0], strings[1], strings[2], strings[3]});
        };
    }

    /// The fields of the profile that the numbers in that stretch of a cloud string carry.
    std::set<std::string> carriedBy(std::size_t string, std::size_t at, std::size_t length)
    {
        std::set<std::string> fields;
        for (std::size_t index = 0; index < numbers_.size(); ++index) {
            const CloudNumber& number = numbers_[index];
            if (number.string != string || number.at < at || number.at >= at + length)
                continue;
            if (!carried_.contains(index))
                carried_[index] = fieldsOf(number, live_);
            fields.insert(carried_[index].begin(), carried_[index].end());
        }
        // A field without a number, such as an empty list, carries what a number in it would.
        for (const CloudField& field : cloudFields_) {
            const std::string text = cloudCopy_[field.string].substr(field.at, field.length);
            if (field.string != string || field.at < at || field.at + field.length > at + length ||
                std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                continue;
            std::vector<std::string> copy = cloudCopy_;
            copy[field.string].replace(field.at, field.length, "1");
            restore(copy);
            std::ranges::copy(changedFields(live_, live()), std::inserter(fields, fields.end()));
            restore(cloudCopy_);
        }
        return fields;
    }

    /// Restores the copy at home, visits, plays the deal out and fails where the save changed what the copy's
    /// damaged stretch does not carry. A number in a list may move an entry to another key of its collection.
    void sweepCloud(std::string title, const std::vector<std::string>& copy, const std::set<std::string>& carried)
    {
        const auto mayChange = [&](const std::string& changed) {
            return std::ranges::any_of(carried, [&](const std::string& field) {
                return changed == field || follows(field, changed) || collectionOf(field) == collectionOf(changed);
            });
        };
        title += ", which carries";
        for (const std::string& field : carried)
            title += ' ' + field;
        startCase(title);
        ++cases_;
        judge(title, visit(restored_, restoreAtHome(copy)), mayChange);
        writeArchive(played_.dump());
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
    Json restored_;
    Json live_;
    std::vector<CloudNumber> numbers_;
    std::vector<CloudField> cloudFields_;
    /// What each number carries, as it is found.
    std::map<std::size_t, std::set<std::string>> carried_;
    bool isPlayingOut_ = true;
    int cases_ = 0;
    int visits_ = 0;
    /// What the visits went through, by the state in which each reached home.
    std::map<std::string, Outcome> outcomes_;
    /// The deals taken back and won so far: another just like one of them would go the same way.
    std::set<std::string> playedOut_;
};

using EveryArchivedNumberTest = EveryNumberTest;
using EveryCloudNumberTest = EveryNumberTest;
using EveryArchivedFieldTest = EveryNumberTest;
using EveryCloudFieldTest = EveryNumberTest;

TEST_P(EveryArchivedNumberTest, LeavesADealToPlayAndTheRestOfTheProfileAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(play());
    sweepArchiveShare("numbers", listNumbers, 500, kArchiveNumberShards, kHostile);
}

TEST_P(EveryArchivedFieldTest, LeavesADealToPlayAndTheRestOfTheProfileAsItWasWhateverStandsInItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(play());
    sweepArchiveShare("fields", listFields, 1000, kArchiveFieldShards, kStrangers);
}

TEST_P(EveryCloudNumberTest, IsRestoredToADealToPlayAndChangesOnlyWhatItCarries)
{
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(restoreAsSent());
    ASSERT_GT(numbers_.size(), 100u);
    std::printf("shard %d of the sweep over the %zu numbers of the cloud copy\n", GetParam(), numbers_.size());
    for (std::size_t index = GetParam(); index < numbers_.size(); index += kCloudNumberShards) {
        const CloudNumber& number = numbers_[index];
        for (const char* value : kHostile) {
            sweepCloud(format("cloud string %zu at %zu (%s) = %s", number.string + 1, number.at,
                              cloudCopy_[number.string].substr(number.at, number.length).c_str(), value),
                       cloudCopyWith(number, value), carriedBy(number.string, number.at, number.length));
        }
    }
}

TEST_P(EveryCloudFieldTest, IsRestoredToADealToPlayAndChangesOnlyWhatItCarriesWhateverStandsInItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(restoreAsSent());
    ASSERT_GT(cloudFields_.size(), 100u);
    std::printf("shard %d of the sweep over the %zu fields of the cloud copy\n", GetParam(), cloudFields_.size());
    for (std::size_t index = GetParam(); index < cloudFields_.size(); index += kCloudFieldShards) {
        const CloudField& field = cloudFields_[index];
        for (const char* value : kStrangers) {
            const std::optional<std::vector<std::string>> copy = cloudCopyWith(field, value);
            if (!copy)
                continue;
            // Without it, or split in two, the fields after it in its list move by one place.
            const bool shifts = !value || value == std::string_view("{}");
            sweepCloud(format("cloud string %zu at %zu (\"%s\") %s", field.string + 1, field.at,
                              cloudCopy_[field.string].substr(field.at, field.length).c_str(),
                              value ? (std::string("= ") + value).c_str() : "taken out"),
                       *copy,
                       carriedBy(field.string, field.at, (shifts ? field.end : field.at + field.length) - field.at));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryArchivedNumberTest, testing::Range(0, kArchiveNumberShards));
INSTANTIATE_TEST_SUITE_P(, EveryCloudNumberTest, testing::Range(0, kCloudNumberShards));
INSTANTIATE_TEST_SUITE_P(, EveryArchivedFieldTest, testing::Range(0, kArchiveFieldShards));
INSTANTIATE_TEST_SUITE_P(, EveryCloudFieldTest, testing::Range(0, kCloudFieldShards));

}  // namespace
