/*
 * Implements the operations that Java calls and lists them in a table, so that they can also be
 * found and run by name. Most operations hand their arguments to the ad, profile, Firebase or
 * share code; a few close a pending request, and the network accounts come from one list of names
 * and values. The table is built once, on first use, from that list and from the operations' own
 * C++ types, which supply the JNI signatures and the argument checks. A call through the table
 * goes from findJavaEntry to the entry's run, which checks the number and kinds of the arguments
 * before the operation starts.
 */
#include "platform/bridge/JavaEntries.h"

#include "BuildSettings.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "platform/ads/QVVideoAdCallback.h"
#include "platform/bridge/JavaClasses.h"
#include "platform/extras/QVShareKitHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLocalizedString.h"

namespace javaEntries {
namespace {

// Both members point to text they do not own, so they need text that lasts as long as the program,
// such as literals. The value must not be null, since setting() makes a std::string of it.
struct Setting {
    std::string_view getter;
    const char* value;
};

// The getter must be spelled exactly as in the SETTING line of JniEntries.cpp. A name that is only
// there compiles and gives Java an empty text; a name that is only here gets a table row but no
// export.
constexpr Setting kSettings[] = {
    {"getDefaultAdmobAppID", kAdmobAppID},
    {"getDefaultAdmobBannerID", kAdmobDefaultBannerID},
    {"getDefaultAdmobInterstitialID", kAdmobDefaultInterstitialID},
    {"getAdmobLevelBeginInterstitialID", kAdmobLevelBeginInterstitialID},
    {"getDefaultAdmobVideoID", kAdmobDefaultVideoID},
    {"getDefaulVideoBackupsID", kAdmobDefaulVideoBackupsID},
    {"getHMSAdsBannerID", kHMSAdsBannerID},
    {"getHMSAdsRewardID", kHMSAdsRewardID},
    {"getHMSAdsInterstitialID", kHMSAdsInterstitialID},
    {"getHMSAdmobLevelBeginInterstitialID", kHMSAdsLevelBeginInterstitialID},
    {"getAdmobRewardInterstitialID", kAdmobRewardInterstitialID},
    {"getAdmobDefaultNativeIntID", kAdmobDefaultNativeIntID},
    {"getAdmobDefaultVideoNativeID", kAdmobDefaultNativeIntRvID},
    {"getFacebookAdInterstitialID", kFacebookAdInterstitialID},
    {"getFacebookAdVideoID", kFacebookAdVideoID},
    {"getAppLovinDefaultBannerID", kAppLovinDefaultBannerID},
    {"getAppLovinDefaultInterstitialID", kAppLovinDefaultInterstitialID},
    {"getAppLovinDefaultVideoID", kAppLovinDefaultVideoID},
    {"getAmazonAppID", kAmazonAppID},
    {"getAmazonDefaultBannerID", kAmazonDefaultBannerID},
    {"getAmazonDefaultInterstitialID", kAmazonDefaultInterstitialID},
    {"getAmazonDefaultVideoID", kAmazonDefaultVideoID},
    {"getAppsFlyerDEVKEY", kAppsFlyerDEVKEY},
    {"getYouMiAppID", kYouMiAppID},
    {"getYouMiAppSecret", kYouMiAppSecret},
    {"getTapjoyAppID", kTapjoyAppID},
    {"getTapjoyAppSecret", kTapjoyAppSecret},
    {"getLiMeiWallUnitID", kLiMeiPointWallUnitId},
    {"getWapsAppID", kWapsAppID},
    {"getChartboostAppID", kChartboostAppID},
    {"getChartboostAppSecret", kChartboostAppSecret},
    {"getUnityAppID", kUnityAppID},
};

}  // namespace

std::string setting(std::string_view getter)
{
    // A linear search that compares the getter member of each row, ignoring the value; of two
    // equal names the first would win.
    const auto* found = std::ranges::find(kSettings, getter, &Setting::getter);
    return found != std::end(kSettings) ? found->value : "";
}

bool getAppsFlyerEnable()
{
    // A constant: no setting is read, so changing the answer takes a new build.
    return true;
}

bool isChartboostEnable()
{
    return true;
}

int getCurrentLanguage()
{
    return QVLanguageHelper::getCurrentLanguage();
}

std::string getLocalizedString(const std::string& key, const std::string& table)
{
    // The thread-safe lookup is needed because Java may ask from a thread other than the GL
    // thread.
    return QVLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(key, table);
}

void setBannerAdHeightInternal(float y, float height)
{
    QVAdController::setBannerAdHeightInternal(y, height);
}

void postWillShowBannerAdNotification()
{
    QVAdController::postWillShowBannerAdNotification();
}

void postWillDismissBannerAdNotification()
{
    QVAdController::postWillDismissBannerAdNotification();
}

void onBannerAdLoadFail(int code)
{
    QVAdController::onBannerAdLoadFail(code);
}

void onBannerCustomAdLoadSuccess()
{
    QVAdController::onBannerCustomAdLoadSuccess();
}

int getInterstitialPriority()
{
    return QVAdController::interstitialAdPriority();
}

void onInterstitialAdLoadFail(int code)
{
    QVAdController::onInterstitialAdLoadFail(code);
}

void onInterstitialAdDidClose(int code)
{
    QVAdController::onInterstitialAdDidClose(code);
}

bool isVideoAdsSoundEnable()
{
    // Video ads follow the player's switch for sound effects.
    return appSetting()->getIsEffectSoundOn();
}

void onVideoAdLoadFail(int code)
{
    QVAdController::onRewardVideoAdLoadFail(code);
}

void videoAdsCompleted(int platform)
{
    // Java's number has to be a value of QVVideoAdsPlatform already, since the cast converts it
    // without a check. The same holds for the three operations below.
    QVVideoAdCallback::videoAdsCompleted(static_cast<QVVideoAdsPlatform>(platform));
}

void videoAdsDidShow(int platform)
{
    QVVideoAdCallback::videoAdsDidShow(static_cast<QVVideoAdsPlatform>(platform));
}

void videoAdsDidDismiss(int platform)
{
    QVVideoAdCallback::videoAdsDidDismiss(static_cast<QVVideoAdsPlatform>(platform));
}

void videoAdsDidCache(int platform)
{
    QVVideoAdCallback::videoAdsDidCache(static_cast<QVVideoAdsPlatform>(platform));
}

void rewardInterstitialAdsCompleted()
{
    QVVideoAdCallback::rewardInterstitialAdsCompleted();
}

void rewardInterstitialAdsDidShow()
{
    QVVideoAdCallback::rewardInterstitialAdsDidShow();
}

void rewardInterstitialAdsDidDismiss()
{
    QVVideoAdCallback::rewardInterstitialAdsDidDismiss();
}

void rewardInterstitialAdsDidCache()
{
    QVVideoAdCallback::rewardInterstitialAdsDidCache();
}

void TaichiUserRevenue(double revenue)
{
    QVAdController::taichiUserRevenueCount(revenue);
}

double getAdPriceInter()
{
    // The four prices, for interstitial and RV with a native form of each, are separate values in
    // the game user: setting one here does not set another.
    return gameUser()->getAdPriceInter();
}

void setAdPriceInter(double price)
{
    gameUser()->setAdPriceInter(price);
}

double getAdPriceInterNative()
{
    return gameUser()->getAdPriceInterNative();
}

void setAdPriceInterNative(double price)
{
    gameUser()->setAdPriceInterNative(price);
}

double getAdPriceRV()
{
    return gameUser()->getAdPriceRV();
}

void setAdPriceRV(double price)
{
    gameUser()->setAdPriceRV(price);
}

double getAdPriceRVNative()
{
    return gameUser()->getAdPriceRVNative();
}

void setAdPriceRVNative(double price)
{
    gameUser()->setAdPriceRVNative(price);
}

void checkResetAdPrice(int days)
{
    gameUser()->checkResetAdPrice(days);
}

void didPressRateLaterButton()
{
    constexpr double kExtraPlays = 5;
    // Raises the threshold by 5 and then restarts the count, so both change together: a threshold
    // of 10 becomes 15, counted again from 0. The constant is a double, so the sum is made in
    // floating point and only then brought into an int.
    appInfo()->setShowRatePlayTimes(saturated<int>(appInfo()->getShowRatePlayTimes() + kExtraPlays));
    appInfo()->setPlayGameTimes(0);
}

void didPressRateButton()
{
    appInfo()->setDidRate(true);
}

void firebaseRemoteConfig()
{
    QVFirebaseHelper::firebaseRemoteConfig();
}

void getSaveProgressState(int state, const std::string& first, const std::string& second, const std::string& third,
                          const std::string& fourth)
{
    QVFirebaseHelper::getSaveProgressState(state, first, second, third, fourth);
}

void didSaveImageToAlbum()
{
    // Lets the next begin() on this request succeed. Until Java calls this, begin() keeps
    // returning false.
    pendingRequests().albumSave.end();
}

void didShowTapjoyPointWall()
{
    pendingRequests().tapjoyWall.end();
}

void didShowTapjoyVideoAd()
{
    pendingRequests().tapjoyVideo.end();
}

void didShowLiMeiPointWall()
{
    pendingRequests().liMeiWall.end();
}

// Empty on purpose of the interface: the table and the JNI exports name these four, so they have
// to exist even though no points are credited.
void didGetYouMiWallPoints() {}
void didGetTapjoyPoints() {}
void didGetLiMeiPoints() {}
void didGetWapsWallPoints() {}

std::string getWechatAppID()
{
    return kWechatAppID;
}

void didShowShareUI()
{
    // Closes the request that QVShareKitSharePlatform opened. It is the showing of the screen that
    // does so, not the end of the share, so didShare and didShareFailed leave the request alone.
    pendingRequests().share.end();
}

void didShare(int platform)
{
    QVShareKitCallback::didShare(platform);
}

void didShareFailed(int platform, const std::string& message)
{
    QVShareKitCallback::didShareFailed(platform, message);
}

}  // namespace javaEntries

namespace {

// Strips const and the reference, so that a parameter of type const std::string& is looked up as
// std::string, the type a JavaValue can hold.
template <class T>
using Plain = std::remove_cvref_t<T>;

// Gives a reference into the caller's vector, valid only while that vector lives. The index is not
// checked here: run compares the number of arguments first.
template <class T>
const T& argument(const std::vector<JavaValue>& arguments, std::size_t index, const char* method)
{
    // get_if gives null when the value holds another type, and it converts nothing: an int given
    // for a double parameter is refused.
    const T* value = std::get_if<T>(&arguments[index]);
    // The message counts from 1, so index 0 is reported as argument 1.
    if (!value)
        throw std::runtime_error(format("argument %zu of %s is not of its kind", index + 1, method));
    return *value;
}

/// A row whose signature and conversions follow from the operation's own type.
template <class Result, class... Parameters>
JavaEntry row(const JavaClass& javaClass, const char* method, Result (*operation)(Parameters...))
{
    // The fold appends one descriptor for each parameter, from left to right. For
    // setBannerAdHeightInternal, with two floats and no result, this gives "(FF)V"; without
    // parameters the brackets stay empty, as in "()V".
    std::string signature = "(";
    (signature.append(engine::javaDescriptorOf<Plain<Parameters>>()), ...);
    signature.append(")").append(engine::javaDescriptorOf<Result>());
    // Captures by value, because the function outlives this call inside the table. Of the name
    // only the pointer is copied, so it has to be a literal or last as long.
    const auto run = [method, operation](const std::vector<JavaValue>& arguments) -> JavaValue {
        // Must come before the arguments are read, since argument() indexes the vector without a
        // bounds check.
        if (arguments.size() != sizeof...(Parameters))
            throw std::runtime_error(format("%s takes %zu argument(s)", method, sizeof...(Parameters)));
        // A lambda called on the spot, only to obtain the indexes 0, 1 and so on as a pack beside
        // Parameters. For getLocalizedString, index 0 is paired with the key and index 1 with the
        // table.
        return [&]<std::size_t... index>(std::index_sequence<index...>)->JavaValue
        {
            // A void call cannot be turned into a JavaValue, so the comma operator runs it first
            // and then yields an empty value. The branch has to be if constexpr, because the other
            // one would not compile for void.
            if constexpr (std::is_void_v<Result>)
                return operation(argument<Plain<Parameters>>(arguments, index, method)...), JavaValue{};
            else
                return operation(argument<Plain<Parameters>>(arguments, index, method)...);
        }
        (std::index_sequence_for<Parameters...>{});
    };
    return {javaClass.getName(), method, signature, run};
}

// Settings cannot go through row(), because they all share one operation that needs the getter's
// name. Each row therefore remembers its name and presents itself as a method without parameters.
JavaEntry settingRow(std::string_view getter)
{
    // An owned copy for the closure and for its error message.
    const std::string name(getter);
    // data() is used as a C string, which is right only when the view covers a whole literal, as
    // those in kSettings do. A view of part of a text would run on past its end.
    return {kJniHelper.getName(), getter.data(), "()Ljava/lang/String;",
            [name](const std::vector<JavaValue>& arguments) -> JavaValue {
                // The same check as in row(), written out because this closure does not come from
                // there.
                if (!arguments.empty())
                    throw std::runtime_error(name + " takes 0 argument(s)");
                return javaEntries::setting(name);
            }};
}

// Builds the rows in order: the settings, then the QVJniHelper operations, then those of the share
// kit. A new operation needs a row here and an export in JniEntries.cpp, and the compiler does not
// compare the two lists.
std::vector<JavaEntry> makeTable()
{
    using namespace javaEntries;
// Takes the Java name and the function from one word, so the two cannot drift apart. The operation
// must not be overloaded, or its address would be ambiguous.
#define JNI_HELPER_ROW(method) row(kJniHelper, #method, &method)
    std::vector<JavaEntry> table;
    for (const Setting& setting : kSettings)
        table.push_back(settingRow(setting.getter));
    // The share kit's rows are written out because the macro is tied to kJniHelper.
    table.insert(table.end(), {
                                  JNI_HELPER_ROW(getAppsFlyerEnable),
                                  JNI_HELPER_ROW(isChartboostEnable),
                                  JNI_HELPER_ROW(getCurrentLanguage),
                                  JNI_HELPER_ROW(getLocalizedString),
                                  JNI_HELPER_ROW(setBannerAdHeightInternal),
                                  JNI_HELPER_ROW(postWillShowBannerAdNotification),
                                  JNI_HELPER_ROW(postWillDismissBannerAdNotification),
                                  JNI_HELPER_ROW(onBannerAdLoadFail),
                                  JNI_HELPER_ROW(onBannerCustomAdLoadSuccess),
                                  JNI_HELPER_ROW(getInterstitialPriority),
                                  JNI_HELPER_ROW(onInterstitialAdLoadFail),
                                  JNI_HELPER_ROW(onInterstitialAdDidClose),
                                  JNI_HELPER_ROW(isVideoAdsSoundEnable),
                                  JNI_HELPER_ROW(onVideoAdLoadFail),
                                  JNI_HELPER_ROW(videoAdsCompleted),
                                  JNI_HELPER_ROW(videoAdsDidShow),
                                  JNI_HELPER_ROW(videoAdsDidDismiss),
                                  JNI_HELPER_ROW(videoAdsDidCache),
                                  JNI_HELPER_ROW(rewardInterstitialAdsCompleted),
                                  JNI_HELPER_ROW(rewardInterstitialAdsDidShow),
                                  JNI_HELPER_ROW(rewardInterstitialAdsDidDismiss),
                                  JNI_HELPER_ROW(rewardInterstitialAdsDidCache),
                                  JNI_HELPER_ROW(TaichiUserRevenue),
                                  JNI_HELPER_ROW(getAdPriceInter),
                                  JNI_HELPER_ROW(setAdPriceInter),
                                  JNI_HELPER_ROW(getAdPriceInterNative),
                                  JNI_HELPER_ROW(setAdPriceInterNative),
                                  JNI_HELPER_ROW(getAdPriceRV),
                                  JNI_HELPER_ROW(setAdPriceRV),
                                  JNI_HELPER_ROW(getAdPriceRVNative),
                                  JNI_HELPER_ROW(setAdPriceRVNative),
                                  JNI_HELPER_ROW(checkResetAdPrice),
                                  JNI_HELPER_ROW(didPressRateLaterButton),
                                  JNI_HELPER_ROW(didPressRateButton),
                                  JNI_HELPER_ROW(firebaseRemoteConfig),
                                  JNI_HELPER_ROW(getSaveProgressState),
                                  JNI_HELPER_ROW(didSaveImageToAlbum),
                                  JNI_HELPER_ROW(didShowTapjoyPointWall),
                                  JNI_HELPER_ROW(didShowTapjoyVideoAd),
                                  JNI_HELPER_ROW(didShowLiMeiPointWall),
                                  JNI_HELPER_ROW(didGetYouMiWallPoints),
                                  JNI_HELPER_ROW(didGetTapjoyPoints),
                                  JNI_HELPER_ROW(didGetLiMeiPoints),
                                  JNI_HELPER_ROW(didGetWapsWallPoints),
                                  row(kShareKitHelper, "getWechatAppID", &getWechatAppID),
                                  row(kShareKitHelper, "didShowShareUI", &didShowShareUI),
                                  row(kShareKitHelper, "didShare", &didShare),
                                  row(kShareKitHelper, "didShareFailed", &didShareFailed),
                              });
#undef JNI_HELPER_ROW
    return table;
}

}  // namespace

std::string JavaEntry::parameterKinds() const
{
    std::string kinds;
    // Starts at 1 to skip the opening bracket and stops at the closing one, so the result type is
    // not read. For "(ILjava/lang/String;)V" it adds I, then L, jumps to the semicolon and ends at
    // the bracket, giving "IL". The signature must contain the closing bracket, as those built
    // above do.
    for (std::size_t at = 1; signature[at] != ')'; ++at) {
        kinds += signature[at];
        // The letters of a class name are not parameters. Landing on the semicolon is enough,
        // because the loop then steps past it.
        if (signature[at] == 'L')
            at = signature.find(';', at);
    }
    return kinds;
}

std::span<const JavaEntry> javaEntryTable()
{
    // Built on the first call; C++ lets only one thread do this while others wait. The vector is
    // not changed afterwards, so spans and entry pointers given out stay valid until the program
    // ends.
    static const std::vector<JavaEntry> table = makeTable();
    return table;
}

const JavaEntry* findJavaEntry(std::string_view method)
{
    const auto table = javaEntryTable();
    // Compares the method name only, not the class, so a name used in both Java classes would find
    // the earlier row.
    const auto found = std::ranges::find(table, method, &JavaEntry::method);
    return found != table.end() ? &*found : nullptr;
}
