/*
 * Keeps the player's clocks: the change of day, the server time behind the daily bonus, and the
 * pauses between ads. Most are stored as a moment in seconds and compared with now().
 * checkTimeOfDay runs startNewDay, which clears the daily counts that gates and rewards read. For
 * ads on return, setDidEnterBackgroundTime leaves the stamp from which checkTimeOfBackGame later
 * measures the absence.
 */
#include "profile/GameUser.h"

#include "platform/QVAdController.h"
#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVDateKitHelper.h"

#include <cmath>

namespace {

constexpr int kDaysInWeek = 7;
constexpr double kLongAbsenceSeconds = 30;
constexpr int kMinutesBetweenReturnAds = 5;
constexpr double kSecondsBetweenInterstitials = 15;
constexpr int kFirstWeekAdsFrom = 25, kFirstWeekAdsTo = 71;

/// Missions that were never drawn, or that may come from a day the clock has been set back from.
bool areMisdated(const DailyMissionData& missions)
{
    // Each part of the date is compared alone, so missions of 30 April also match on 1 May, as 1
    // is below 30. Missions bearing today's date never match.
    QVDate* today = QVDate::now();
    const bool neverDrawn = missions.getYear() == 0 && missions.getMonth() == 0 && missions.getDay() == 0;
    return neverDrawn || today->getYear() < missions.getYear() || today->getMonth() < missions.getMonth() ||
           today->getDay() < missions.getDay();
}

}  // namespace

bool GameUser::checkTimeOfDay()
{
    // Comes before the deadline test, because a clock set back leaves now() short of the deadline
    // and the method would return first.
    if (areMisdated(*dailyMissionData_))
        dailyMissionData_->resetAllData();
    if (now() < timeCoolTimeOfDay_)
        return false;
    startNewDay();
    return true;
}

void GameUser::startNewDay()
{
    // Rises by one however long the player was away, because the new deadline is the midnight
    // after now.
    increment(logDayNum_);
    setNextTimeOfDay();

    winNumOfDay_ = allWinNumOfDay_ = activityWinDay_ = 0;
    gameOverAdOfDay_ = showLuckyThemeLayerNumOfDay_ = awardBoxNum_ = 0;
    // For time and moves 0 means no best yet, so the day's first result is taken whatever it is.
    bestScore_ = bestTime_ = bestMove_ = 0;
    didShowDailyChallengeTipLayer_ = false;
    firstShowHomeFinger_ = true;

    dailyMissionData_->resetAllData();
    themesData_->setRefreshNumOfDay(ThemesData::kRefreshesPerDay);
    mergeGameData_->resetDataForOneDay();
    activityData()->checkEveryDayTime();
}

void GameUser::setNextTimeOfDay()
{
    timeCoolTimeOfDay_ = QVDate::now()->getNextMidnight();
}

void GameUser::didReceiveServerTime(Object* date)
{
    const auto* serverDate = dynamic_cast<QVDate*>(date);
    if (!serverDate)
        return;
    isLoadedServerTime_ = true;
    // Kept as a difference so that it moves with the local clock: server 1000 at local 940 stores
    // 60, and at local 950 reads 1010.
    serverLocalTime_ = serverDate->getSecondsSince1970() - now();
    serverLocalBonusTime_ = serverDate->getNextMidnight() - now();
}

double GameUser::getCurrentLocalServerTime() const
{
    return isLoadedServerTime_ ? now() + serverLocalTime_ : 0;
}

bool GameUser::canCollectDailyBonus()
{
    if (QVDateKitHelper::sharedDateKitHelper()->isLoadingServerTime() || !isLoadedServerTime_ ||
        getCurrentLocalServerTime() < dialyBonusTime_)
        return false;
    // Only the claim flag is cleared. dialyBonusTime_ stays, so the answer remains yes until it is
    // moved on.
    didClaimDailyBonus_ = false;
    return true;
}

void GameUser::setDailyDays(int days)
{
    // Day 8 starts over at 1.
    dailyDays_ = days <= kDaysInWeek ? days : 1;
}

void GameUser::setDidEnterBackgroundTime()
{
    // Below the ad level the old stamp stays, and absences are measured from it.
    if (getWinLevelNum() >= showInterstitialAdLevels_)
        didEnterBackgroundTime_ = now();
}

bool GameUser::checkCanShowSuspendLayer() const
{
    return now() - didEnterBackgroundTime_ >= kLongAbsenceSeconds;
}

bool GameUser::checkTimeOfBackGame()
{
    if (!checkCanShowSuspendLayer() || getWinLevelNum() < showInterstitialAdLevels_ ||
        !QVAdController::isInterstitialLevelBeginAdAvailable() || now() < backGameTime_)
        return false;
    // Starting the pause here keeps one return from being granted two ads.
    setBackGameTime();
    return true;
}

void GameUser::setBackGameTime()
{
    QVDate* date = QVDate::now();
    // Counted from the full minute: asked at 10:02:40, the next ad may come at 10:07:00.
    date->setMinute(date->getMinute() + kMinutesBetweenReturnAds);
    date->setSecond(0);
    backGameTime_ = date->getSecondsSince1970();
}

bool GameUser::checkCanShowInterstitialAd()
{
    if (now() < interstitialAdCD_)
        return false;
    // Without an ad ready the pause is not started, though the answer is still true.
    if (QVAdController::isInterstitialAdAvailable() || QVAdController::isInterstitialLevelBeginAdAvailable())
        setShowInterstitialAdCD();
    return true;
}

void GameUser::setShowInterstitialAdCD()
{
    // Rounding down shortens the pause a little: 100.9 gives 115, which is 14.1 seconds.
    interstitialAdCD_ = std::floor(now()) + kSecondsBetweenInterstitials;
}

void GameUser::checkResetAdPrice(int days)
{
    if (now() <= adResetCoolTime_)
        return;
    adPriceInter_ = adPriceInterNative_ = adPriceRV_ = adPriceRVNative_ = 0;
    // The cast comes before the product, so a large number of days cannot overflow an int.
    adResetCoolTime_ = now() + static_cast<double>(days) * kSecondsPerDay;
    userDataChanged_ = true;
}

bool GameUser::checkNew7DayAfInAd()
{
    if (!new7DayAfInAd_ || new7DayAfInAdNum_ < kFirstWeekAdsFrom || new7DayAfInAdNum_ > kFirstWeekAdsTo)
        return false;
    if (now() > new7DayAfInAdTimeCoolTime_)
        new7DayAfInAd_ = false;
    // Only odd counts pass, so within the range every second one from 25 to 71 says yes.
    return new7DayAfInAd_ && new7DayAfInAdNum_ % 2 == 1;
}

void GameUser::setNew7DayAfInAdTimeCoolTime()
{
    QVDate* date = QVDate::now();
    date->setDay(date->getDay() + kDaysInWeek);
    new7DayAfInAdTimeCoolTime_ = date->getSecondsSince1970();
}

void GameUser::AddNew7DayAfInAdNum()
{
    if (new7DayAfInAd_)
        increment(new7DayAfInAdNum_);
    userDataChanged_ = true;
}
