/*
 * Runs the bridge functions of a table one after the other and checks which Java call each of them
 * ends in. A recorder stands in for the Java side while a test runs: the fixture puts it in place
 * before the test and takes it out afterwards. Templates build the arguments from a function's own
 * parameter types, so a row needs only the function and the class, method and signature expected
 * of it. The values that travel as arguments are not compared, nor is what a function returns.
 */
#include "support/EngineTest.h"

#include "platform/bridge/AdCalls.h"
#include "platform/bridge/AppCalls.h"
#include "platform/bridge/FirebaseCalls.h"
#include "platform/bridge/ShareCalls.h"

#include "engine/java/Java.h"

// Every call into Java names the class, method and signature that the Java side declares. A slip in any of them
// is silent on a phone: the look-up fails and the call quietly gives its default.

namespace {

// These are the slash-separated names that JNI look-ups take. The share kit class lies in another
// package than the other two, so the three do not share one prefix.
constexpr char kHelper[] = "com/quorvanti/Redudavuv/QVJniHelper";
constexpr char kFirebase[] = "com/quorvanti/Redudavuv/QVFirebaseHelper";
constexpr char kShareKit[] = "com/quorvanti/CoralTwistSpark/QVJniShareKitHelper";

/// Notes every call and answers none of them.
class RecordingSide : public JavaSide {
public:
    // The reply is a default JavaValue whatever return type the signature names. A bridge function
    // that returns a flag, a number or a text therefore has to get by without one, or the test
    // would stop at its row.
    JavaValue callStatic(const JavaCall& call) override
    {
        // A copy is kept, so the test can still read the call after the bridge function has
        // returned.
        calls.push_back(call);
        return {};
    }

    // Calls stand in the order they were made, which is what lets the test take the last one.
    // Nothing here empties the list; the test does so between rows.
    std::vector<JavaCall> calls;
};

// Makes one argument of type T: null for a pointer, the number 2 for an arithmetic type (true for
// a bool, 2.0 for a float), and the text for the rest. A function that takes a pointer is thus
// called with null and still has to reach its Java call.
template <class T>
T sample()
{
    // The choice must be made with if constexpr: a plain if would compile all three returns for
    // each T, and a text does not convert to an int. A type that is neither a pointer nor
    // arithmetic has to be constructible from a string literal, so an enum parameter does not
    // compile until it gets a case of its own.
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
    // The types are deduced from the function pointer, so a row follows a changed C++ parameter
    // list without an edit. A function of a text class and an int is called with "text" and 2. An
    // overloaded name cannot be passed, since deduction needs a single function. The result is
    // dropped.
    return [function] { function(sample<Args>()...); };
}

/// The function's name, for the failure message, and a call of it.
#define CALLING(function) #function, each(function)

// One row of the table. The first two members are filled by the one macro CALLING, which expands
// to a name and a call, so they must stay first and in this order.
struct ExpectedCall {
    // Serves only to name the culprit when a check fails, as the rows share one loop.
    const char* function;
    // Takes no arguments, because they are already bound inside; that gives functions of different
    // parameter lists one common type.
    std::function<void()> call;
    const char* className;
    const char* method;
    // A JNI descriptor, with the parameters in brackets and the return type behind them.
    // "(ILjava/lang/String;Z)V" takes an int, a text and a boolean and returns nothing. A class
    // name needs its closing semicolon, also before the bracket.
    const char* signature;
};

class JavaCallsTest : public EngineTest {
protected:
    // Members with an initializer are built before this body runs, so the recorder already exists
    // when it is handed over.
    JavaCallsTest() { setJavaSide(side); }
    // The Java side is shared by the whole process, so it is reset here lest a later test still
    // reach this recorder. The body runs before the base class is torn down, so the recorder is
    // out of the way by then.
    ~JavaCallsTest() override { setJavaSide(nullptr); }

    // Kept by its concrete type, since the test needs the recorded calls, which the JavaSide
    // interface does not offer.
    std::shared_ptr<RecordingSide> side = std::make_shared<RecordingSide>();
};

TEST_F(JavaCallsTest, EachFunctionCallsItsOwnMethodByItsExactSignature)
{
    // Some rows share a method name and differ in the signature alone: showBannerAd appears with
    // "()V", "(F)V" and "(FF)V", and events with one, two and four texts. The signature must
    // therefore be compared along with the name. Names are matched letter for letter, so
    // initInterstitalAd or the capital in SetCloudData is part of the expected value and may
    // change only together with the Java side. QVJniDidSaveImageToAlbum and
    // QVJniSaveImageToAlbumFailed expect the same call, so this table cannot tell those two apart.
    const ExpectedCall expected[] = {
        {CALLING(QVJniFirebaseHelperRemoteConfigForKey), kFirebase, "getBooleanFirebaseRemoteConfig",
         "(Ljava/lang/String;)Z"},
        {CALLING(QVJniFirebaseHelperRemoteConfigForKey_Int), kFirebase, "getIntFirebaseRemoteConfig",
         "(Ljava/lang/String;)I"},
        {CALLING(QVJniFirebaseHelperRemoteConfigFloatForKey), kFirebase, "getFloatFirebaseRemoteConfig",
         "(Ljava/lang/String;)F"},
        {CALLING(QVFirebaseEvents), kFirebase, "events", "(Ljava/lang/String;)V"},
        {CALLING(QVFirebaseEvents2), kFirebase, "events", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVFirebaseEvents4), kFirebase, "events",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniFirebasePostScore), kFirebase, "firebasePostScore", "(II)V"},
        {CALLING(QVFirebasePost_score), kFirebase, "firebasePostScore",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniFirebasePurchasedLevel), kFirebase, "firebasePurchasedLevel", "(I)V"},
        {CALLING(QVJniFirebaseMultipleEvents), kFirebase, "multipleEvents", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniFirebaseEarnVirtualCurrency), kFirebase, "earnVirtualCurrency", "(Ljava/lang/String;I)V"},
        {CALLING(QVFirebaseSpendVirtualCurrency), kFirebase, "spendVirtualCurrency", "(Ljava/lang/String;I)V"},
        {CALLING(QVFirebaseLevelStart), kFirebase, "levelStart", "(Ljava/lang/String;)V"},
        {CALLING(QVFirebaseLevelEnd), kFirebase, "levelEnd", "(Ljava/lang/String;I)V"},
        {CALLING(QVFirebaseSelectContent), kFirebase, "selectContent", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVFirebaseTutorial_begin), kFirebase, "firebaseTutorial_begin", "()V"},
        {CALLING(QVFirebaseTutorial_complete), kFirebase, "firebaseTutorial_complete", "()V"},
        {CALLING(QVFirebasePostUserTotalRevenue), kFirebase, "postUserTotalRevenue", "(Ljava/lang/String;F)V"},
        {CALLING(QVFirebaseGetMemoryTotalSize), kFirebase, "getMemoryTotalSize", "()I"},
        {CALLING(QVFirebaseCanLogin), kFirebase, "canLogin", "()Z"},
        {CALLING(QVFirebaseIsLogin), kFirebase, "isLogin", "()Z"},
        {CALLING(QVFirebaseTestLog), kFirebase, "testLog", "(Ljava/lang/String;)V"},
        {CALLING(QVFirebaseLogin), kFirebase, "googleLogin", "()V"},
        {CALLING(QVFirebaseLoginOut), kFirebase, "loginOut", "()V"},
        {CALLING(QVFirebaseDeleteAccount), kFirebase, "deleteAccount", "()V"},
        {CALLING(QVFirebaseGetCloudDataSnapshot), kFirebase, "getCloudDataSnapshot", "()V"},
        {CALLING(QVFirebaseGetCloudData), kFirebase, "getCloudData", "()V"},
        {CALLING(QVFirebaseSetCloudData), kFirebase, "SetCloudData",
         "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniInitializedAds), kHelper, "initializeAds", "()V"},
        {CALLING(QVJniInitializedCustomAds), kHelper, "initializeCustomAds", "()V"},
        {CALLING(QVJniInitInterstitialAd), kHelper, "initInterstitalAd", "()V"},
        {CALLING(QVJniPrepareInterstitial), kHelper, "prepareInterstitialAd", "()V"},
        {CALLING(QVJniPrepareLevelBeignInterstitial), kHelper, "prepareLevelBeignInterstitial", "()V"},
        {CALLING(QVJniPrepareInterstitialCustomAd), kHelper, "prepareInterstitialCustomAd", "(ILjava/lang/String;)V"},
        {CALLING(QVJniIsInterstitialAdAvailable), kHelper, "isInterstitialAdAvailable", "()Z"},
        {CALLING(QVJniShowInterstitialAd), kHelper, "showInterstitialAd", "()Z"},
        {CALLING(QVJniShowInterstitialLevelBeginAd), kHelper, "showInterstitialLevelBeginAd", "()Z"},
        {CALLING(QVJniIsInterstitialLevelBeginAdAvailable), kHelper, "isInterstitialLevelBeginAdAvailable", "()Z"},
        {CALLING(QVInterstitialAdErrorCode), kHelper, "interstitialErrorCode", "()I"},
        {CALLING(QVJniShowBannerAd), kHelper, "showBannerAd", "()V"},
        {CALLING(QVJniShowBannerAdOnBottom), kHelper, "showBannerAdOnBottom", "()V"},
        {CALLING(QVJniShowBannerAdPositionY), kHelper, "showBannerAd", "(F)V"},
        {CALLING(QVJniShowBannerAdPositionXY), kHelper, "showBannerAd", "(FF)V"},
        {CALLING(QVJniShowBannerCustomAd), kHelper, "showBannerCustomAd", "(ILjava/lang/String;Z)V"},
        {CALLING(QVJniDismissBannerAd), kHelper, "dismissBannerAd", "()V"},
        {CALLING(QVJniIsDisplayingBannerAd), kHelper, "isDisplayingBannerAd", "()Z"},
        {CALLING(QVJniPrepareVideos), kHelper, "prepareVideoAds", "()V"},
        {CALLING(QVJniPrepareVideosCustomAds), kHelper, "prepareVideoCustomAd", "(ILjava/lang/String;)V"},
        {CALLING(QVJniIsVideoAdAvailable), kHelper, "isVideoAdAvailable", "()Z"},
        {CALLING(QVJniShowVideoAd), kHelper, "showVideoAd", "()Z"},
        {CALLING(QVVideoAdErrorCode), kHelper, "videoErrorCode", "()I"},
        {CALLING(QVJniPrepareRewardedInterstitial), kHelper, "prepareRewardedInterstitial", "()V"},
        {CALLING(QVJniIsRewardedInterstitialAdAvalable), kHelper, "isRewardInterstitialAdAvailble", "()Z"},
        {CALLING(QVJniShowRewardedInterstitialAd), kHelper, "showRewardedInterstitialAd", "()Z"},
        {CALLING(QVJniShowInHouseAd), kHelper, "showInHouseAd", "()V"},
        {CALLING(QVJniIsNetworkAvailable), kHelper, "isNetworkAvailable", "()Z"},
        {CALLING(QVIsPrivacyOptionsRequired), kHelper, "isPrivacyOptionsRequired", "()Z"},
        {CALLING(QVShowPrivacyOptionsForm), kHelper, "showPrivacyOptionsForm", "()V"},
        {CALLING(QVJniSetVideoAdsSoundEnable), kHelper, "setVideoAdsSoundEnable", "(Z)V"},
        {CALLING(QVJniGetAppName), kHelper, "getAppName", "()Ljava/lang/String;"},
        {CALLING(QVJniGetAppVersion), kHelper, "getAppVersion", "()Ljava/lang/String;"},
        {CALLING(QVJniGetAppPackageName), kHelper, "getAppPackageName", "()Ljava/lang/String;"},
        {CALLING(QVJniCheckUpdate), kHelper, "checkUpdate", "()V"},
        {CALLING(QVJniShowMoreGamesPage), kHelper, "showMoreGamesPage", "()V"},
        {CALLING(QVJniShowRateAlert), kHelper, "showAlertRate",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniOpenRateUrl), kHelper, "openRateUrl", "()V"},
        {CALLING(QVShowGoogleInAppReviews), kHelper, "GoogleInAppReviews", "()V"},
        {CALLING(QVJniIsInitiativeInviteRateUs), kHelper, "isInitiativeInviteRateUs", "()Z"},
        {CALLING(QVJniOpenSupportMail), kHelper, "openSupportMail",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniShowAlert), kHelper, "showAlert", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {CALLING(QVJniGameExit), kHelper, "gameExit", "()V"},
        {CALLING(QVJniIsInstalledApp), kHelper, "isInstalledApp", "(Ljava/lang/String;)Z"},
        {CALLING(QVJniOpenUrl), kHelper, "openUrl", "(Ljava/lang/String;)V"},
        {CALLING(QVJniOpenAppStore), kHelper, "openAppStore", "(Ljava/lang/String;)V"},
        {CALLING(QVJniGetChannel), kHelper, "getChannel", "()I"},
        {CALLING(QVJniGetCountryType), kHelper, "getCountryType", "()I"},
        {CALLING(QVJniGetCountryNum), kHelper, "getCountryNum", "()I"},
        {CALLING(QVJniIsIndiaCountry), kHelper, "isIndia", "()Z"},
        {CALLING(QVJniIsRussiaCountry), kHelper, "isRussia", "()Z"},
        {CALLING(QVJniIsTraditionalChineseLanguage), kHelper, "isTraditionalChineseLanguage", "()Z"},
        {CALLING(QVJniIsGDPRCountry), kHelper, "isGDPRCountry", "()Z"},
        {CALLING(QVJniOpenGDPRTermsOfServicesURL), kHelper, "openGDPRTermsOfServicesUrl", "()V"},
        {CALLING(QVJniOpenGDPRPrivacyPolicyURL), kHelper, "openGDPRPrivacyPolicyUrl", "()V"},
        {CALLING(QVJniSendGDPRResult), kHelper, "sendGDPRResult", "(Z)V"},
        {CALLING(QVJniAndroidNotchHeight), kHelper, "getAndroidPNotchHeight", "()I"},
        {CALLING(QVJniIsMotorola), kHelper, "isMotorola", "()Z"},
        {CALLING(QVGetDeviceQualityIsLow), kHelper, "GetDeviceQualityIsLow", "()Z"},
        {CALLING(QVJniGetImageAlbumFolderPath), kHelper, "getImageAlbumFolderPath", "()Ljava/lang/String;"},
        {CALLING(QVJniShowWaitingScreen), kHelper, "showWaitingScreen", "(Ljava/lang/String;)V"},
        {CALLING(QVJniDismissWaitingScreen), kHelper, "dismissWaitingScreen", "()V"},
        {CALLING(QVJniDidSaveImageToAlbum), kHelper, "didSaveImageToAlbum", "(Ljava/lang/String;)V"},
        {CALLING(QVJniSaveImageToAlbumFailed), kHelper, "didSaveImageToAlbum", "(Ljava/lang/String;)V"},
        {CALLING(QVJniDeleteFile), kHelper, "deleteFile", "(Ljava/lang/String;)V"},
        {CALLING(QVJniKeyedArchiverCopyFile), kHelper, "keyedArchiverCopyFile",
         "(Ljava/lang/String;Ljava/lang/String;)Z"},
        {CALLING(QVJniInitYouMiWall), kHelper, "initYouMiWall", "()V"},
        {CALLING(QVJniShowYouMiWall), kHelper, "showYouMiWall", "()V"},
        {CALLING(QVJniInitTapjoy), kHelper, "initTapjoy", "()V"},
        {CALLING(QVJniShowTapjoyPointWall), kHelper, "showTapjoyPointsWall", "()V"},
        {CALLING(QVJniShowTapjoyVideoAd), kHelper, "showTapjoyVideoAd", "()V"},
        {CALLING(QVJniInitLiMei), kHelper, "initLiMei", "()V"},
        {CALLING(QVJniShowLiMeiPointWall), kHelper, "showLiMeiPointWall", "()V"},
        {CALLING(QVJniInitWapsAd), kHelper, "initWapsAd", "()V"},
        {CALLING(QVJniShowWapsWall), kHelper, "showWapsWall", "()V"},
        {CALLING(QVJniCancelAllLocalNotifications), kHelper, "cancelAllLocalNotifications", "()V"},
        {CALLING(QVJniScheduleLocalNotification), kHelper, "scheduleLocalNotification", "(DLjava/lang/String;)V"},
        {CALLING(QVAppsFlyerTrackPayEvents), kHelper, "trackPayEvnts", "(Ljava/lang/String;)V"},
        {CALLING(QVAppsFlyerTrackPayEvent), kHelper, "trackPayEvnts", "(Ljava/lang/String;F)V"},
        {CALLING(QVJniUmengReportEvent), kHelper, "umengReportEvent", "(Ljava/lang/String;)V"},
        {CALLING(QVShareKitInit), kShareKit, "initShareKit", "()V"},
        {CALLING(QVJniShareKitGetShareImageFilePath), kShareKit, "getShareImageFilePath", "()Ljava/lang/String;"},
        {CALLING(QVShareKitSharePlatform), kShareKit, "shareContent",
         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    };

    for (const ExpectedCall& call : expected) {
        // Without this, a function that calls nothing would be judged by the call of the row
        // before it, and the check for an empty list could no longer fail after the first recorded
        // call.
        side->calls.clear();
        // Runs the bridge function at once with its sample arguments; the calls it makes are
        // recorded before this returns.
        call.call();
        // A function that first asks for a text of its own makes its own call last.
        ASSERT_FALSE(side->calls.empty()) << call.function << " called nothing";
        // Taking the last element is allowed only because the list was just found not to be empty.
        // The reference holds until the list is cleared for the next row.
        const JavaCall& made = side->calls.back();
        // These three do not stop the loop, so one run shows all the wrong names, whereas a
        // function that calls nothing ends the test at its row.
        EXPECT_EQ(made.className, call.className) << call.function;
        EXPECT_EQ(made.method, call.method) << call.function;
        EXPECT_EQ(made.signature, call.signature) << call.function;
    }
}

TEST_F(JavaCallsTest, SomeAdFunctionsNeedNoJavaAtAll)
{
    // The results of the first three are not looked at; what counts is that they leave no trace in
    // the recorder.
    QVJniInitBannerAd();
    QVJniInitVideoAds();
    QVJniShowInterstitialAdAfterLoad(true);
    // The false has to come from the C++ side itself, as the check below shows that Java was not
    // asked.
    EXPECT_FALSE(QVVideoAdBackPressed());
    // One look after all four functions is enough, because the list only grows. It was not cleared
    // first, so this also demands that nothing has called Java since the fixture put the recorder
    // in.
    EXPECT_TRUE(side->calls.empty());
}

}  // namespace
