/*
 * Answers whether a feature, tip or reward is open to the player, in most cases by holding
 * getWinLevelNum against a threshold. Some checks also change state: the merge check may restart
 * its event, the finger animation is marked as shown and the award box moves its cycle on, so
 * these should be asked once per occasion. The spin methods return a number of wins instead of a
 * yes or no, and work from the day's count in allWinNumOfDay_.
 */
#include "profile/GameUser.h"

#include "model/GameData.h"
#include "profile/Counting.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVRandomHelper.h"

#include <array>

namespace {

// The wins that open each feature.
constexpr int kWinsForChallenge = 5;
constexpr int kWinsForAutoCardTip = 5;
constexpr int kWinsForLuckyTheme = 8;
constexpr int kWinsForSpin = 8;
constexpr int kWinsForMerge = 8;
constexpr int kWinsForAwardBox = 10;
constexpr int kWinsForMissions = 14;
constexpr int kWinsForPuzzle = 18;
constexpr int kWinsForRanked = 25;

constexpr int kDayWinsForLuckyTheme = 3;
constexpr int kDealsForStuckGift = 5;
constexpr int kLevelOfNewGameFinger = 3;
constexpr int kFirstPuzzleChips = 5;

constexpr int kAwardBoxesADay = 5;
constexpr int kLongCyclePercent = 25;
constexpr int kLongCycle = 3, kShortCycle = 2;

// By the day's wins: spins fall on the 1st, 4th, 8th and 13th, and from then on every eighth.
constexpr std::array kWinsLeftToSpin{1, 0, 2, 1, 0, 3, 2, 1, 0, 4, 3, 2, 1, 0};
// The gap that ends at the coming spin: 5 to 8 wins read 4, the distance from the spin on the 4th
// to the one on the 8th.
constexpr std::array kSpinSpacing{1, 1, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
// The last entry is itself a spin, the 13th win, so later spins are counted from it.
constexpr int kLastEarlySpin = kWinsLeftToSpin.size() - 1;
constexpr int kLateSpinSpacing = 8;

}  // namespace

bool GameUser::checkCanShowLuckyThemeLayer() const
{
    return getWinLevelNum() >= kWinsForLuckyTheme && winNumOfDay_ >= kDayWinsForLuckyTheme &&
           showLuckyThemeLayerNumOfDay_ <= 0;
}

void GameUser::addShowLuckyThemeLayerNum()
{
    increment(showLuckyThemeLayerNum_);
    increment(showLuckyThemeLayerNumOfDay_);
    userDataChanged_ = true;
}

bool GameUser::checkCanShowPuzzle() const
{
    return getWinLevelNum() >= kWinsForPuzzle;
}

// Returns the chips to give, not a yes or no. firstShowPuzzle_ is left set, so the answer stays 5
// until it is cleared elsewhere.
int GameUser::checkFirstShowPuzzle() const
{
    return checkCanShowPuzzle() && firstShowPuzzle_ ? kFirstPuzzleChips : 0;
}

bool GameUser::checkUnlockMission() const
{
    return checkUnlockMissionActivity() && !dailyMissionData_->getAllFinished();
}

bool GameUser::checkUnlockMissionActivity() const
{
    return getWinLevelNum() >= kWinsForMissions;
}

bool GameUser::checkCanEnterDailyChallenge() const
{
    return !dcGuideTest_ || getWinLevelNum() >= kWinsForChallenge;
}

bool GameUser::checkCanShowAutoCardTipLayer() const
{
    return !didShowAutoCard_ && getWinLevelNum() >= kWinsForAutoCardTip;
}

bool GameUser::checkShowThemeGuidLayer() const
{
    return !didShowFishTheme_ && !newGameFlow_ && getWinLevelNum() >= 1;
}

bool GameUser::checkAutoOceanBg() const
{
    return newGameFlow_ && getWinLevelNum() == 1;
}

bool GameUser::checkCanshowGetStuckLayer() const
{
    return newGameNum_ >= kDealsForStuckGift && !didShowMagic_;
}

bool GameUser::checkOpenRankedMatch()
{
    return !isIsUnder2G() && getWinLevelNum() >= kWinsForRanked && rankedMatchData_->checkCanOpen();
}

bool GameUser::checkMergeGameAvaiable()
{
    const int wins = getWinLevelNum();
    if (wins < kWinsForMerge)
        return false;
    const bool available = mergeGameData_->checkMergeGameAvaiable(wins);
    // An event that is over and waiting for its next round is restarted at once, which skips the
    // wait.
    if (mergeGameData_->getMergeGameStatus() != kMergeGameStatusOver || !mergeGameData_->isWaittingNextTimeOut())
        return available;
    userDataChanged_ = true;
    mergeGameData_->forceStartMergeGame();
    // The restarted event goes through the check again, but the answer is true whatever this call
    // returns.
    mergeGameData_->checkMergeGameAvaiable(wins);
    return true;
}

bool GameUser::checkMergeIAPAvaiable()
{
    // The status is read after checkMergeGameAvaiable because that call may just have restarted
    // the event.
    return checkMergeGameAvaiable() && mergeGameData_->getMergeGameStatus() == kMergeGameStatusRunning &&
           mergeGameData_->checkMergeIAPAvaiable();
}

bool GameUser::checkCanShowNewGameFingerAnimation()
{
    // Only level 3 itself qualifies, so a player who passes it without this being asked gets no
    // animation.
    if (getUserLevel() != kLevelOfNewGameFinger || newGameFingerAnimation_)
        return false;
    newGameFingerAnimation_ = true;
    return true;
}

bool GameUser::haveNewChallenge() const
{
    QVDate* today = QVDate::now();
    return dailyChallengeData_->isIntraday(today->getYear(), today->getMonth(), today->getDay()) &&
           !checkTodayDailyChallenge();
}

bool GameUser::checkTodayDailyChallenge() const
{
    QVDate* today = QVDate::now();
    return dailyChallengeData_->getDailyChallengeItemOfIndex(today->getYear(), today->getMonth(), today->getDay());
}

bool GameUser::getNewGameIsHaveNewSp() const
{
    return getHaveNewCup() || newGameShowNewSp_ || haveNewChallenge();
}

bool GameUser::checkCanShowAwardBox()
{
    if (getWinLevelNum() < kWinsForAwardBox || awardBoxNum_ >= kAwardBoxesADay ||
        !getGameData()->checkCanShowAwardBox())
        return false;
    // A box falls on the first call of a cycle. With a length of 3 the answers run true, false,
    // false, then true again. The fifth box of the day stops the steps too, so after the daily
    // reset the cycle goes on from where it stood.
    const bool cycleBegins = showLuckySpinPlayNum_ == 0;
    if (cycleBegins) {
        awardBoxCycle_ = QVRandomHelper::randomIntBetween(0, 100) < kLongCyclePercent ? kLongCycle : kShortCycle;
        ++awardBoxNum_;
    }
    if (++showLuckySpinPlayNum_ >= awardBoxCycle_)
        showLuckySpinPlayNum_ = 0;
    return cycleBegins;
}

// Returns the wins still needed for a spin, where 0 means now.
int GameUser::checkCanShowGameOverSpinLayer()
{
    const int wins = std::max(0, getWinLevelNum());
    if (wins < kWinsForSpin)
        return kWinsForSpin - wins;
    if (didStopSpin_)
        return getAllWinNumCanShowSpinLayer();
    // The win that opens the feature counts as the day's first, whose table entry is 0, so it
    // brings a spin at once.
    if (wins == kWinsForSpin)
        allWinNumOfDay_ = 1;
    if (allWinNumOfDay_ <= kLastEarlySpin)
        return kWinsLeftToSpin[std::max(0, allWinNumOfDay_)];
    // At 15 wins sinceSpin is 2 and 6 are left. At 21 it is 0, and the second remainder turns the
    // resulting 8 into 0.
    const int sinceSpin = (allWinNumOfDay_ - kLastEarlySpin) % kLateSpinSpacing;
    return (kLateSpinSpacing - sinceSpin) % kLateSpinSpacing;
}

int GameUser::getAllWinNumCanShowSpinLayer() const
{
    // A stopped spin looks one win ahead: stopped on the 4th win, it reads the entry for 5 and
    // gets 4, which leads to the 8th.
    const int wins = countPlus(allWinNumOfDay_, didStopSpin_ ? 1 : 0);
    return wins <= kLastEarlySpin ? kSpinSpacing[wins] : kLateSpinSpacing;
}
