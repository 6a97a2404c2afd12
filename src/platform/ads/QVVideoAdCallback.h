#pragma once

#include "platform/ads/AdTypes.h"

#include <string>

namespace quorvanti {

/// Turns the Java side's reports about rewarded ads into the notifications of the same names.
class QVVideoAdCallback {
public:
    static void videoAdsCompleted(QVVideoAdsPlatform platform);
    static void videoAdsDidShow(QVVideoAdsPlatform platform);
    static void videoAdsDidDismiss(QVVideoAdsPlatform platform);
    static void videoAdsDidCache(QVVideoAdsPlatform platform);
    static void videoAdsPlayFailed(QVVideoAdsPlatform platform);

    static void rewardInterstitialAdsCompleted();
    static void rewardInterstitialAdsDidShow();
    static void rewardInterstitialAdsDidDismiss();
    static void rewardInterstitialAdsDidCache();

    static void showIDFA();
    static void dismissIDFA();

    /// Empty for an unknown network.
    static std::string getVideoAdsPlatformString(QVVideoAdsPlatform platform);
};

}  // namespace quorvanti

using quorvanti::QVVideoAdCallback;
