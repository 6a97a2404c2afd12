/*
 * Keeps the installation's record: the version last run, the win totals at which rating prompts
 * fall due, and ad revenue. Each prompt has a check that compares the wins with a stored total and
 * a setter that moves that total on. Revenue goes into two sums, one for the day's milestones and
 * one that is emptied whenever it is reported. Booking revenue does not look at the date, so
 * checkUserStartGameTime has to run for a new day to begin.
 */
#include "profile/AppInfo.h"

#include "platform/QVFirebaseHelper.h"
#include "profile/Counting.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVGameCommon.h"

#include <cmath>

namespace {

constexpr int kLongestRatingGap = 35;
constexpr int kWinsBetweenInvitations = 14;
constexpr int kMostRatePlayTimes = 20;
constexpr float kLeastReportedRevenue = 0.01f;

void addRevenue(float& sum, float amount)
{
    // A negative amount cannot take the sum below 0, and an overflow to infinity comes back to the
    // largest float.
    sum = std::clamp(sum + amount, 0.0f, std::numeric_limits<float>::max());
}

}  // namespace

void AppInfo::archive(Fields& field)
{
    field("localAppVersion", localAppVersion_, "1.0.0");
    field("didRate", didRate_);
    field("RateUsLevelIndex", rateUsLevelIndex_);
    field("DelayLevelIndex", delayLevelIndex_);
    field("showRatePlayTimes", showRatePlayTimes_);
    field("playGameTimes", playGameTimes_);
    // A new record starts as true, but a saved profile without this key belongs to someone who has
    // played before.
    field("IsNewUser", isNewUser_, false);
    field("NextRateUsNum", nextRateUsNum_);
    field("LocalCoolTime", localCoolTime_);
    field("OneDayRevenue", oneDayRevenue_);
    field("TotalAdsRevenue", totalAdsRevenue_);
    for (Milestone& milestone : milestones_)
        field(format("OneDayTop%d", milestone.percent), milestone.threshold);
    for (Milestone& milestone : milestones_)
        field(format("DidPostTop%d", milestone.percent), milestone.posted);
}

bool AppInfo::updateVersion()
{
    const std::string running = currentAppVersion();
    // The exchange hands back the old version while storing the new one, so a second call in the
    // same run gives false.
    return std::exchange(localAppVersion_, running) != running;
}

std::string AppInfo::currentAppVersion()
{
    return QVGameCommon::getAppVersion();
}

std::string AppInfo::appName()
{
    return QVGameCommon::getAppName();
}

bool AppInfo::checkShowRateUs(int wins) const
{
    return !didRate_ && wins != 0 && wins == rateUsLevelIndex_;
}

void AppInfo::setNextShowRateUsLevelIndex()
{
    // The total moves by the present gap before the gap grows: from 5 with a gap of 10, prompts
    // fall on 5, 15, 26 and 38 wins. The minimum is taken before adding 1, so the gap stops at 35
    // and cannot overflow.
    rateUsLevelIndex_ = saturatingSum(rateUsLevelIndex_, delayLevelIndex_);
    delayLevelIndex_ = std::min(delayLevelIndex_, kLongestRatingGap - 1) + 1;
}

bool AppInfo::checkDisplayRateUsAvaible(int wins) const
{
    return !didRate_ && QVGameCommon::isInitiativeInviteRateUs() && wins == nextRateUsNum_;
}

void AppInfo::setNextAutoDisplayRateUsNum()
{
    nextRateUsNum_ = saturatingSum(nextRateUsNum_, kWinsBetweenInvitations);
}

void AppInfo::setShowRatePlayTimes(int times)
{
    // Setting the value already held changes nothing, even if a loaded profile holds more than 20.
    if (times != showRatePlayTimes_)
        showRatePlayTimes_ = std::min(times, kMostRatePlayTimes);
}

void AppInfo::checkUserStartGameTime()
{
    // The stored moment is the next midnight, and it starts at 0, so the first call opens a day.
    // The sum and the posted flags are reset together, or milestones reached yesterday would stay
    // silent today.
    if (now() < localCoolTime_)
        return;
    localCoolTime_ = QVDate::now()->getNextMidnight();
    oneDayRevenue_ = 0;
    for (Milestone& milestone : milestones_)
        milestone.posted = false;
}

void AppInfo::getTaiChiOneDayTopData()
{
    for (Milestone& milestone : milestones_) {
        const std::string key = format("TaiChi_Top%dPercent", milestone.percent);
        const float threshold = QVFirebaseHelper::firebaseGetFloatRemoteConfigForKey(key);
        // A threshold of 0 would count as reached at once, and so would NaN, since no comparison
        // with it is true. Such values leave the present threshold in place.
        if (threshold > 0 && std::isfinite(threshold))
            milestone.threshold = threshold;
    }
}

bool AppInfo::addUserAdRevenue(double amount)
{
    // NaN would pass through the clamp and spoil both sums for good.
    if (!std::isfinite(amount))
        return false;

    bool reachedMilestone = false;
    addRevenue(oneDayRevenue_, static_cast<float>(amount));
    for (Milestone& milestone : milestones_) {
        // One impression can reach several milestones: with the default thresholds, a day's sum
        // going from 0 to 3.5 posts those for 30, 40 and 50 percent.
        if (milestone.posted || oneDayRevenue_ < milestone.threshold)
            continue;
        milestone.posted = reachedMilestone = true;
        const std::string event = format("AdLTV_OneDay_Top%dPercent", milestone.percent);
        QVFirebaseHelper::firebaseTaiChiTotalRevenue(event, oneDayRevenue_);
    }

    addRevenue(totalAdsRevenue_, static_cast<float>(amount));
    // Small amounts wait until they add up to 0.01: after 0.004 three times, 0.012 is sent and the
    // sum returns to 0.
    if (totalAdsRevenue_ >= kLeastReportedRevenue)
        QVFirebaseHelper::firebaseTaiChiTotalRevenue("Total_Ads_Revenue_001", std::exchange(totalAdsRevenue_, 0.0f));
    return reachedMilestone;
}
