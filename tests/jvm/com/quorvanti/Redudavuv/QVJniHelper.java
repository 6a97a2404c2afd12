package com.quorvanti.Redudavuv;

import static check.Recorder.*;

public class QVJniHelper {
    static void initializeAds() { record(); }
    static void initializeCustomAds() { record(); }
    static void initInterstitalAd() { record(); }
    static void prepareInterstitialAd() { record(); }
    static void prepareLevelBeignInterstitial() { record(); }
    static void prepareInterstitialCustomAd(int a, String b) { record(a, b); }
    static boolean isInterstitialAdAvailable() { return yes(); }
    static boolean showInterstitialAd() { return yes(); }
    static boolean showInterstitialLevelBeginAd() { return yes(); }
    static boolean isInterstitialLevelBeginAdAvailable() { return yes(); }
    static int interstitialErrorCode() { return number(); }
    static void showBannerAd() { record(); }
    static void showBannerAdOnBottom() { record(); }
    static void showBannerAd(float a) { record(a); }
    static void showBannerAd(float a, float b) { record(a, b); }
    static void showBannerCustomAd(int a, String b, boolean c) { record(a, b, c); }
    static void dismissBannerAd() { record(); }
    static boolean isDisplayingBannerAd() { return yes(); }
    static void prepareVideoAds() { record(); }
    static void prepareVideoCustomAd(int a, String b) { record(a, b); }
    static boolean isVideoAdAvailable() { return yes(); }
    static boolean showVideoAd() { return yes(); }
    static int videoErrorCode() { return number(); }
    static void prepareRewardedInterstitial() { record(); }
    static boolean isRewardInterstitialAdAvailble() { return yes(); }
    static boolean showRewardedInterstitialAd() { return yes(); }
    static void showInHouseAd() { record(); }
    static boolean isNetworkAvailable() { return yes(); }
    static boolean isPrivacyOptionsRequired() { return yes(); }
    static void showPrivacyOptionsForm() { record(); }
    static void setVideoAdsSoundEnable(boolean a) { record(a); }
    static String getAppName() { return text(); }
    static String getAppVersion() { return text(); }
    static String getAppPackageName() { return text(); }
    static void checkUpdate() { record(); }
    static void showMoreGamesPage() { record(); }
    static void showAlertRate(String a, String b, String c) { record(a, b, c); }
    static void openRateUrl() { record(); }
    static void GoogleInAppReviews() { record(); }
    static boolean isInitiativeInviteRateUs() { return yes(); }
    static void openSupportMail(String a, String b, String c, String d) { record(a, b, c, d); }
    static void showAlert(String a, String b, String c) { record(a, b, c); }
    static void gameExit() { record(); }
    static boolean isInstalledApp(String a) { return yes(a); }
    static void openUrl(String a) { record(a); }
    static void openAppStore(String a) { record(a); }
    static int getChannel() { return number(); }
    static int getCountryType() { return number(); }
    static int getCountryNum() { return number(); }
    static boolean isIndia() { return yes(); }
    static boolean isRussia() { return yes(); }
    static boolean isTraditionalChineseLanguage() { return yes(); }
    static boolean isGDPRCountry() { return yes(); }
    static void openGDPRTermsOfServicesUrl() { record(); }
    static void openGDPRPrivacyPolicyUrl() { record(); }
    static void sendGDPRResult(boolean a) { record(a); }
    static int getAndroidPNotchHeight() { return number(); }
    static boolean isMotorola() { return yes(); }
    static boolean GetDeviceQualityIsLow() { return yes(); }
    static String getImageAlbumFolderPath() { return text(); }
    static void showWaitingScreen(String a) { record(a); }
    static void dismissWaitingScreen() { record(); }
    static void didSaveImageToAlbum(String a) { record(a); }
    static void deleteFile(String a) { record(a); }
    static boolean keyedArchiverCopyFile(String a, String b) { return yes(a, b); }
    static void initYouMiWall() { record(); }
    static void showYouMiWall() { record(); }
    static void initTapjoy() { record(); }
    static void showTapjoyPointsWall() { record(); }
    static void showTapjoyVideoAd() { record(); }
    static void initLiMei() { record(); }
    static void showLiMeiPointWall() { record(); }
    static void initWapsAd() { record(); }
    static void showWapsWall() { record(); }
    static void cancelAllLocalNotifications() { record(); }
    static void scheduleLocalNotification(double a, String b) { record(a, b); }
    static void trackPayEvnts(String a) { record(a); }
    static void trackPayEvnts(String a, float b) { record(a, b); }
    static void umengReportEvent(String a) { record(a); }

    public static native String getDefaultAdmobAppID();
    public static native String getDefaultAdmobBannerID();
    public static native String getDefaultAdmobInterstitialID();
    public static native String getAdmobLevelBeginInterstitialID();
    public static native String getDefaultAdmobVideoID();
    public static native String getDefaulVideoBackupsID();
    public static native String getHMSAdsBannerID();
    public static native String getHMSAdsRewardID();
    public static native String getHMSAdsInterstitialID();
    public static native String getHMSAdmobLevelBeginInterstitialID();
    public static native String getAdmobRewardInterstitialID();
    public static native String getAdmobDefaultNativeIntID();
    public static native String getAdmobDefaultVideoNativeID();
    public static native String getFacebookAdInterstitialID();
    public static native String getFacebookAdVideoID();
    public static native String getAppLovinDefaultBannerID();
    public static native String getAppLovinDefaultInterstitialID();
    public static native String getAppLovinDefaultVideoID();
    public static native String getAmazonAppID();
    public static native String getAmazonDefaultBannerID();
    public static native String getAmazonDefaultInterstitialID();
    public static native String getAmazonDefaultVideoID();
    public static native String getAppsFlyerDEVKEY();
    public static native String getYouMiAppID();
    public static native String getYouMiAppSecret();
    public static native String getTapjoyAppID();
    public static native String getTapjoyAppSecret();
    public static native String getLiMeiWallUnitID();
    public static native String getWapsAppID();
    public static native String getChartboostAppID();
    public static native String getChartboostAppSecret();
    public static native String getUnityAppID();
    public static native boolean getAppsFlyerEnable();
    public static native boolean isChartboostEnable();
    public static native int getCurrentLanguage();
    public static native String getLocalizedString(String key, String table);
    public static native void setBannerAdHeightInternal(float y, float height);
    public static native void postWillShowBannerAdNotification();
    public static native void postWillDismissBannerAdNotification();
    public static native void onBannerAdLoadFail(int code);
    public static native void onBannerCustomAdLoadSuccess();
    public static native int getInterstitialPriority();
    public static native void onInterstitialAdLoadFail(int code);
    public static native void onInterstitialAdDidClose(int code);
    public static native boolean isVideoAdsSoundEnable();
    public static native void onVideoAdLoadFail(int code);
    public static native void videoAdsCompleted(int platform);
    public static native void videoAdsDidShow(int platform);
    public static native void videoAdsDidDismiss(int platform);
    public static native void videoAdsDidCache(int platform);
    public static native void rewardInterstitialAdsCompleted();
    public static native void rewardInterstitialAdsDidShow();
    public static native void rewardInterstitialAdsDidDismiss();
    public static native void rewardInterstitialAdsDidCache();
    public static native void TaichiUserRevenue(double revenue);
    public static native double getAdPriceInter();
    public static native void setAdPriceInter(double price);
    public static native double getAdPriceInterNative();
    public static native void setAdPriceInterNative(double price);
    public static native double getAdPriceRV();
    public static native void setAdPriceRV(double price);
    public static native double getAdPriceRVNative();
    public static native void setAdPriceRVNative(double price);
    public static native void checkResetAdPrice(int days);
    public static native void didPressRateLaterButton();
    public static native void didPressRateButton();
    public static native void firebaseRemoteConfig();
    public static native void getSaveProgressState(int state, String first, String second, String third, String fourth);
    public static native void didSaveImageToAlbum();
    public static native void didShowTapjoyPointWall();
    public static native void didShowTapjoyVideoAd();
    public static native void didShowLiMeiPointWall();
    public static native void didGetYouMiWallPoints();
    public static native void didGetTapjoyPoints();
    public static native void didGetLiMeiPoints();
    public static native void didGetWapsWallPoints();
}
