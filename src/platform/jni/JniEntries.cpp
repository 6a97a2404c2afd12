// What the Java side calls. Each entry only converts: the work is in the operation of the same name. All but the
// settings and the texts belong on the GL thread.

#include "platform/bridge/JavaEntries.h"
#include "platform/jni/JniSide.h"
#include "toolkit/core/language/QVLanguageHelper.h"

// Defines a function under the exact name the VM looks for, with C linkage so that the name is not
// mangled. __VA_OPT__ adds the comma only when parameters follow, so an entry without any ends
// neatly after jclass. The class argument means that the Java methods are static; env is marked
// because many entries do not use it.
#define EXPORTED(Result, name, ...)                                                                                    \
    extern "C" JNIEXPORT Result JNICALL name([[maybe_unused]] JNIEnv* env, jclass __VA_OPT__(, ) __VA_ARGS__)
// The export name is made of the package, the class and the method joined by underscores. It
// carries no parameter types, so a parameter list changed here must be changed in the Java
// declaration too: the VM would still link the two by name.
#define ENTRY(Result, method, ...) EXPORTED(Result, Java_com_quorvanti_Redudavuv_QVJniHelper_##method, __VA_ARGS__)
// The share kit's class lies in another package, hence a prefix of its own.
#define SHARE_KIT_ENTRY(Result, method, ...)                                                                           \
    EXPORTED(Result, Java_com_quorvanti_CoralTwistSpark_QVJniShareKitHelper_##method, __VA_ARGS__)
// The method's name serves twice, as the end of the export name and as the key for setting(), so a
// misspelling here would give Java an empty text.
#define SETTING(method)                                                                                                \
    ENTRY(jstring, method)                                                                                             \
    {                                                                                                                  \
        return toJavaString(*env, javaEntries::setting(#method));                                                      \
    }
/// An entry without arguments and without a result.
#define EVENT(method)                                                                                                  \
    ENTRY(void, method)                                                                                                \
    {                                                                                                                  \
        javaEntries::method();                                                                                         \
    }

// The VM calls this while it loads the library, before the Java code that loads it can go on to
// the entries below.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    // Keeps the machine and not an env, because a JavaVM serves the whole process while a JNIEnv
    // is valid only on its own thread.
    setJavaSide(std::make_shared<JniSide>(*machine));
    // Done during loading, so that it is finished before Java can ask for texts from other
    // threads.
    QVLanguageHelper::prepareForOtherThreads();
    // Tells the VM which JNI version the library needs; the VM refuses to load a library whose
    // version it does not know.
    return JniSide::kVersion;
}

// The build's accounts with the networks.

SETTING(getDefaultAdmobAppID)
SETTING(getDefaultAdmobBannerID)
SETTING(getDefaultAdmobInterstitialID)
SETTING(getAdmobLevelBeginInterstitialID)
SETTING(getDefaultAdmobVideoID)
SETTING(getDefaulVideoBackupsID)
SETTING(getHMSAdsBannerID)
SETTING(getHMSAdsRewardID)
SETTING(getHMSAdsInterstitialID)
SETTING(getHMSAdmobLevelBeginInterstitialID)
SETTING(getAdmobRewardInterstitialID)
SETTING(getAdmobDefaultNativeIntID)
SETTING(getAdmobDefaultVideoNativeID)
SETTING(getFacebookAdInterstitialID)
SETTING(getFacebookAdVideoID)
SETTING(getAppLovinDefaultBannerID)
SETTING(getAppLovinDefaultInterstitialID)
SETTING(getAppLovinDefaultVideoID)
SETTING(getAmazonAppID)
SETTING(getAmazonDefaultBannerID)
SETTING(getAmazonDefaultInterstitialID)
SETTING(getAmazonDefaultVideoID)
SETTING(getAppsFlyerDEVKEY)
SETTING(getYouMiAppID)
SETTING(getYouMiAppSecret)
SETTING(getTapjoyAppID)
SETTING(getTapjoyAppSecret)
SETTING(getLiMeiWallUnitID)
SETTING(getWapsAppID)
SETTING(getChartboostAppID)
SETTING(getChartboostAppSecret)
SETTING(getUnityAppID)

ENTRY(jboolean, getAppsFlyerEnable)
{
    // A C++ bool becomes 1 or 0 as a jboolean, which are JNI_TRUE and JNI_FALSE.
    return javaEntries::getAppsFlyerEnable();
}

ENTRY(jboolean, isChartboostEnable)
{
    return javaEntries::isChartboostEnable();
}

// Language.

ENTRY(jint, getCurrentLanguage)
{
    return javaEntries::getCurrentLanguage();
}

ENTRY(jstring, getLocalizedString, jstring key, jstring table)
{
    // Both texts reach the operation as std::string, so it handles no Java references and can also
    // be run from the table.
    return toJavaString(*env, javaEntries::getLocalizedString(fromJavaString(*env, key), fromJavaString(*env, table)));
}

// Banners and interstitials.

ENTRY(void, setBannerAdHeightInternal, jfloat y, jfloat height)
{
    javaEntries::setBannerAdHeightInternal(y, height);
}

// The pair brackets the time a banner is on screen, and neither carries any data.
EVENT(postWillShowBannerAdNotification)
EVENT(postWillDismissBannerAdNotification)

ENTRY(void, onBannerAdLoadFail, jint code)
{
    javaEntries::onBannerAdLoadFail(code);
}

EVENT(onBannerCustomAdLoadSuccess)

ENTRY(jint, getInterstitialPriority)
{
    return javaEntries::getInterstitialPriority();
}

ENTRY(void, onInterstitialAdLoadFail, jint code)
{
    javaEntries::onInterstitialAdLoadFail(code);
}

ENTRY(void, onInterstitialAdDidClose, jint code)
{
    javaEntries::onInterstitialAdDidClose(code);
}

// Rewarded ads.

ENTRY(jboolean, isVideoAdsSoundEnable)
{
    return javaEntries::isVideoAdsSoundEnable();
}

// Has only the error code, while the four entries after it name the platform.
ENTRY(void, onVideoAdLoadFail, jint code)
{
    javaEntries::onVideoAdLoadFail(code);
}

// The platform stays a plain number here; the operation turns it into a QVVideoAdsPlatform.
ENTRY(void, videoAdsCompleted, jint platform)
{
    javaEntries::videoAdsCompleted(platform);
}

ENTRY(void, videoAdsDidShow, jint platform)
{
    javaEntries::videoAdsDidShow(platform);
}

ENTRY(void, videoAdsDidDismiss, jint platform)
{
    javaEntries::videoAdsDidDismiss(platform);
}

ENTRY(void, videoAdsDidCache, jint platform)
{
    javaEntries::videoAdsDidCache(platform);
}

// Rewarded interstitials carry no platform, so EVENT is enough for them.
EVENT(rewardInterstitialAdsCompleted)
EVENT(rewardInterstitialAdsDidShow)
EVENT(rewardInterstitialAdsDidDismiss)
EVENT(rewardInterstitialAdsDidCache)

// Ad revenue and floor prices.

ENTRY(void, TaichiUserRevenue, jdouble revenue)
{
    javaEntries::TaichiUserRevenue(revenue);
}

// The prices are jdouble in both directions, so no digits are lost between Java and the profile.
ENTRY(jdouble, getAdPriceInter)
{
    return javaEntries::getAdPriceInter();
}

ENTRY(void, setAdPriceInter, jdouble price)
{
    javaEntries::setAdPriceInter(price);
}

ENTRY(jdouble, getAdPriceInterNative)
{
    return javaEntries::getAdPriceInterNative();
}

ENTRY(void, setAdPriceInterNative, jdouble price)
{
    javaEntries::setAdPriceInterNative(price);
}

ENTRY(jdouble, getAdPriceRV)
{
    return javaEntries::getAdPriceRV();
}

ENTRY(void, setAdPriceRV, jdouble price)
{
    javaEntries::setAdPriceRV(price);
}

ENTRY(jdouble, getAdPriceRVNative)
{
    return javaEntries::getAdPriceRVNative();
}

ENTRY(void, setAdPriceRVNative, jdouble price)
{
    javaEntries::setAdPriceRVNative(price);
}

ENTRY(void, checkResetAdPrice, jint days)
{
    javaEntries::checkResetAdPrice(days);
}

// The rating prompt.

EVENT(didPressRateLaterButton)
EVENT(didPressRateButton)

// Remote configuration and the cloud.

EVENT(firebaseRemoteConfig)

ENTRY(void, getSaveProgressState, jint state, jstring first, jstring second, jstring third, jstring fourth)
{
    // The four texts are passed on in Java's order. As they are all of one type, the compiler
    // would not notice two of them exchanged.
    javaEntries::getSaveProgressState(state, fromJavaString(*env, first), fromJavaString(*env, second),
                                      fromJavaString(*env, third), fromJavaString(*env, fourth));
}

// Answers to requests that wait for one, and offer walls.

EVENT(didSaveImageToAlbum)
EVENT(didShowTapjoyPointWall)
EVENT(didShowTapjoyVideoAd)
EVENT(didShowLiMeiPointWall)
EVENT(didGetYouMiWallPoints)
EVENT(didGetTapjoyPoints)
EVENT(didGetLiMeiPoints)
EVENT(didGetWapsWallPoints)

// The share kit.

SHARE_KIT_ENTRY(jstring, getWechatAppID)
{
    return toJavaString(*env, javaEntries::getWechatAppID());
}

// Written out because EVENT exports under QVJniHelper. Until Java calls this, further share
// requests are ignored.
SHARE_KIT_ENTRY(void, didShowShareUI)
{
    javaEntries::didShowShareUI();
}

SHARE_KIT_ENTRY(void, didShare, jint platform)
{
    javaEntries::didShare(platform);
}

SHARE_KIT_ENTRY(void, didShareFailed, jint platform, jstring message)
{
    // The platform and the message go to a callback that does nothing with them, so a failed share
    // changes no state in the game.
    javaEntries::didShareFailed(platform, fromJavaString(*env, message));
}
