// What the Java side calls. Each entry only converts; all but the settings and the texts belong on the GL thread.

#include "BuildSettings.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "platform/ads/QVVideoAdCallback.h"
#include "platform/bridge/JavaClasses.h"
#include "platform/extras/QVShareKitHelper.h"
#include "platform/jni/JniSide.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLocalizedString.h"

#define EXPORTED(Result, name, ...)                                                                                    \
    extern "C" JNIEXPORT Result JNICALL name([[maybe_unused]] JNIEnv* env, jclass __VA_OPT__(, ) __VA_ARGS__)
#define ENTRY(Result, method, ...) EXPORTED(Result, Java_com_quorvanti_Redudavuv_QVJniHelper_##method, __VA_ARGS__)
#define SHARE_KIT_ENTRY(Result, method, ...)                                                                           \
    EXPORTED(Result, Java_com_quorvanti_CoralTwistSpark_QVJniShareKitHelper_##method, __VA_ARGS__)
#define SETTING(method, setting)                                                                                       \
    ENTRY(jstring, method)                                                                                             \
    {                                                                                                                  \
        return toJavaString(*env, setting);                                                                            \
    }

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    setJavaSide(std::make_shared<JniSide>(*machine));
    QVLanguageHelper::prepareForOtherThreads();
    return JniSide::kVersion;
}

// The build's accounts with the networks.

SETTING(getDefaultAdmobAppID, kAdmobAppID)
SETTING(getDefaultAdmobBannerID, kAdmobDefaultBannerID)
SETTING(getDefaultAdmobInterstitialID, kAdmobDefaultInterstitialID)
SETTING(getAdmobLevelBeginInterstitialID, kAdmobLevelBeginInterstitialID)
SETTING(getDefaultAdmobVideoID, kAdmobDefaultVideoID)
SETTING(getDefaulVideoBackupsID, kAdmobDefaulVideoBackupsID)
SETTING(getHMSAdsBannerID, kHMSAdsBannerID)
SETTING(getHMSAdsRewardID, kHMSAdsRewardID)
SETTING(getHMSAdsInterstitialID, kHMSAdsInterstitialID)
SETTING(getHMSAdmobLevelBeginInterstitialID, kHMSAdsLevelBeginInterstitialID)
SETTING(getAdmobRewardInterstitialID, kAdmobRewardInterstitialID)
SETTING(getAdmobDefaultNativeIntID, kAdmobDefaultNativeIntID)
SETTING(getAdmobDefaultVideoNativeID, kAdmobDefaultNativeIntRvID)
SETTING(getFacebookAdInterstitialID, kFacebookAdInterstitialID)
SETTING(getFacebookAdVideoID, kFacebookAdVideoID)
SETTING(getAppLovinDefaultBannerID, kAppLovinDefaultBannerID)
SETTING(getAppLovinDefaultInterstitialID, kAppLovinDefaultInterstitialID)
SETTING(getAppLovinDefaultVideoID, kAppLovinDefaultVideoID)
SETTING(getAmazonAppID, kAmazonAppID)
SETTING(getAmazonDefaultBannerID, kAmazonDefaultBannerID)
SETTING(getAmazonDefaultInterstitialID, kAmazonDefaultInterstitialID)
SETTING(getAmazonDefaultVideoID, kAmazonDefaultVideoID)
SETTING(getAppsFlyerDEVKEY, kAppsFlyerDEVKEY)
SETTING(getYouMiAppID, kYouMiAppID)
SETTING(getYouMiAppSecret, kYouMiAppSecret)
SETTING(getTapjoyAppID, kTapjoyAppID)
SETTING(getTapjoyAppSecret, kTapjoyAppSecret)
SETTING(getLiMeiWallUnitID, kLiMeiPointWallUnitId)
SETTING(getWapsAppID, kWapsAppID)
SETTING(getChartboostAppID, kChartboostAppID)
SETTING(getChartboostAppSecret, kChartboostAppSecret)
SETTING(getUnityAppID, kUnityAppID)

ENTRY(jboolean, getAppsFlyerEnable)
{
    return true;
}

ENTRY(jboolean, isChartboostEnable)
{
    return true;
}

// Language.

ENTRY(jint, getCurrentLanguage)
{
    return QVLanguageHelper::getCurrentLanguage();
}

ENTRY(jstring, getLocalizedString, jstring key, jstring table)
{
    auto* texts = QVLocalizedString::sharedInstance();
    return toJavaString(*env,
                        texts->getLocalizedStringThreadSafe(fromJavaString(*env, key), fromJavaString(*env, table)));
}

// Banners and interstitials.

ENTRY(void, setBannerAdHeightInternal, jfloat y, jfloat height)
{
    QVAdController::setBannerAdHeightInternal(y, height);
}

ENTRY(void, postWillShowBannerAdNotification)
{
    QVAdController::postWillShowBannerAdNotification();
}

ENTRY(void, postWillDismissBannerAdNotification)
{
    QVAdController::postWillDismissBannerAdNotification();
}

ENTRY(void, onBannerAdLoadFail, jint code)
{
    QVAdController::onBannerAdLoadFail(code);
}

ENTRY(void, onBannerCustomAdLoadSuccess)
{
    QVAdController::onBannerCustomAdLoadSuccess();
}

ENTRY(jint, getInterstitialPriority)
{
    return QVAdController::interstitialAdPriority();
}

ENTRY(void, onInterstitialAdLoadFail, jint code)
{
    QVAdController::onInterstitialAdLoadFail(code);
}

ENTRY(void, onInterstitialAdDidClose, jint code)
{
    QVAdController::onInterstitialAdDidClose(code);
}

// Rewarded ads.

ENTRY(jboolean, isVideoAdsSoundEnable)
{
    return appSetting()->getIsEffectSoundOn();
}

ENTRY(void, onVideoAdLoadFail, jint code)
{
    QVAdController::onRewardVideoAdLoadFail(code);
}

ENTRY(void, videoAdsCompleted, jint platform)
{
    QVVideoAdCallback::videoAdsCompleted(static_cast<QVVideoAdsPlatform>(platform));
}

ENTRY(void, videoAdsDidShow, jint platform)
{
    QVVideoAdCallback::videoAdsDidShow(static_cast<QVVideoAdsPlatform>(platform));
}

ENTRY(void, videoAdsDidDismiss, jint platform)
{
    QVVideoAdCallback::videoAdsDidDismiss(static_cast<QVVideoAdsPlatform>(platform));
}

ENTRY(void, videoAdsDidCache, jint platform)
{
    QVVideoAdCallback::videoAdsDidCache(static_cast<QVVideoAdsPlatform>(platform));
}

ENTRY(void, rewardInterstitialAdsCompleted)
{
    QVVideoAdCallback::rewardInterstitialAdsCompleted();
}

ENTRY(void, rewardInterstitialAdsDidShow)
{
    QVVideoAdCallback::rewardInterstitialAdsDidShow();
}

ENTRY(void, rewardInterstitialAdsDidDismiss)
{
    QVVideoAdCallback::rewardInterstitialAdsDidDismiss();
}

ENTRY(void, rewardInterstitialAdsDidCache)
{
    QVVideoAdCallback::rewardInterstitialAdsDidCache();
}

// Ad revenue and floor prices.

ENTRY(void, TaichiUserRevenue, jdouble revenue)
{
    QVAdController::taichiUserRevenueCount(revenue);
}

ENTRY(jdouble, getAdPriceInter)
{
    return gameUser()->getAdPriceInter();
}

ENTRY(void, setAdPriceInter, jdouble price)
{
    gameUser()->setAdPriceInter(price);
}

ENTRY(jdouble, getAdPriceInterNative)
{
    return gameUser()->getAdPriceInterNative();
}

ENTRY(void, setAdPriceInterNative, jdouble price)
{
    gameUser()->setAdPriceInterNative(price);
}

ENTRY(jdouble, getAdPriceRV)
{
    return gameUser()->getAdPriceRV();
}

ENTRY(void, setAdPriceRV, jdouble price)
{
    gameUser()->setAdPriceRV(price);
}

ENTRY(jdouble, getAdPriceRVNative)
{
    return gameUser()->getAdPriceRVNative();
}

ENTRY(void, setAdPriceRVNative, jdouble price)
{
    gameUser()->setAdPriceRVNative(price);
}

ENTRY(void, checkResetAdPrice, jint days)
{
    gameUser()->checkResetAdPrice(days);
}

// The rating prompt.

ENTRY(void, didPressRateLaterButton)
{
    constexpr double kExtraPlays = 5;
    appInfo()->setShowRatePlayTimes(saturated<int>(appInfo()->getShowRatePlayTimes() + kExtraPlays));
    appInfo()->setPlayGameTimes(0);
}

ENTRY(void, didPressRateButton)
{
    appInfo()->setDidRate(true);
}

// Remote configuration and the cloud.

ENTRY(void, firebaseRemoteConfig)
{
    QVFirebaseHelper::firebaseRemoteConfig();
}

ENTRY(void, getSaveProgressState, jint state, jstring first, jstring second, jstring third, jstring fourth)
{
    QVFirebaseHelper::getSaveProgressState(state, fromJavaString(*env, first), fromJavaString(*env, second),
                                           fromJavaString(*env, third), fromJavaString(*env, fourth));
}

// Answers to requests that wait for one.

ENTRY(void, didSaveImageToAlbum)
{
    pendingRequests().albumSave.end();
}

ENTRY(void, didShowTapjoyPointWall)
{
    pendingRequests().tapjoyWall.end();
}

ENTRY(void, didShowTapjoyVideoAd)
{
    pendingRequests().tapjoyVideo.end();
}

ENTRY(void, didShowLiMeiPointWall)
{
    pendingRequests().liMeiWall.end();
}

// The game pays nothing for the points of an offer wall.

ENTRY(void, didGetYouMiWallPoints) {}
ENTRY(void, didGetTapjoyPoints) {}
ENTRY(void, didGetLiMeiPoints) {}
ENTRY(void, didGetWapsWallPoints) {}

// The share kit.

SHARE_KIT_ENTRY(jstring, getWechatAppID)
{
    return toJavaString(*env, kWechatAppID);
}

SHARE_KIT_ENTRY(void, didShowShareUI)
{
    pendingRequests().share.end();
}

SHARE_KIT_ENTRY(void, didShare, jint platform)
{
    QVShareKitCallback::didShare(platform);
}

SHARE_KIT_ENTRY(void, didShareFailed, jint platform, jstring message)
{
    QVShareKitCallback::didShareFailed(platform, fromJavaString(*env, message));
}
