#include "BuildSettings.h"
#include "bench/Table.h"
#include "bench/Timing.h"
#include "bench/measures/Measures.h"
#include "deals/Solver.h"
#include "drive/Players.h"
#include "drive/TemporaryFolder.h"
#include "model/GameData.h"
#include "model/levels/LevelConfig.h"
#include "profile/DataSource.h"
#include "toolkit/core/archive/QVJSON.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <ranges>

namespace bench {
namespace {

constexpr Target kSaveOrLoad = Target::atMost(10, "ms");
/// Ten times the steps. Linear is ten times the time, with room for the processor's caches; quadratic a hundred.
constexpr Target kGrowth = Target::atMost(15, "x the time");
constexpr Target kHintSearch = Target::atMost(1, "ms");
/// Twice the text, and each key set twice. A repeat that cost the length of the object made it a thousand.
constexpr Target kRepeatedKeys = Target::atMost(3, "x the time");

constexpr int kUndoSteps = 500;
constexpr int kGrowthFactor = 10;
/// The two sizes take turns, so that a burst of load falls on both alike, and each counts with its best round.
constexpr int kSavingRounds = 15;
constexpr int kDealsPerTable = 40;
constexpr int kMostMoves = 300;
constexpr int kJsonKeys = 20000;

/// Of one profile, in the processor's time, which leaves out the wait for the disk.
struct ArchiveTimes {
    double save;
    double load;
};

/// A card turned from the stock onto the waste, recorded as the table records it.
RegretStackData* turnStockCard(GameData& deal)
{
    RegretStackData* step = RegretStackData::create(kCardStackDeck);
    CardData* card = deal.getDeckStackLastCard();
    step->addRegretCard(card, kCardStackDiscard, deal.getDeckStackRemainNum() - 1);
    deal.movedCardToOtherStack(card, kCardStackDeck, kCardStackDiscard);
    card->setIsFaceUp(true);
    return step;
}

/// The whole waste back into the stock, its top card first.
RegretStackData* recycleWaste(GameData& deal)
{
    RegretStackData* step = RegretStackData::create(kCardStackDiscard);
    for (int depth = 0; CardData* card = deal.getDiscardStackLastCard(); ++depth) {
        step->addRegretCard(card, kCardStackDeck, depth);
        deal.movedCardToOtherStack(card, kCardStackDiscard, kCardStackDeck);
        card->setIsFaceUp(false);
    }
    return step;
}

/// A long deal's undo list is the bulk of a profile. A read keeps only the steps that fit the table, so these are
/// a player's: the stock turned over card by card and back, time after time. Each pass leaves the table as it was,
/// so the oldest steps of any number of passes make a history of the table as it lies. They are made once, and a
/// round takes as many as it needs.
class LongDeal {
public:
    LongDeal()
    {
        drive::becomeReturningPlayer(25);
        drive::launchToHome(driver_);
        deal_ = gameUser()->getGameData();
        deal_->setGameStatus(kGameStatusPlaying);
        deal_->setCardType(kCardPatternDrawOne);
        const int pass = deal_->getDeckStackRemainNum() + 1;
        if (pass < 2 || kUndoSteps % pass != 0)
            throw std::runtime_error(format("a pass through the stock takes %d steps, which do not make 500", pass));
        while (steps_.size() < kGrowthFactor * kUndoSteps) {
            while (deal_->getDeckStackRemainNum() > 0)
                steps_.push_back(turnStockCard(*deal_));
            steps_.push_back(recycleWaste(*deal_));
        }
        checkKept(kUndoSteps);
        checkKept(kGrowthFactor * kUndoSteps);
    }

    /// Each round saves and loads as many steps, in ten profiles of the usual size or in one of ten times the steps,
    /// so that the two sizes meet alike whatever else the machine does.
    ArchiveTimes timeRound(int undoSteps)
    {
        keepSteps(undoSteps);
        const int profiles = kGrowthFactor * kUndoSteps / undoSteps;
        const Moment saving = timeOf([profiles] {
            for (int i = 0; i < profiles; ++i)
                save();
        });
        const Moment loading = timeOf([profiles] {
            for (int i = 0; i < profiles; ++i)
                load();
        });
        return {saving.cpu / profiles, loading.cpu / profiles};
    }

private:
    void keepSteps(int count)
    {
        deal_->clearAllRegertCardStackData();
        for (RegretStackData* step : steps_ | std::views::take(count))
            deal_->addRegertCardStack(step);
    }
    /// A history that a read cut short would time a shorter one.
    void checkKept(int count)
    {
        keepSteps(count);
        save();
        const DataSource read;
        GameData* loaded = read.getGameUser()->getGameData();
        int kept = 0;
        for (; !loaded->isEmptyRegertCardStack(); ++kept)
            loaded->removeRegertLastCardStack();
        drainAutoreleasePool();
        if (kept != count)
            throw std::runtime_error(format("of %d undo steps saved, %d were loaded", count, kept));
    }
    static void save()
    {
        if (!DataSource::saveDataSource())
            throw std::runtime_error("the profile was not saved");
        drainAutoreleasePool();
    }
    static void load()
    {
        if (DataSource().getGameUser()->getGameData()->isEmptyRegertCardStack())
            throw std::runtime_error("the undo steps were not loaded");
        drainAutoreleasePool();
    }

    Driver driver_;
    GameData* deal_ = nullptr;  // the profile's
    RefVector<RegretStackData> steps_;
};

ArchiveTimes best(const std::vector<ArchiveTimes>& rounds)
{
    return {std::ranges::min(rounds, {}, &ArchiveTimes::save).save,
            std::ranges::min(rounds, {}, &ArchiveTimes::load).load};
}

/// Times the search in every position that following its hints leads to, the dead end among them.
void followHints(GameData& deal, std::vector<Moment>& searches)
{
    for (int move = 0; move < kMostMoves; ++move) {
        bool isStuck = false;
        const auto search = [&] { isStuck = deal.checkNoMoreMoves(); };
        searches.push_back(least({timeOf(search), timeOf(search)}));
        const CardStackData* hint = deal.getHintsLastStackData();
        if (isStuck || !hint)
            return;
        if (!deals::play(deal, {hint->getOriginStackIndex(), hint->getCardStackIndex(), hint->getCardsCount()}))
            deals::play(deal, deals::kStockTap);
    }
}

/// An object of numbered keys, all of them given once in each round, with new values.
std::string objectOfKeys(int count, int rounds)
{
    std::string json = "{";
    for (int round = 0; round < rounds; ++round) {
        for (int key = 0; key < count; ++key)
            json += format("\"key%05d\":%d,", key, round * count + key);
    }
    json.back() = '}';
    return json;
}

/// What `archive write` does with a text from outside: reads it, to turn away a broken one, and enciphers it.
double timeArchiveWriting(const std::string& json, const std::string& path)
{
    return leastCpuOf([&] {
        if (!dynamic_cast<Dictionary*>(QVJSON::create()->objectWithString(json.c_str())) ||
            !QVKeyedArchiver::writeJson(json, kProfileArchiveKey, path))
            throw std::runtime_error("the archive was not written");
        drainAutoreleasePool();
    });
}

}  // namespace

void measureRepeatedKeys()
{
    const drive::TemporaryFolder folder;
    const std::string path = folder.getPath() + "archive";
    const double once = timeArchiveWriting(objectOfKeys(kJsonKeys, 1), path);
    const double twice = timeArchiveWriting(objectOfKeys(kJsonKeys, 2), path);
    printRow("archive of 20,000 keys given twice", twice / once, kRepeatedKeys,
             format("%.1f ms, once %.1f", twice, once));
}

void measureSaving()
{
    LongDeal deal;
    std::vector<ArchiveTimes> usualRounds, tenfoldRounds;
    for (int round = 0; round < kSavingRounds; ++round) {
        usualRounds.push_back(deal.timeRound(kUndoSteps));
        tenfoldRounds.push_back(deal.timeRound(kGrowthFactor * kUndoSteps));
    }
    const ArchiveTimes usual = best(usualRounds), tenfold = best(tenfoldRounds);
    printRow("saving, 500 undo steps", usual.save, kSaveOrLoad, "");
    printRow("loading, 500 undo steps", usual.load, kSaveOrLoad, "");
    printRow("the same with ten times the steps", std::max(tenfold.save / usual.save, tenfold.load / usual.load),
             kGrowth,
             format("saving %.1f ms, loading %.1f; the best of %d rounds", tenfold.save, tenfold.load, kSavingRounds));
}

void measureHints()
{
    std::vector<Moment> searches;
    for (const LevelTable* table : kAllLevelTables) {
        for (const LevelData& record : table->records | std::views::take(kDealsPerTable)) {
            GameData* deal = GameData::create();
            deal->setCardType(table->cardPattern);
            deal->layOut(LevelConfig::createFromLevelData(record, table->levelType));
            followHints(*deal, searches);
            drainAutoreleasePool();
        }
    }
    printRow("hint or no-more-moves search", percentile(searches, 1).cpu, kHintSearch,
             format("the worst of %zu positions", searches.size()));
}

}  // namespace bench
