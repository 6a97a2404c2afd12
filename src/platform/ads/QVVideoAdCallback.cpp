/*
 * Posts a notification for each report about a rewarded ad or the IDFA prompt, so that the
 * reporting side need not know who listens. The video reports carry the network's number as an
 * Integer object; those about rewarded interstitials and the IDFA prompt carry nothing. No state
 * is kept and no order is checked: a report is passed on as it comes.
 */
#include "platform/ads/QVVideoAdCallback.h"

#include "platform/Notifications.h"

namespace quorvanti {

// Completion and dismissal are separate notifications, so a listener that gives the reward can
// tell a finished video from one that was just closed.
void QVVideoAdCallback::videoAdsCompleted(QVVideoAdsPlatform platform)
{
    notifications().post(kNotificationVideoAdsCompleted, Integer::create(platform));
}

void QVVideoAdCallback::videoAdsDidShow(QVVideoAdsPlatform platform)
{
    notifications().post(kNotificationVideoAdsDidShow, Integer::create(platform));
}

void QVVideoAdCallback::videoAdsDidDismiss(QVVideoAdsPlatform platform)
{
    notifications().post(kNotificationVideoAdsDidDismiss, Integer::create(platform));
}

void QVVideoAdCallback::videoAdsDidCache(QVVideoAdsPlatform platform)
{
    notifications().post(kNotificationVideoAdsDidCache, Integer::create(platform));
}

void QVVideoAdCallback::videoAdsPlayFailed(QVVideoAdsPlatform platform)
{
    notifications().post(kNotificationVideoAdsPlayFailed, Integer::create(platform));
}

void QVVideoAdCallback::rewardInterstitialAdsCompleted()
{
    notifications().post(kNotificationRewardInterstitialAdsCompleted);
}

void QVVideoAdCallback::rewardInterstitialAdsDidShow()
{
    notifications().post(kNotificationRewardInterstitialAdsDidShow);
}

void QVVideoAdCallback::rewardInterstitialAdsDidDismiss()
{
    notifications().post(kNotificationRewardInterstitialAdsDidDismiss);
}

void QVVideoAdCallback::rewardInterstitialAdsDidCache()
{
    notifications().post(kNotificationRewardInterstitialAdsDidCache);
}

void QVVideoAdCallback::showIDFA()
{
    notifications().post(kNotificationShowIDFA);
}

void QVVideoAdCallback::dismissIDFA()
{
    notifications().post(kNotificationDismissIDFA);
}

std::string QVVideoAdCallback::getVideoAdsPlatformString(QVVideoAdsPlatform platform)
{
    // The position is the network's number, so 0 and 3, which QVVideoAdsPlatform does not use,
    // need their empty entries to keep the later names in place.
    constexpr const char* kNamesByNumber[] = {"", "Chartboost", "Vungle", "", "Colony", "Admob", "Facebook", "Unity"};
    // The enum can hold any int, so both ends are checked: 7 gives "Unity", 8 and -1 give an empty
    // text.
    return platform >= 0 && platform < std::ssize(kNamesByNumber) ? kNamesByNumber[platform] : "";
}

}  // namespace quorvanti
