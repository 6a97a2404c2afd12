#pragma once

// What the Java side calls, one operation a Java method and named for it. The exported JNI entries only convert
// their arguments and run these; `drive` runs them through the table, in the Java side's place.

#include "engine/Base.h"
#include "engine/java/Java.h"

#include <functional>
#include <span>

namespace javaEntries {

/// The build's accounts with the networks, by the getter's name: "getDefaultAdmobAppID". Empty for another name.
std::string setting(std::string_view getter);
bool getAppsFlyerEnable();
bool isChartboostEnable();

int getCurrentLanguage();
/// Any thread may ask this one. An empty table is the default table.
std::string getLocalizedString(const std::string& key, const std::string& table);

// Banners and interstitials. The error codes are not read: the next network of the waterfall is tried.
void setBannerAdHeightInternal(float y, float height);
void postWillShowBannerAdNotification();
void postWillDismissBannerAdNotification();
void onBannerAdLoadFail(int code);
void onBannerCustomAdLoadSuccess();
int getInterstitialPriority();
void onInterstitialAdLoadFail(int code);
void onInterstitialAdDidClose(int code);

// Rewarded ads, by a `QVVideoAdsPlatform`.
bool isVideoAdsSoundEnable();
void onVideoAdLoadFail(int code);
void videoAdsCompleted(int platform);
void videoAdsDidShow(int platform);
void videoAdsDidDismiss(int platform);
void videoAdsDidCache(int platform);
void rewardInterstitialAdsCompleted();
void rewardInterstitialAdsDidShow();
void rewardInterstitialAdsDidDismiss();
void rewardInterstitialAdsDidCache();

// Ad revenue and floor prices, kept in the profile, which is not saved here.
void TaichiUserRevenue(double revenue);
double getAdPriceInter();
void setAdPriceInter(double price);
double getAdPriceInterNative();
void setAdPriceInterNative(double price);
double getAdPriceRV();
void setAdPriceRV(double price);
double getAdPriceRVNative();
void setAdPriceRVNative(double price);
void checkResetAdPrice(int days);

// The rating prompt.
void didPressRateLaterButton();
void didPressRateButton();

// Remote configuration and the cloud.
void firebaseRemoteConfig();
void getSaveProgressState(int state, const std::string& first, const std::string& second, const std::string& third,
                          const std::string& fourth);

// Answers to requests that wait for one, and points of offer walls, which pay nothing.
void didSaveImageToAlbum();
void didShowTapjoyPointWall();
void didShowTapjoyVideoAd();
void didShowLiMeiPointWall();
void didGetYouMiWallPoints();
void didGetTapjoyPoints();
void didGetLiMeiPoints();
void didGetWapsWallPoints();

// The share kit's class.
std::string getWechatAppID();
void didShowShareUI();
void didShare(int platform);
void didShareFailed(int platform, const std::string& message);

}  // namespace javaEntries

/// An exported entry, as the Java side sees it.
struct JavaEntry {
    /// With slashes: "com/quorvanti/Redudavuv/QVJniHelper".
    const char* className;
    const char* method;
    /// As JNI writes it: "(D)V".
    std::string signature;
    /// Takes the arguments in the kinds of the signature, and gives the result: nothing for void. Throws
    /// `std::runtime_error` for arguments of another number or kind.
    std::function<JavaValue(const std::vector<JavaValue>& arguments)> run;

    /// A letter for each parameter, as in `JavaCall::resultKind`: "ILLLL" for an int and four Strings.
    std::string parameterKinds() const;
};

/// Every entry of both classes, in the order of the header above.
std::span<const JavaEntry> javaEntryTable();
/// Null when there is none by that name.
const JavaEntry* findJavaEntry(std::string_view method);
