#pragma once

// Calls into Java. Ads, consent and offer walls.
// Where Java does not answer, a command does nothing and a question gives its default.

#include <string>
#include <string_view>

void QVJniInitializedAds();
void QVJniInitializedCustomAds();
bool QVJniIsNetworkAvailable();
bool QVIsPrivacyOptionsRequired();
void QVShowPrivacyOptionsForm();
void QVJniShowInHouseAd();

// Java loads banners and videos by itself, and shows an interstitial when it is asked to.
void QVJniInitBannerAd();
void QVJniInitVideoAds();
void QVJniShowInterstitialAdAfterLoad(bool show);
/// The back key never ends a video early.
bool QVVideoAdBackPressed();

void QVJniInitInterstitialAd();
void QVJniPrepareInterstitial();
void QVJniPrepareLevelBeignInterstitial();
void QVJniPrepareInterstitialCustomAd(int platform, std::string_view unit);
bool QVJniIsInterstitialAdAvailable();
bool QVJniIsInterstitialLevelBeginAdAvailable();
bool QVJniShowInterstitialAd();
bool QVJniShowInterstitialLevelBeginAd();
int QVInterstitialAdErrorCode();

void QVJniShowBannerAd();
void QVJniShowBannerAdOnBottom();
void QVJniShowBannerAdPositionY(float y);
/// Converts y from design points to the view's pixels.
void QVJniShowBannerAdPositionXY(float x, float y);
void QVJniShowBannerCustomAd(int platform, std::string_view unit, bool mayReuseLast);
void QVJniDismissBannerAd();
bool QVJniIsDisplayingBannerAd();

void QVJniPrepareVideos();
void QVJniPrepareVideosCustomAds(int platform, std::string_view unit);
bool QVJniIsVideoAdAvailable();
bool QVJniShowVideoAd();
int QVVideoAdErrorCode();
void QVJniSetVideoAdsSoundEnable(bool enable);

void QVJniPrepareRewardedInterstitial();
bool QVJniIsRewardedInterstitialAdAvalable();
bool QVJniShowRewardedInterstitialAd();

void QVJniInitYouMiWall();
void QVJniShowYouMiWall();
void QVJniInitWapsAd();
void QVJniShowWapsWall();
void QVJniInitTapjoy();
void QVJniInitLiMei();
// Each is ignored until Java has answered the one before.
void QVJniShowTapjoyPointWall();
void QVJniShowTapjoyVideoAd();
void QVJniShowLiMeiPointWall();
