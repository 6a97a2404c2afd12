/*
 * Answers the game's questions about its side features, from the home event and the merge game to
 * missions, themes and the puzzle. Many methods pass the call on to the object that holds the
 * feature's data, while the home event's own state is kept in the profile. checkCurActivityType
 * drives that event: it returns the running one or, after a win, lets startNewActivity take the
 * next in the rotation and set its end time. Theme getters check a stored id before handing it
 * out.
 */
#include "profile/GameUser.h"

#include "model/GameData.h"
#include "profile/Counting.h"
#include "profile/features/DataCfg.h"
#include "profile/features/PuzzleLayerData.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/ranked/RankedMatchData.h"

namespace {

constexpr int kWinsForEvents = 8;
constexpr int kSpinEventDays = 7, kMergeEventDays = 14;

/// The stored id where this version has that item, else the one a new player starts with.
int shownTheme(ThemesType type, int stored, int fallback)
{
    return ThemesData::isKnownItem(type, stored) ? stored : fallback;
}

}  // namespace

// The home event

ActivityType GameUser::checkCurActivityType()
{
    // With fewer than 8 wins the answer is no event, even if one is stored, and the stored state
    // is not touched.
    if (getWinLevelNum() < kWinsForEvents)
        return kActivityNone;
    if (curActivityType_ != kActivityNone && now() < activityTime_)
        return curActivityType_;
    // An event starts only after a win, so that none runs out while the player is away.
    const int recentWins = curActivityType_ == kActivityNone ? activityWinDay_ : winNumOfDay_;
    // Without a recent win an expired event is cleared here, and the next call then looks at
    // activityWinDay_ instead of winNumOfDay_. The assignment belongs to the last branch alone.
    return recentWins > 0 ? startNewActivity() : curActivityType_ = kActivityNone;
}

ActivityType GameUser::startNewActivity()
{
    // The index climbs to the spin event, goes one past it, then returns to spin. While it is
    // still below spin, a call only steps it up and starts nothing.
    activityIndex_ = activityIndex_ > kActivitySpin ? kActivitySpin : activityIndex_ + 1;
    if (activityIndex_ < kActivitySpin)
        return curActivityType_ = kActivityNone;
    // While the flag is set, the merge game goes first whatever the rotation says. The exchange
    // clears the flag, so later events follow the rotation.
    if (std::exchange(firstShowMerge_, false))
        activityIndex_ = kActivityMerge;

    curActivityType_ = static_cast<ActivityType>(activityIndex_);
    if (curActivityType_ == kActivitySpin)
        allWinNumOfDay_ = 1;
    setActivityTime(curActivityType_ == kActivitySpin ? kSpinEventDays : kMergeEventDays);
    return curActivityType_;
}

void GameUser::activityEnd()
{
    // The rotation index stays, so the next event follows on from this one. With activityWinDay_
    // back at 0, checkCurActivityType starts nothing until that count rises again.
    curActivityType_ = kActivityNone;
    activityWinDay_ = 0;
    didStopSpin_ = false;
    allWinNumOfDay_ = 1;
    userDataChanged_ = true;
}

void GameUser::setActivityTime(int days)
{
    // What is stored is the moment the event ends, not its length, so checking it takes one
    // comparison with now().
    activityTime_ = now() + static_cast<double>(days) * kSecondsPerDay;
    userDataChanged_ = true;
}

int GameUser::getActivityChangeNum() const
{
    // This count belongs to the merge event: during any other the getter gives 0 and the setters
    // do nothing.
    return curActivityType_ == kActivityMerge ? mergeGameData_->getTempMergePlayNum() : 0;
}

void GameUser::setActivityChangeNum(int energy)
{
    if (curActivityType_ == kActivityMerge)
        mergeGameData_->setTempMergePlayNum(energy);
}

void GameUser::addActivityChangeNum(int energy)
{
    if (curActivityType_ == kActivityMerge)
        mergeGameData_->addTempMergePlayNum(energy);
}

void GameUser::addTestActivityChangeNum(int energy)
{
    // During the merge event this adds the given energy; during the spin event allWinNumOfDay_
    // goes up by one, however much was asked for.
    addActivityChangeNum(energy);
    if (curActivityType_ == kActivitySpin)
        increment(allWinNumOfDay_);
}

// The merge game

void GameUser::addMergePlayNum(int energy)
{
    // Unlike addActivityChangeNum, this reaches the merge game whichever event is current.
    mergeGameData_->addMergePlayNum(energy);
    userDataChanged_ = true;
}

void GameUser::addMergeWatchVideoNum(int videos)
{
    mergeGameData_->addWatchVideoNum(videos);
    userDataChanged_ = true;
}

bool GameUser::isMergeVideoForGetMagic() const
{
    return mergeGameData_->isVideoForGetMagic();
}

bool GameUser::isMergeDidBuyCurIAP() const
{
    return mergeGameData_->getDidBuyCurLevel();
}

void GameUser::setDidBuyMergeGameCurIAP(bool bought)
{
    mergeGameData_->setDidBuyCurLevel(bought);
    userDataChanged_ = true;
}

void GameUser::setDidMergeDisplayIAP(bool shown)
{
    mergeGameData_->setDidDisplayIAP(shown);
    userDataChanged_ = true;
}

bool GameUser::getDidGuidOfId(GuideID id) const
{
    // Just these two guides are tracked here; any other id reads as not finished.
    return (id == kGuideMergeTopProgress && didMergeGuideTopProgress_) ||
           (id == kGuideMergePlay && didMergeGuideMerge_);
}

void GameUser::finishGuide(GuideID id)
{
    // Combining with the old value keeps a finished guide finished when another id is passed.
    didMergeGuideTopProgress_ |= id == kGuideMergeTopProgress;
    didMergeGuideMerge_ |= id == kGuideMergePlay;
}

// The league

void GameUser::pkEndPointsChange(RankedMatchState result)
{
    rankedMatchData_->pkEndPointsChange(result);
}

bool GameUser::getNewRankedMatchStart() const
{
    return rankedMatchData_->getNewRankedMatchStart();
}

bool GameUser::getShowRankedMatchEndLayer() const
{
    return rankedMatchData_->getActivityEnd();
}

bool GameUser::getPlayChangePoints() const
{
    return rankedMatchData_->getPlayChangePoints();
}

// The daily challenge

QVDate* GameUser::checkDailyChallengeFinished()
{
    // The result is null while the current deal is itself a challenge, so callers must check it.
    return getGameData()->getIsChallenge() ? nullptr : dailyChallengeData_->getNewDate(true);
}

bool GameUser::getIsFistPassChallenge()
{
    QVDate* day = dailyChallengeData_->getLastDate();
    // There may be no last date, so the pointer is tested before its parts are read.
    return getGameData()->getIsChallenge() && day &&
           dailyChallengeData_->getIsFistPass(day->getYear(), day->getMonth(), day->getDay());
}

void GameUser::setsetDailyChallengeLastDate(QVDate* date)
{
    dailyChallengeData_->setLastDate(date);
}

QVDate* GameUser::getSafetyDate(QVDate* date) const
{
    return DailyChallengeData::getSafetyDate(date);
}

bool GameUser::checkDidPalyDailyChallenge() const
{
    return dailyChallengeData_->checkDidPalyDailyChallenge();
}

bool GameUser::getHaveNewCup() const
{
    return dailyChallengeData_->getHaveNewCup();
}

void GameUser::setHaveNewCup(bool isNew)
{
    dailyChallengeData_->setHaveNewCup(isNew);
}

// The missions

bool GameUser::checkMission(GameData* deal)
{
    checkTimeOfDay();
    return dailyMissionData_->checkMission(deal);
}

bool GameUser::checkHaveNew() const
{
    return dailyMissionData_->getDidNew();
}

DailyMissionType GameUser::getDailyMissionType() const
{
    return dailyMissionData_->getDailyMissionType();
}

double GameUser::getDailyMissionCoolTime() const
{
    return dailyMissionData_->getCoolTime();
}

bool GameUser::getDidHaveNewActivityTheme() const
{
    return dailyMissionData_->getDidHaveNewActivityTheme();
}

void GameUser::setDidHaveNewActivityTheme(bool isNew)
{
    dailyMissionData_->setDidHaveNewActivityTheme(isNew);
}

bool GameUser::getAllDailyMissionTypeNew()
{
    // This call has to come first: the answer is read from activityThemesNewDic_ only after it.
    dailyMissionData_->CanOpenNewActivity();
    return !activityThemesNewDic_.empty();
}

bool GameUser::getDailyMissionTypeNew(DailyMissionType type) const
{
    return activityThemesNewDic_.contains(type);
}

void GameUser::setDailyMissionTypeNew(DailyMissionType type, bool isNew)
{
    // Passing false empties the whole set, whatever type is given.
    if (isNew)
        activityThemesNewDic_.insert(type);
    else
        activityThemesNewDic_.clear();
}

// Themes and the puzzle

int GameUser::getGameBgID() const
{
    // Only the answer is replaced, not the stored id. packedLook packs the field itself, so an
    // item unknown here still reaches a device that has it.
    return shownTheme(kThemesBg, gameBgID_, 0);
}

int GameUser::getGameBgEffID() const
{
    return shownTheme(kThemesBgEffect, gameBgEffID_, kThemesNoEffect);
}

int GameUser::getClickCardEffID() const
{
    return shownTheme(kThemesClickEffect, clickCardEffID_, kThemesNoEffect);
}

int GameUser::getCardFaceType() const
{
    return shownTheme(kThemesCardFace, cardFaceType_, 0);
}

int GameUser::getCardBackType() const
{
    return shownTheme(kThemesCardBack, cardBackType_, 0);
}

// A size out of range is likewise left in the field. A NaN fails the comparison and so also reads
// as regular.
float GameUser::getCardNumScael() const
{
    // Regular suits every face set, and is what a profile older than the setting reads.
    return cardNumScael_ >= kCardNumRegular && cardNumScael_ <= kCardNumLargest ? cardNumScael_ : kCardNumRegular;
}

bool GameUser::checkThemesIsBuy(int kind, int index) const
{
    // The range is checked before the cast, so a number outside the theme kinds reads as not
    // owned.
    return kind >= kThemesBg && kind <= kThemesCardBack && themesData_->isOwned(static_cast<ThemesType>(kind), index);
}

int GameUser::getChipNum() const
{
    return puzzleLayerData_->getAllChipNum();
}

int GameUser::getTemPuzzleChipNum() const
{
    return puzzleLayerData_->getTempAllChipNum();
}

void GameUser::setPuzzleChip(int count)
{
    puzzleLayerData_->setPuzzleChip(count);
}

bool GameUser::checkCollectFull() const
{
    return puzzleLayerData_->checkCollectFull();
}

int GameUser::getTempChipNum()
{
    const GameData* deal = getGameData();
    // Chips count only once the deal is won: 3 set during play read as 0 until the status is
    // success, then as 3.
    return deal->getGameStatus() == kGameStatusSuccess ? deal->getTempChipNum() : 0;
}

void GameUser::setTempChipNum(int count)
{
    getGameData()->setTempChipNum(count);
}
