/*
 * Writes the outcome of a deal into the profile, the league and analytics. bookFinishedDeal()
 * books play counts and rewards, bookRankedResult() settles a ranked match, and
 * bookWinStatistics() records missions, the challenge's day and totals. The first and the last
 * share isCountedWin(), so a ranked deal below the winning score earns neither rewards nor
 * statistics. Nothing here remembers that a deal was booked, so the caller must run each step once
 * per deal.
 */
#include "table/DealBookkeeping.h"

#include "model/GameData.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/ranked/RankedMatchData.h"

namespace {

constexpr int kLastAttributedWin = 100;
constexpr int kLastPostedWin = 500;
constexpr int kPlayerId = 1;

/// The run of smooth deals, which makes the next ones harder.
void bookDifficulty(const GameData& deal)
{
    GameUser* user = gameUser();
    const float run = user->getConsecutiveNoDeadNum();
    // From a run of 2, a smooth deal gives 3, a dead end gives 2.5 and a dead end with a wand
    // gives 0.
    if (!deal.getDiffTestCurHadDeadEnd())
        user->setConsecutiveNoDeadNum(run + 1);
    else
        user->setConsecutiveNoDeadNum(deal.getDiffTestCurUsedWand() ? 0 : run + 0.5f);
}

// The chips of this deal are also stored as pending; PuzzleItem leaves them out of its mark until
// they have flown in.
void bookRewards(GameData& deal)
{
    GameUser* user = gameUser();
    const bool drawThree = deal.getCardType() == kCardPatternDrawThree;
    user->addActivityChangeNum(drawThree ? 3 : 2);
    activityData()->addActivityMonetaryChangeNum(drawThree ? 4 : 3);
    user->addWinNumOfDay();
    user->setDidGameOver(true);
    user->setDidStopSpin(false);
    user->setPuzzleChip(deal.getTempChipNum());
    user->setTempChipNum(deal.getTempChipNum());
    user->addGolChangeNum(user->getGoldBonusForPattern());
    deal.addScore(deal.getExtraScoreForMoves());
    // A count of 99 still sends LevelSuccess_100; from 100 on nothing is sent.
    if (user->getWinLevelNum() < kLastAttributedWin)
        QVAppsFlyerHelper::trackEvents(format("LevelSuccess_%d", user->getWinLevelNum() + 1));
}

/// The player's result and the opponent's. Both can lose; a tie at the winning score is the player's.
std::pair<RankedMatchState, RankedMatchState> judge(GameData& deal, RankedMatchData& league)
{
    // Giving up hands the opponent the win whatever the scores are, and resets the player's wins.
    if (deal.getPkStatus() == kGameStatusPkGiveUp) {
        league.setWinNum(0);
        league.addFailNum();
        return {kRankedMatchStateGaveUp, kRankedMatchStateWon};
    }
    const int own = deal.getPkScore();
    const int other = deal.getAiPkScore();
    const bool won = own >= kRankedWinningScore && own >= other;
    deal.setPkStatus(won ? kGameStatusPkWon : kGameStatusPkLost);
    if (won) {
        league.addWinNum();
        league.setFailNum(0);
    } else {
        league.addFailNum();
    }
    const bool opponentWon = other >= kRankedWinningScore && other > own;
    return {won ? kRankedMatchStateWon : kRankedMatchStateLost,
            opponentWon ? kRankedMatchStateWon : kRankedMatchStateLost};
}

}  // namespace

bool isCountedWin(const GameData& deal)
{
    // A ranked deal can count here and still be lost in judge(), when the opponent scored more.
    return !deal.getIsPkLevel() || deal.getPkScore() >= kRankedWinningScore;
}

void bookFinishedDeal(GameData& deal)
{
    if (gameUser()->getLevelDifficultyTest())
        bookDifficulty(deal);
    gameUser()->addPlayLevelNum();
    const bool won = isCountedWin(deal);
    if (won)
        bookRewards(deal);
    QVFirebaseHelper::levelEnd(deal.getLevelConfigID(), won ? 1 : 0);
    gameUser()->setFishBubbleType(kFishBubbleWin);
    deal.clearAllRegertCardStackData();
    deal.clearAllHintsData();
}

void bookRankedResult(GameData& deal)
{
    RankedMatchData& league = *gameUser()->getRankedMatchData();
    const auto [own, other] = judge(deal, league);
    // The player's points wait for the result dialog, where they can be doubled.
    if (RankedMatchItemData* player = league.getPlayDataOfId(kPlayerId))
        player->setChangePoints(RankedMatchData::getPointsOfDanIndex(player->getCurDanIndex(), own));
    // The opponent's points are added at once. An id that leads to the player's own entry is
    // skipped, or these points would replace the pending ones.
    if (RankedMatchItemData* opponent = league.getPlayDataOfId(league.getPkAiId()); opponent && !opponent->isPlayer()) {
        const int points = RankedMatchData::getPointsOfDanIndex(opponent->getCurDanIndex(), other);
        opponent->setChangePoints(points);
        opponent->addPoints(points);
    }
}

void bookWinStatistics(GameData& deal)
{
    GameUser* user = gameUser();
    DailyChallengeData* calendar = user->getDailyChallengeData();
    if (const QVDate* day = calendar->getLastDate(); day && deal.getIsChallenge())
        calendar->setDailyChallengeItemOfIndex(day->getYear(), day->getMonth(), day->getDay());
    if (!isCountedWin(deal))
        return;

    // greetPlayer() in GameLayer reads this flag when a deal begins, clears it and calls for the
    // mission dialog.
    if (user->checkMission(&deal))
        user->setDidFinshDailyMission(true);
    if (user->getLevelPatternType() == kLevelPatternDailyChallenge)
        user->setDidFinshDailyChallenge(true);
    user->setStatisticsData(deal.getCardType(), deal.getScore(), deal.getPlayTime(), deal.getMoves(),
                            deal.getIsChallenge());
    // A count of 500 is still posted, 501 is not.
    if (user->getWinLevelNum() <= kLastPostedWin)
        QVFirebaseHelper::post_score(deal.getLevelConfigID(), user->getWinLevelNum(), deal.getMoves(),
                                     user->getWinNumOfDay());
}
