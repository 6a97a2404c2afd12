/*
 * Counts deals and wins, keeps the day's bests and feeds the records of each mode. modeRecord
 * pairs a record with its win counter, and setStatisticsData credits a win to both. Those counters
 * add up to getWinLevelNum, on which the feature gates depend.
 */
#include "profile/GameUser.h"

#include "model/GameData.h"
#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/StatisticsData.h"
#include "profile/features/pass/ActivityData2.h"

namespace {

/// Lowers a best that is 0 until there is one.
bool takeIfLower(int& best, int value)
{
    // Equalling the best is no improvement: with a best of 90, another 90 returns false.
    if (best != 0 && value >= best)
        return false;
    best = value;
    return true;
}

}  // namespace

int GameUser::getWinLevelNum() const
{
    return saturatingSum(saturatingSum(winCard1Num_, winCard3Num_), winCh1Num_);
}

int GameUser::getPlayNum() const
{
    // The long long constant makes the subtraction 64 bits wide, so it cannot overflow an int.
    return saturatingSum(playLevelNum_, playLevelNum_3_ - 2LL);
}

void GameUser::addPlayLevelNum()
{
    increment(getGameData()->getCardType() == kCardPatternDrawThree ? playLevelNum_3_ : playLevelNum_);
    userDataChanged_ = true;
}

void GameUser::addNewGameNum()
{
    increment(newGameNum_);
    userDataChanged_ = true;
}

void GameUser::addShowGameOverNum()
{
    showGameOverNum_ = countPlus(showGameOverNum_, 1);
}

void GameUser::addGameOverAdOfDayNum()
{
    increment(gameOverAdOfDay_);
    userDataChanged_ = true;
}

void GameUser::addWinNumOfDay()
{
    for (int* wins : {&winNumOfDay_, &activityWinDay_, &allWinNumOfDay_})
        *wins = countPlus(*wins, 1);
    userDataChanged_ = true;
    activityData()->addWinNumOfDay();
}

int GameUser::getAllWinNumOfDay() const
{
    return saturatingSum(winNumOfDay_, didStopSpin_ ? 1 : 0);
}

// The best is raised before the comparison, so a tie counts as best here, unlike with time and
// moves.
bool GameUser::isBestScore(int score)
{
    bestScore_ = std::max(bestScore_, score);
    return score == bestScore_;
}

bool GameUser::isBestTime(int seconds)
{
    return takeIfLower(bestTime_, seconds);
}

bool GameUser::isBestMove(int moves)
{
    return takeIfLower(bestMove_, moves);
}

// The challenge flag outranks the pattern, so a draw-three challenge goes to the challenge record.
// An unknown pattern yields an empty pair, which callers must test for.
GameUser::ModeRecord GameUser::modeRecord(CardPatternType pattern, bool challenge)
{
    if (challenge)
        return {&statisticsData_Ch_1_, &winCh1Num_};
    if (pattern == kCardPatternDrawThree)
        return {&statisticsData_Nor_3_, &winCard3Num_};
    if (pattern == kCardPatternDrawOne)
        return {&statisticsData_Nor_1_, &winCard1Num_};
    return {};
}

StatisticsData* GameUser::getStatisticsData(CardPatternType pattern, bool challenge)
{
    const ModeRecord mode = modeRecord(pattern, challenge);
    return mode.statistics ? mode.statistics->get() : nullptr;
}

void GameUser::addAllGameNum()
{
    GameData* deal = getGameData();
    // The mark sits on the deal itself, so calling this again for the same deal adds nothing.
    if (deal->getDidStatistics())
        return;
    deal->setDidStatistics(true);
    if (StatisticsData* statistics = getStatisticsData(deal->getCardType(), deal->getIsChallenge()))
        statistics->addAllGames(1);
    userDataChanged_ = true;
}

void GameUser::setStatisticsData(CardPatternType pattern, int score, float seconds, int moves, bool challenge)
{
    const ModeRecord mode = modeRecord(pattern, challenge);
    if (!mode.statistics)
        return;
    setStatisticsAllData(*mode.statistics, score, seconds, moves);
    // The win is counted even when the mode holds no record, since setStatisticsAllData skips a
    // null one.
    increment(*mode.wins);
}

void GameUser::setStatisticsAllData(StatisticsData* record, int score, float seconds, int moves)
{
    if (record)
        record->recordWin(score, seconds, moves);
}

void GameUser::addWinNum(CardPatternType pattern, int count, bool challenge)
{
    for (int win = 0; win < count; ++win)
        setStatisticsData(pattern, 0, 0, 0, challenge);
}

// The win counter is left alone, so features opened by wins stay open. A pointer obtained earlier
// from getStatisticsData no longer leads to the current record.
void GameUser::resetStatisticsData(CardPatternType pattern, bool challenge)
{
    if (const ModeRecord mode = modeRecord(pattern, challenge); mode.statistics)
        *mode.statistics = StatisticsData::create();
}
