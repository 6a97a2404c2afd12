#pragma once

#include "engine/Base.h"
#include "platform/Notifications.h"
#include "platform/ads/AdTypes.h"

namespace quorvanti {

class QVVideoAdPriority;

/// Every request for an ad. Interstitials and banners wait until the player has won enough deals; videos never do.
class QVAdController {
public:
    /// Starts the networks, once. The configuration archive must have been read.
    static void initializeAds();

    static void prepareInterstitialAd();
    static void prepareInterstitialLevelBeginAd();
    static bool isInterstitialAdAvailable();
    static bool isInterstitialLevelBeginAdAvailable();
    /// True when one is being shown.
    static bool showInterstitialAd();
    static bool showInterstitialLevelBeginAd();
    static QVAdErrorCode interstitialAdErrorCode();
    static kQVAdInterstitialPlatform interstitialAdPriority();
    static void setInterstitialAdPriority(kQVAdInterstitialPlatform priority);

    static void showBannerAd();
    static void showBannerAd(AdAnimationType kind);
    static void showBannerAd(AdAnimationType kind, float y);
    static void showBannerAd(AdAnimationType kind, float x, float y, float duration = 0);
    static void showBannerAd(Point position, Point target);
    static void dismissBannerAd();
    static bool isDisplayingBannerAd();
    /// How much of the game the banner covers, in design points.
    static float getBannerAdHeight();
    static bool getBannerEnableInGameScren();
    static bool getBannerEnableInGameScren_480x800();

    static void prepareVideos();
    static bool isVideoAdAvailable();
    /// True when one is being shown. How it ends comes as notifications.
    static bool showVideoAd();
    static QVAdErrorCode videoAdErrorCode();
    static bool videoAdBackPressed();

    static void prepareRewardedInterstitialAd();
    static bool isRewardedInterstitialAdAvailable();
    static bool showRewardedInterstitialAd();

    /// Tells analytics how a show went.
    static void postAdErrorData(bool shown, bool isVideo);

    static bool isPrivacyOptionsRequired();
    static void showPrivacyOptionsForm();
    static bool CheckNetworkConnection();

    // Reports from the Java side. A failure moves that kind's waterfall on, whatever its code.
    static void onBannerAdLoadFail(int code);
    static void onInterstitialAdLoadFail(int code);
    static void onRewardVideoAdLoadFail(int code);
    static void onBannerCustomAdLoadSuccess();
    static void onInterstitialAdDidClose(int code);
    /// The banner's place, in the view's pixels.
    static void setBannerAdHeightInternal(float y, float height);
    static void postWillShowBannerAdNotification();
    static void postWillDismissBannerAdNotification();
    /// Counts what one ad earned, and saves the profile at a milestone.
    static void taichiUserRevenueCount(double revenue);

    // What this platform leaves to the Java side, or does not have.
    static void initVideoAd(const QVVideoAdPriority*) {}
    static void showInterstitialAdAfterLoad(bool show);
    static void updateInterstitialAdPriority() {}
    static void getIDFAString() {}
    static void initAdPlatform(QVAdPlatform) {}
    static void showWallAd(QVAdPlatform) {}
    static void initYouMiWall() {}
    static void showYouMiWall() {}
    static void initTapjoy() {}
    static void showTapjoyWall() {}
    static void showTapjoyVideoAd() {}
    static void initLiMeiWall() {}
    static void showLiMeiWall() {}
    static void initWapsWall() {}
    static void showWapsWall() {}
    static bool isWapsWallSupport() { return true; }
    static void initCocounion() {}
    static void showCocounionWall() {}
    static void showInHouseAd() {}
};

}  // namespace quorvanti

using quorvanti::QVAdController;
