// The native half of check.Probe: lets the Java check set the game's calls off.

#include "platform/QVFirebaseHelper.h"
#include "platform/bridge/AdCalls.h"
#include "platform/bridge/AppCalls.h"
#include "platform/bridge/FirebaseCalls.h"
#include "platform/extras/QVShareKitHelper.h"
#include "platform/jni/JniSide.h"
#include "profile/DataSource.h"

#include <thread>

namespace {

// Holds characters of two, three and four bytes in UTF-8. The playing card lies beyond the 16-bit
// range, so Java keeps it as a surrogate pair and JNI's modified UTF-8 writes it differently from
// standard UTF-8.
constexpr char kForeignText[] = "Grüße 纸牌 🂡";

// An argument for any parameter type: 2.5 becomes 2 for an integer and true for a bool but keeps
// its fraction for a float, so a float passed on as an integer would show. Any other type must be
// constructible from a C string.
template <class T>
T sample()
{
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(2.5);
    else
        return kForeignText;
}

// Reads the parameter types off the function pointer and makes one sample for each, so a changed
// signature needs no change here. The result is dropped. An overloaded function cannot be passed,
// as its type could not be deduced.
template <class Result, class... Args>
void callWithSamples(Result (*function)(Args...))
{
    function(sample<Args>()...);
}

// The fold over the comma operator makes the calls in the order in which they are listed.
void callEach(auto... functions)
{
    (callWithSamples(functions), ...);
}

}  // namespace

extern "C" {

// Java finds these functions by name, made up of the class check.Probe and the method, so renaming
// one side means renaming the other; extern "C" keeps the compiler from altering the names.
JNIEXPORT void JNICALL Java_check_Probe_setFolders(JNIEnv* env, jclass, jstring package, jstring writable)
{
    files().setPackageRoot(fromJavaString(*env, package));
    files().setWritablePath(fromJavaString(*env, writable));
}

JNIEXPORT void JNICALL Java_check_Probe_callEverything(JNIEnv*, jclass)
{
    // The list is kept by hand: a new bridge function is not called until it is added here.
    // Results are ignored, so this shows that the calls can be made and not what they answer.
    callEach(QVJniInitializedAds, QVJniInitializedCustomAds, QVJniIsNetworkAvailable, QVIsPrivacyOptionsRequired,
             QVShowPrivacyOptionsForm, QVJniShowInHouseAd, QVJniInitInterstitialAd, QVJniPrepareInterstitial,
             QVJniPrepareLevelBeignInterstitial, QVJniPrepareInterstitialCustomAd, QVJniIsInterstitialAdAvailable,
             QVJniIsInterstitialLevelBeginAdAvailable, QVJniShowInterstitialAd, QVJniShowInterstitialLevelBeginAd,
             QVInterstitialAdErrorCode, QVJniShowBannerAd, QVJniShowBannerAdOnBottom, QVJniShowBannerAdPositionY,
             QVJniShowBannerAdPositionXY, QVJniShowBannerCustomAd, QVJniDismissBannerAd, QVJniIsDisplayingBannerAd,
             QVJniPrepareVideos, QVJniPrepareVideosCustomAds, QVJniIsVideoAdAvailable, QVJniShowVideoAd,
             QVVideoAdErrorCode, QVJniSetVideoAdsSoundEnable, QVJniPrepareRewardedInterstitial,
             QVJniIsRewardedInterstitialAdAvalable, QVJniShowRewardedInterstitialAd, QVJniInitYouMiWall,
             QVJniShowYouMiWall, QVJniInitWapsAd, QVJniShowWapsWall, QVJniInitTapjoy, QVJniInitLiMei,
             QVJniShowTapjoyPointWall, QVJniShowTapjoyVideoAd, QVJniShowLiMeiPointWall, QVJniGetAppName,
             QVJniGetAppVersion, QVJniGetAppPackageName, QVJniGetChannel, QVJniCheckUpdate, QVJniGameExit,
             QVJniIsInitiativeInviteRateUs, QVJniOpenRateUrl, QVShowGoogleInAppReviews, QVJniShowRateAlert,
             QVJniOpenSupportMail, QVJniShowAlert, QVJniShowMoreGamesPage, QVJniIsInstalledApp, QVJniOpenAppStore,
             QVJniOpenUrl, QVJniGetCountryType, QVJniGetCountryNum, QVJniIsIndiaCountry, QVJniIsRussiaCountry,
             QVJniIsTraditionalChineseLanguage, QVJniAndroidNotchHeight, QVJniIsMotorola, QVGetDeviceQualityIsLow,
             QVJniIsGDPRCountry, QVJniOpenGDPRTermsOfServicesURL, QVJniOpenGDPRPrivacyPolicyURL, QVJniSendGDPRResult,
             QVJniGetImageAlbumFolderPath, QVJniDidSaveImageToAlbum, QVJniSaveImageToAlbumFailed,
             QVJniShowWaitingScreen, QVJniDismissWaitingScreen, QVJniDeleteFile, QVJniKeyedArchiverCopyFile,
             QVJniCancelAllLocalNotifications, QVJniScheduleLocalNotification, QVAppsFlyerTrackPayEvents,
             QVAppsFlyerTrackPayEvent, QVJniUmengReportEvent, QVJniFirebaseHelperRemoteConfigForKey,
             QVJniFirebaseHelperRemoteConfigForKey_Int, QVJniFirebaseHelperRemoteConfigFloatForKey, QVFirebaseEvents,
             QVFirebaseEvents2, QVFirebaseEvents4, QVJniFirebaseMultipleEvents, QVJniFirebasePostScore,
             QVFirebasePost_score, QVJniFirebasePurchasedLevel, QVJniFirebaseEarnVirtualCurrency,
             QVFirebaseSpendVirtualCurrency, QVFirebaseLevelStart, QVFirebaseLevelEnd, QVFirebaseSelectContent,
             QVFirebaseTutorial_begin, QVFirebaseTutorial_complete, QVFirebasePostUserTotalRevenue, QVFirebaseTestLog,
             QVFirebaseGetMemoryTotalSize, QVFirebaseCanLogin, QVFirebaseIsLogin, QVFirebaseLogin, QVFirebaseLoginOut,
             QVFirebaseDeleteAccount, QVFirebaseGetCloudDataSnapshot, QVFirebaseGetCloudData, QVFirebaseSetCloudData);
    QVShareKitHelper::initShareKit();
    // Called on its own because its third argument is to be null, which sample() never yields.
    QVShareKitHelper::shareContent("title", "text", nullptr, "link");
}

/// From a thread that Java has never seen.
JNIEXPORT jstring JNICALL Java_check_Probe_askQuestions(JNIEnv* env, jclass)
{
    std::string answers;
    // A JNIEnv belongs to one thread, so the lambda leaves env alone and the bridge has to find
    // its own for the new thread. Joining before answers is read makes the shared string free of
    // races.
    std::thread([&] {
        // The float is multiplied by four so that a value in quarters prints as a whole number,
        // 0.75 as 3. The brackets make an empty name, or spaces around it, visible.
        answers = format("%d %d %d %d %d %d %g [%s]", QVJniGetChannel(), QVJniGetCountryType(), QVJniGetCountryNum(),
                         QVFirebaseGetMemoryTotalSize(), QVVideoAdErrorCode(), QVFirebaseCanLogin(),
                         QVJniFirebaseHelperRemoteConfigFloatForKey("key") * 4, QVJniGetAppName().c_str());
    }).join();
    // Back on the calling thread, where env is valid again.
    return toJavaString(*env, answers);
}

JNIEXPORT jboolean JNICALL Java_check_Probe_isForeignTextTheCloudTime(JNIEnv*, jclass)
{
    // True only if the whole text has reached the profile unchanged, so one character lost in
    // conversion is enough to make it false.
    return gameUser()->getCloudTime() == kForeignText;
}

JNIEXPORT jstring JNICALL Java_check_Probe_getRatingState(JNIEnv* env, jclass)
{
    const AppInfo* info = appInfo();
    // Two numbers parted by one space, the play times first; the Java side has to read them in
    // this order.
    return toJavaString(*env, format("%d %d", info->getShowRatePlayTimes(), info->getDidRate()));
}

JNIEXPORT void JNICALL Java_check_Probe_setLanguage(JNIEnv*, jclass, jint language)
{
    // The number is cast as it comes, so the caller has to pass one that belongs to
    // QVLanguageType.
    QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
}
}
