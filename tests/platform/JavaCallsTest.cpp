#include "support/EngineTest.h"

#include "platform/bridge/AdCalls.h"
#include "platform/bridge/AppCalls.h"
#include "platform/bridge/FirebaseCalls.h"
#include "platform/bridge/ShareCalls.h"

#include "engine/java/Java.h"

// Every call into Java names the class, method and signature that the Java side declares. A slip in any of them
// is silent on a phone: the look-up fails and the call quietly gives its default.

namespace {

constexpr char kHelper[] = "com/quorvanti/Redudavuv/QVJniHelper";
constexpr char kFirebase[] = "com/quorvanti/Redudavuv/QVFirebaseHelper";
constexpr char kShareKit[] = "com/quorvanti/CoralTwistSpark/QVJniShareKitHelper";

/// Notes every call and answers none of them.
class RecordingSide : public JavaSide {
public:
    JavaValue callStatic(const JavaCall& call) override
    {
        calls.push_back(call);
        return {};
    }

    std::vector<JavaCall> calls;
};

template <class T>
T sample()
{
    if constexpr (std::is_pointer_v<T>)
        return nullptr;
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(2);
    else
        return "text";
}

/// Calls the function with an argument of each of its types.
template <class Result, class... Args>
std::function<void()> each(Result (*function)(Args...))
{
    return [function] { function(sample<Args>()...); };
}

struct ExpectedCall {
    const char* function;
    std::function<void()> call;
    const char* className;
    const char* method;
    const char* signature;
};

class JavaCallsTest : public EngineTest {
protected:
    JavaCallsTest() { setJavaSide(side); }
    ~JavaCallsTest() override { setJavaSide(nullptr); }

    std::shared_ptr<RecordingSide> side = std::make_shared<RecordingSide>();
};

TEST_F(JavaCallsTest, EachFunctionCallsItsOwnMethodByItsExactSignature)
{
    const ExpectedCall expected[] = {
        {"QVJniFirebaseHelperRemoteConfigForKey", each(QVJniFirebaseHelperRemoteConfigForKey), kFirebase,
         "getBooleanFirebaseRemoteConfig", "(Ljava/lang/String;)Z"},
        {"QVJniFirebaseHelperRemoteConfigForKey_Int", each(QVJniFirebaseHelperRemoteConfigForKey_Int), kFirebase,
         "getIntFirebaseRemoteConfig", "(Ljava/lang/String;)I"},
        {"QVJniFirebaseHelperRemoteConfigFloatForKey", each(QVJniFirebaseHelperRemoteConfigFloatForKey), kFirebase,
         "getFloatFirebaseRemoteConfig", "(Ljava/lang/String;)F"},
        {"QVFirebaseEvents", each(QVFirebaseEvents), kFirebase, "events", "(Ljava/lang/String;)V"},
        {"QVFirebaseEvents2", each(QVFirebaseEvents2), kFirebase, "events", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVFirebaseEvents4", each(QVFirebaseEvents4), kFirebase, "events",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniFirebasePostScore", each(QVJniFirebasePostScore), kFirebase, "firebasePostScore", "(II)V"},
        {"QVFirebasePost_score", each(QVFirebasePost_score), kFirebase, "firebasePostScore",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniFirebasePurchasedLevel", each(QVJniFirebasePurchasedLevel), kFirebase, "firebasePurchasedLevel", "(I)V"},
        {"QVJniFirebaseMultipleEvents", each(QVJniFirebaseMultipleEvents), kFirebase, "multipleEvents",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniFirebaseEarnVirtualCurrency", each(QVJniFirebaseEarnVirtualCurrency), kFirebase, "earnVirtualCurrency",
         "(Ljava/lang/String;I)V"},
        {"QVFirebaseSpendVirtualCurrency", each(QVFirebaseSpendVirtualCurrency), kFirebase, "spendVirtualCurrency",
         "(Ljava/lang/String;I)V"},
        {"QVFirebaseLevelStart", each(QVFirebaseLevelStart), kFirebase, "levelStart", "(Ljava/lang/String;)V"},
        {"QVFirebaseLevelEnd", each(QVFirebaseLevelEnd), kFirebase, "levelEnd", "(Ljava/lang/String;I)V"},
        {"QVFirebaseSelectContent", each(QVFirebaseSelectContent), kFirebase, "selectContent",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVFirebaseTutorial_begin", each(QVFirebaseTutorial_begin), kFirebase, "firebaseTutorial_begin", "()V"},
        {"QVFirebaseTutorial_complete", each(QVFirebaseTutorial_complete), kFirebase, "firebaseTutorial_complete",
         "()V"},
        {"QVFirebasePostUserTotalRevenue", each(QVFirebasePostUserTotalRevenue), kFirebase, "postUserTotalRevenue",
         "(Ljava/lang/String;F)V"},
        {"QVFirebaseGetMemoryTotalSize", each(QVFirebaseGetMemoryTotalSize), kFirebase, "getMemoryTotalSize", "()I"},
        {"QVFirebaseCanLogin", each(QVFirebaseCanLogin), kFirebase, "canLogin", "()Z"},
        {"QVFirebaseIsLogin", each(QVFirebaseIsLogin), kFirebase, "isLogin", "()Z"},
        {"QVFirebaseTestLog", each(QVFirebaseTestLog), kFirebase, "testLog", "(Ljava/lang/String;)V"},
        {"QVFirebaseLogin", each(QVFirebaseLogin), kFirebase, "googleLogin", "()V"},
        {"QVFirebaseLoginOut", each(QVFirebaseLoginOut), kFirebase, "loginOut", "()V"},
        {"QVFirebaseDeleteAccount", each(QVFirebaseDeleteAccount), kFirebase, "deleteAccount", "()V"},
        {"QVFirebaseGetCloudDataSnapshot", each(QVFirebaseGetCloudDataSnapshot), kFirebase, "getCloudDataSnapshot",
         "()V"},
        {"QVFirebaseGetCloudData", each(QVFirebaseGetCloudData), kFirebase, "getCloudData", "()V"},
        {"QVFirebaseSetCloudData", each(QVFirebaseSetCloudData), kFirebase, "SetCloudData",
         "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniInitializedAds", each(QVJniInitializedAds), kHelper, "initializeAds", "()V"},
        {"QVJniInitializedCustomAds", each(QVJniInitializedCustomAds), kHelper, "initializeCustomAds", "()V"},
        {"QVJniInitInterstitialAd", each(QVJniInitInterstitialAd), kHelper, "initInterstitalAd", "()V"},
        {"QVJniPrepareInterstitial", each(QVJniPrepareInterstitial), kHelper, "prepareInterstitialAd", "()V"},
        {"QVJniPrepareLevelBeignInterstitial", each(QVJniPrepareLevelBeignInterstitial), kHelper,
         "prepareLevelBeignInterstitial", "()V"},
        {"QVJniPrepareInterstitialCustomAd", each(QVJniPrepareInterstitialCustomAd), kHelper,
         "prepareInterstitialCustomAd", "(ILjava/lang/String;)V"},
        {"QVJniIsInterstitialAdAvailable", each(QVJniIsInterstitialAdAvailable), kHelper, "isInterstitialAdAvailable",
         "()Z"},
        {"QVJniShowInterstitialAd", each(QVJniShowInterstitialAd), kHelper, "showInterstitialAd", "()Z"},
        {"QVJniShowInterstitialLevelBeginAd", each(QVJniShowInterstitialLevelBeginAd), kHelper,
         "showInterstitialLevelBeginAd", "()Z"},
        {"QVJniIsInterstitialLevelBeginAdAvailable", each(QVJniIsInterstitialLevelBeginAdAvailable), kHelper,
         "isInterstitialLevelBeginAdAvailable", "()Z"},
        {"QVInterstitialAdErrorCode", each(QVInterstitialAdErrorCode), kHelper, "interstitialErrorCode", "()I"},
        {"QVJniShowBannerAd", each(QVJniShowBannerAd), kHelper, "showBannerAd", "()V"},
        {"QVJniShowBannerAdOnBottom", each(QVJniShowBannerAdOnBottom), kHelper, "showBannerAdOnBottom", "()V"},
        {"QVJniShowBannerAdPositionY", each(QVJniShowBannerAdPositionY), kHelper, "showBannerAd", "(F)V"},
        {"QVJniShowBannerAdPositionXY", each(QVJniShowBannerAdPositionXY), kHelper, "showBannerAd", "(FF)V"},
        {"QVJniShowBannerCustomAd", each(QVJniShowBannerCustomAd), kHelper, "showBannerCustomAd",
         "(ILjava/lang/String;Z)V"},
        {"QVJniDismissBannerAd", each(QVJniDismissBannerAd), kHelper, "dismissBannerAd", "()V"},
        {"QVJniIsDisplayingBannerAd", each(QVJniIsDisplayingBannerAd), kHelper, "isDisplayingBannerAd", "()Z"},
        {"QVJniPrepareVideos", each(QVJniPrepareVideos), kHelper, "prepareVideoAds", "()V"},
        {"QVJniPrepareVideosCustomAds", each(QVJniPrepareVideosCustomAds), kHelper, "prepareVideoCustomAd",
         "(ILjava/lang/String;)V"},
        {"QVJniIsVideoAdAvailable", each(QVJniIsVideoAdAvailable), kHelper, "isVideoAdAvailable", "()Z"},
        {"QVJniShowVideoAd", each(QVJniShowVideoAd), kHelper, "showVideoAd", "()Z"},
        {"QVVideoAdErrorCode", each(QVVideoAdErrorCode), kHelper, "videoErrorCode", "()I"},
        {"QVJniPrepareRewardedInterstitial", each(QVJniPrepareRewardedInterstitial), kHelper,
         "prepareRewardedInterstitial", "()V"},
        {"QVJniIsRewardedInterstitialAdAvalable", each(QVJniIsRewardedInterstitialAdAvalable), kHelper,
         "isRewardInterstitialAdAvailble", "()Z"},
        {"QVJniShowRewardedInterstitialAd", each(QVJniShowRewardedInterstitialAd), kHelper,
         "showRewardedInterstitialAd", "()Z"},
        {"QVJniShowInHouseAd", each(QVJniShowInHouseAd), kHelper, "showInHouseAd", "()V"},
        {"QVJniIsNetworkAvailable", each(QVJniIsNetworkAvailable), kHelper, "isNetworkAvailable", "()Z"},
        {"QVIsPrivacyOptionsRequired", each(QVIsPrivacyOptionsRequired), kHelper, "isPrivacyOptionsRequired", "()Z"},
        {"QVShowPrivacyOptionsForm", each(QVShowPrivacyOptionsForm), kHelper, "showPrivacyOptionsForm", "()V"},
        {"QVJniSetVideoAdsSoundEnable", each(QVJniSetVideoAdsSoundEnable), kHelper, "setVideoAdsSoundEnable", "(Z)V"},
        {"QVJniGetAppName", each(QVJniGetAppName), kHelper, "getAppName", "()Ljava/lang/String;"},
        {"QVJniGetAppVersion", each(QVJniGetAppVersion), kHelper, "getAppVersion", "()Ljava/lang/String;"},
        {"QVJniGetAppPackageName", each(QVJniGetAppPackageName), kHelper, "getAppPackageName", "()Ljava/lang/String;"},
        {"QVJniCheckUpdate", each(QVJniCheckUpdate), kHelper, "checkUpdate", "()V"},
        {"QVJniShowMoreGamesPage", each(QVJniShowMoreGamesPage), kHelper, "showMoreGamesPage", "()V"},
        {"QVJniShowRateAlert", each(QVJniShowRateAlert), kHelper, "showAlertRate",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniOpenRateUrl", each(QVJniOpenRateUrl), kHelper, "openRateUrl", "()V"},
        {"QVShowGoogleInAppReviews", each(QVShowGoogleInAppReviews), kHelper, "GoogleInAppReviews", "()V"},
        {"QVJniIsInitiativeInviteRateUs", each(QVJniIsInitiativeInviteRateUs), kHelper, "isInitiativeInviteRateUs",
         "()Z"},
        {"QVJniOpenSupportMail", each(QVJniOpenSupportMail), kHelper, "openSupportMail",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniShowAlert", each(QVJniShowAlert), kHelper, "showAlert",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"QVJniGameExit", each(QVJniGameExit), kHelper, "gameExit", "()V"},
        {"QVJniIsInstalledApp", each(QVJniIsInstalledApp), kHelper, "isInstalledApp", "(Ljava/lang/String;)Z"},
        {"QVJniOpenUrl", each(QVJniOpenUrl), kHelper, "openUrl", "(Ljava/lang/String;)V"},
        {"QVJniOpenAppStore", each(QVJniOpenAppStore), kHelper, "openAppStore", "(Ljava/lang/String;)V"},
        {"QVJniGetChannel", each(QVJniGetChannel), kHelper, "getChannel", "()I"},
        {"QVJniGetCountryType", each(QVJniGetCountryType), kHelper, "getCountryType", "()I"},
        {"QVJniGetCountryNum", each(QVJniGetCountryNum), kHelper, "getCountryNum", "()I"},
        {"QVJniIsIndiaCountry", each(QVJniIsIndiaCountry), kHelper, "isIndia", "()Z"},
        {"QVJniIsRussiaCountry", each(QVJniIsRussiaCountry), kHelper, "isRussia", "()Z"},
        {"QVJniIsTraditionalChineseLanguage", each(QVJniIsTraditionalChineseLanguage), kHelper,
         "isTraditionalChineseLanguage", "()Z"},
        {"QVJniIsGDPRCountry", each(QVJniIsGDPRCountry), kHelper, "isGDPRCountry", "()Z"},
        {"QVJniOpenGDPRTermsOfServicesURL", each(QVJniOpenGDPRTermsOfServicesURL), kHelper,
         "openGDPRTermsOfServicesUrl", "()V"},
        {"QVJniOpenGDPRPrivacyPolicyURL", each(QVJniOpenGDPRPrivacyPolicyURL), kHelper, "openGDPRPrivacyPolicyUrl",
         "()V"},
        {"QVJniSendGDPRResult", each(QVJniSendGDPRResult), kHelper, "sendGDPRResult", "(Z)V"},
        {"QVJniAndroidNotchHeight", each(QVJniAndroidNotchHeight), kHelper, "getAndroidPNotchHeight", "()I"},
        {"QVJniIsMotorola", each(QVJniIsMotorola), kHelper, "isMotorola", "()Z"},
        {"QVGetDeviceQualityIsLow", each(QVGetDeviceQualityIsLow), kHelper, "GetDeviceQualityIsLow", "()Z"},
        {"QVJniGetImageAlbumFolderPath", each(QVJniGetImageAlbumFolderPath), kHelper, "getImageAlbumFolderPath",
         "()Ljava/lang/String;"},
        {"QVJniShowWaitingScreen", each(QVJniShowWaitingScreen), kHelper, "showWaitingScreen", "(Ljava/lang/String;)V"},
        {"QVJniDismissWaitingScreen", each(QVJniDismissWaitingScreen), kHelper, "dismissWaitingScreen", "()V"},
        {"QVJniDidSaveImageToAlbum", each(QVJniDidSaveImageToAlbum), kHelper, "didSaveImageToAlbum",
         "(Ljava/lang/String;)V"},
        {"QVJniSaveImageToAlbumFailed", each(QVJniSaveImageToAlbumFailed), kHelper, "didSaveImageToAlbum",
         "(Ljava/lang/String;)V"},
        {"QVJniDeleteFile", each(QVJniDeleteFile), kHelper, "deleteFile", "(Ljava/lang/String;)V"},
        {"QVJniKeyedArchiverCopyFile", each(QVJniKeyedArchiverCopyFile), kHelper, "keyedArchiverCopyFile",
         "(Ljava/lang/String;Ljava/lang/String;)Z"},
        {"QVJniInitYouMiWall", each(QVJniInitYouMiWall), kHelper, "initYouMiWall", "()V"},
        {"QVJniShowYouMiWall", each(QVJniShowYouMiWall), kHelper, "showYouMiWall", "()V"},
        {"QVJniInitTapjoy", each(QVJniInitTapjoy), kHelper, "initTapjoy", "()V"},
        {"QVJniShowTapjoyPointWall", each(QVJniShowTapjoyPointWall), kHelper, "showTapjoyPointsWall", "()V"},
        {"QVJniShowTapjoyVideoAd", each(QVJniShowTapjoyVideoAd), kHelper, "showTapjoyVideoAd", "()V"},
        {"QVJniInitLiMei", each(QVJniInitLiMei), kHelper, "initLiMei", "()V"},
        {"QVJniShowLiMeiPointWall", each(QVJniShowLiMeiPointWall), kHelper, "showLiMeiPointWall", "()V"},
        {"QVJniInitWapsAd", each(QVJniInitWapsAd), kHelper, "initWapsAd", "()V"},
        {"QVJniShowWapsWall", each(QVJniShowWapsWall), kHelper, "showWapsWall", "()V"},
        {"QVJniCancelAllLocalNotifications", each(QVJniCancelAllLocalNotifications), kHelper,
         "cancelAllLocalNotifications", "()V"},
        {"QVJniScheduleLocalNotification", each(QVJniScheduleLocalNotification), kHelper, "scheduleLocalNotification",
         "(DLjava/lang/String;)V"},
        {"QVAppsFlyerTrackPayEvents", each(QVAppsFlyerTrackPayEvents), kHelper, "trackPayEvnts",
         "(Ljava/lang/String;)V"},
        {"QVAppsFlyerTrackPayEvent", each(QVAppsFlyerTrackPayEvent), kHelper, "trackPayEvnts",
         "(Ljava/lang/String;F)V"},
        {"QVJniUmengReportEvent", each(QVJniUmengReportEvent), kHelper, "umengReportEvent", "(Ljava/lang/String;)V"},
        {"QVShareKitInit", each(QVShareKitInit), kShareKit, "initShareKit", "()V"},
        {"QVJniShareKitGetShareImageFilePath", each(QVJniShareKitGetShareImageFilePath), kShareKit,
         "getShareImageFilePath", "()Ljava/lang/String;"},
        {"QVShareKitSharePlatform", each(QVShareKitSharePlatform), kShareKit, "shareContent",
         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    };

    for (const ExpectedCall& call : expected) {
        side->calls.clear();
        call.call();
        // A function that first asks for a text of its own makes its own call last.
        ASSERT_FALSE(side->calls.empty()) << call.function << " called nothing";
        const JavaCall& made = side->calls.back();
        EXPECT_EQ(made.className, call.className) << call.function;
        EXPECT_EQ(made.method, call.method) << call.function;
        EXPECT_EQ(made.signature, call.signature) << call.function;
    }
}

TEST_F(JavaCallsTest, SomeAdFunctionsNeedNoJavaAtAll)
{
    QVJniInitBannerAd();
    QVJniInitVideoAds();
    QVJniShowInterstitialAdAfterLoad(true);
    EXPECT_FALSE(QVVideoAdBackPressed());
    EXPECT_TRUE(side->calls.empty());
}

}  // namespace
