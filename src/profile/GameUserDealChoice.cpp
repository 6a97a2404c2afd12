/*
 * Chooses which level is dealt next and builds its configuration. The chosen id is stored in the
 * GameData and then looked up in the level tables; a replay skips the choice and uses the stored
 * id again. Separate bases keep the ids of draw three, challenges and country groups apart from
 * the plain draw-one numbers. Normal deals follow the play count through the first block and then
 * come from a pool of ids still to be dealt, while a challenge's level follows from its date.
 */
#include "profile/GameUser.h"

#include "model/GameData.h"
#include "model/levels/LevelConfig.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/QvUtilityClass.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kTestLevel = 2001;
constexpr int kDrawThreeBase = 10000;
// Challenge ids run from 20001 to 20366, one for each place in the cycle.
constexpr int kChallengeBase = 20000, kChallengeCycle = 366, kFirstChallengeYear = 2021;
constexpr int kFirstCountryBase = 40000, kIdsPerCountry = 10000, kCountryGroups = 5;

/// The first block is dealt in order; after it, random blocks are dealt in random order.
constexpr int kBlockSize = 50;

struct Blocks {
    int baseId;
    int count;
    bool (*exists)(int id);
};

bool isInAny(std::span<const LevelTable* const> tables, int id)
{
    return std::ranges::any_of(tables, [id](const LevelTable* table) { return table->find(id) != nullptr; });
}

constexpr Blocks kDrawOneBlocks{0, 30, GameUser::isLevel1CfgExistByID};
constexpr Blocks kDrawThreeBlocks{kDrawThreeBase, 15, [](int id) { return isInAny(kDrawThreeTables, id); }};

auto pickFrom(const auto& choices)
{
    // The upper bound is exclusive, so the choices must not be empty.
    return choices[QVRandomHelper::randomIntBetween(0, static_cast<int>(choices.size()))];
}

void refill(IdSet& pool, int& block, const Blocks& blocks)
{
    // Block 0 is left out, as its levels are the ones dealt in order. A repeat of the last block
    // moves on by one: 7 after 7 becomes 8, which covers ids 401 to 450 above the base.
    const int drawn = QVRandomHelper::randomIntBetween(1, blocks.count + 1);
    block = drawn == block ? drawn + 1 : drawn;
    const int first = blocks.baseId + block * kBlockSize + 1;
    for (int id = first; id < first + kBlockSize; ++id)
        if (blocks.exists(id))
            pool.insert(id);
}

/// A level's number counted from the base; 1 when the block has none.
int takeFromPool(IdSet& pool, int& block, const Blocks& blocks)
{
    if (pool.empty())
        refill(pool, block, blocks);
    // Entries leave the pool as they are drawn, so a level does not come back before a refill. One
    // that the tables do not know is dropped and another is drawn.
    for (int tries = 0; tries <= kBlockSize && !pool.empty(); ++tries) {
        const std::string key = pickFrom(pool);
        pool.erase(key);
        // The base comes off again: 10173 from the draw-three pool is returned as 173, and
        // getNewLevelConfig adds the base back.
        if (const int id = QvUtilityClass::parseSafeInt(key, 0); blocks.exists(id))
            return id - blocks.baseId;
    }
    return 1;
}

LevelConfig* createFromAny(std::span<const LevelTable* const> tables, int id)
{
    for (const LevelTable* table : tables)
        if (LevelConfig* config = LevelConfig::createFromTable(*table, id))
            return config;
    return nullptr;
}

LevelConfig* orFirstOf(LevelConfig* config, const LevelTable& table)
{
    // The fallback needs a table with at least one record.
    return config ? config : LevelConfig::createFromLevelData(table.records.front(), table.levelType);
}

// Fitted difficulty, by the number of deals played.
constexpr int kAlwaysInOrder = 30, kBeginnerDeals = 60, kVeteranDeals = 150;
// The run that consecutiveNoDeadNum_ must reach to count as doing well: 4 up to 150 deals played,
// 3 beyond.
constexpr float kGoodRun = 4, kVeteranGoodRun = 3;
constexpr int kRememberedLevels = 20, kRememberedTypes = 4;

struct Weights {
    int easy, medium, hard;
};

Weights weightsFor(bool beginner, bool doingWell, bool hadHardDeal)
{
    // A beginner gets this far only when doing well. A recent hard deal brings the hard share down
    // to 0, except for a player past the beginner stage on a good run.
    if (beginner)
        return {50, 40, hadHardDeal ? 0 : 10};
    return doingWell ? Weights{35, 40, 25} : Weights{40, 45, hadHardDeal ? 0 : 15};
}

LevelType drawType(Weights weights)
{
    // The roll covers the sum, which need not be 100: with 40, 45 and 0 it is 0 to 84, where below
    // 40 is easy and the rest medium.
    const int roll = QVRandomHelper::randomIntBetween(0, weights.easy + weights.medium + weights.hard);
    if (roll < weights.easy)
        return kLevelTypeEasy;
    return roll < weights.easy + weights.medium ? kLevelTypeMedium : kLevelTypeHard;
}

std::vector<int> fittedCandidates(LevelType type, const std::vector<int>& avoided)
{
    std::vector<int> ids;
    // Indexing by type needs the tables in the same order as the level types. Levels up to 30 are
    // left out, since those are dealt in order.
    for (const LevelData& record : kDrawOneTables[type - kLevelTypeEasy]->records)
        if (record.id > kAlwaysInOrder && std::ranges::count(avoided, record.id) == 0)
            ids.push_back(record.id);
    // When the avoided list rules out every candidate, it is ignored. The second call has an empty
    // list, so it cannot recurse again.
    return ids.empty() && !avoided.empty() ? fittedCandidates(type, {}) : ids;
}

void remember(std::vector<int>& recent, int value, int most)
{
    recent.push_back(value);
    if (std::ssize(recent) > most)
        recent.erase(recent.begin(), recent.end() - most);
}

/// That day at the present time of day.
QVDate* dateOf(int year, int month, int day)
{
    QVDate* date = QVDate::now();
    date->setDay(1);  // or a 31st would spill out of a shorter month
    date->setYear(year);
    date->setMonth(month);
    date->setDay(day);
    return date;
}

}  // namespace

LevelConfig* GameUser::getNewLevelConfig(bool replay, CardPatternType pattern, GameData* deal)
{
    if (!deal)
        deal = getGameData();
    // A test deal takes the draw-one path whatever pattern was asked for.
    const bool drawThree = pattern == kCardPatternDrawThree && !isTestLv_;
    deal->setChallengeDates(nullptr);
    if (!replay)
        deal->setLevelId(drawThree ? kDrawThreeBase + std::max(1, checkGetCard3LevelID())
                                   : checkGetFitLevelID(kGamePatternDrawOne));
    levelPatternType_ = kLevelPatternNormal;

    const int id = deal->getLevelId();
    if (drawThree)
        return orFirstOf(createLvCfgFromLevel3Cfg(id), g_level3TableDiff1);
    if (isTestLv_ && !levelDifficultyTest_)
        return createLvCfgFromTestLvCfg(id);
    // The country table is tried first because the id may be a country one; null here means a
    // plain draw-one id.
    LevelConfig* countryDeal = createLvCfgFromCountryCfg(id);
    return orFirstOf(countryDeal ? countryDeal : createLvCfgFromLevel1Cfg(id), g_levelTableDiff1);
}

LevelConfig* GameUser::getChallengeLevelConfig(int year, int month, int day, bool replay, GameData* deal)
{
    if (!deal)
        deal = getGameData();
    if (isTestLv_) {
        LevelConfig* testDeal = getNewLevelConfig(false, kCardPatternDrawOne, deal);
        // This must follow the call above, which sets the pattern to normal.
        levelPatternType_ = kLevelPatternDailyChallenge;
        return testDeal;
    }

    // A replay's id is forced into the challenge range, so one left over from a normal deal, say
    // 37, becomes 20001.
    deal->setLevelId(replay ? std::clamp(deal->getLevelId(), kChallengeBase + 1, kChallengeBase + kChallengeCycle)
                            : kChallengeBase + chekcGetChLevelID(year, month, day));
    // A retry names no day: it is still the day's that it was.
    if (!replay || year != 0)
        deal->setChallengeDates(dateOf(year, month, day));
    levelPatternType_ = kLevelPatternDailyChallenge;
    return orFirstOf(createLvCfgFromLevelCh1Cfg(deal->getLevelId()), g_levelCh1Table);
}

int GameUser::checkGetFitLevelID(GamePatternType pattern)
{
    if (isTestLv_)
        return kTestLevel;
    if (pattern == kGamePatternDrawOne && levelDifficultyTest_)
        return chooseFittedLevel();
    if (playLevelNum_ > kBlockSize)
        return takeFromPool(playedLevelDic_, randPlayedLevel_, kDrawOneBlocks);
    // Group 2 at play count 7 tries 50007 and falls back to 7. Without a group the offset is 0,
    // and both come to the same number.
    const int countryLevel = checkDifLvIdOfCountry() + playLevelNum_;
    return g_levelTableCountry.find(countryLevel) ? countryLevel : playLevelNum_;
}

int GameUser::chooseFittedLevel()
{
    const bool beginner = playLevelNum_ <= kBeginnerDeals;
    const bool doingWell = consecutiveNoDeadNum_ >= (playLevelNum_ <= kVeteranDeals ? kGoodRun : kVeteranGoodRun);
    // The first 30 deals go in order, and so do deals 31 to 60 unless the run is good. A
    // lastDiffType_ of 0 marks a level that was not drawn by difficulty.
    if (playLevelNum_ <= kAlwaysInOrder || (beginner && !doingWell)) {
        lastDiffType_ = 0;
        return playLevelNum_;
    }

    const bool hadHardDeal = std::ranges::count(diffTestRecentDiffs_, kLevelTypeHard) > 0;
    const LevelType type = drawType(weightsFor(beginner, doingWell, hadHardDeal));
    const int id = pickFrom(fittedCandidates(type, diffTestRecentIDs_));
    remember(diffTestRecentIDs_, id, kRememberedLevels);
    remember(diffTestRecentDiffs_, type, kRememberedTypes);
    lastDiffType_ = type;
    return id;
}

int GameUser::checkGetCard3LevelID()
{
    if (playLevelNum_3_ <= kBlockSize)
        return playLevelNum_3_;
    return takeFromPool(playedCard3LevelDic_, randCard3PlayedLevel_, kDrawThreeBlocks);
}

int GameUser::chekcGetChLevelID(int year, int month, int day)
{
    // Calendar days, not hours: a day is the same deal in every time zone, summer time or not.
    namespace chrono = std::chrono;
    const chrono::year_month firstMonth = chrono::year(kFirstChallengeYear) / chrono::January;
    // Years before 2021 count as 2021. Months are added as an offset, so month 0 of 2021 falls in
    // December 2020 and ends up as level 1.
    const chrono::year_month thatMonth =
        chrono::year(std::max(year, kFirstChallengeYear)) / chrono::January + chrono::months(month - 1);
    const auto days = (chrono::sys_days(thatMonth / 1) - chrono::sys_days(firstMonth / 1)).count() + day - 1;
    // 1 January 2021 is 0 days on and gives 1; 1 January 2022 is 365 days on and gives 366; the
    // day after starts again at 1.
    return days <= 0 ? 1 : static_cast<int>(days % kChallengeCycle) + 1;
}

int GameUser::checkDifLvIdOfCountry() const
{
    const int group = countryNum_;
    return group >= 1 && group <= kCountryGroups ? kFirstCountryBase + kIdsPerCountry * (group - 1) : 0;
}

// It has to be static, as kDrawOneBlocks holds it as a plain function pointer.
bool GameUser::isLevel1CfgExistByID(int id)
{
    return g_levelTableCountry.find(id) || isInAny(kDrawOneTables, id);
}

LevelConfig* GameUser::createLvCfgFromLevel1Cfg(int id)
{
    return createFromAny(kDrawOneTables, id);
}

LevelConfig* GameUser::createLvCfgFromLevel3Cfg(int id)
{
    return createFromAny(kDrawThreeTables, id);
}

LevelConfig* GameUser::createLvCfgFromTestLvCfg(int id)
{
    return LevelConfig::createFromTable(g_levelTableTestLv, id);
}

LevelConfig* GameUser::createLvCfgFromCountryCfg(int id)
{
    return LevelConfig::createFromTable(g_levelTableCountry, id);
}

LevelConfig* GameUser::createLvCfgFromLevelCh1Cfg(int id)
{
    return LevelConfig::createFromTable(g_levelCh1Table, id);
}
