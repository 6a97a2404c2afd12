/*
 * Passes requests about ads, consent and offer walls to Java through kJniHelper: `tell` for a
 * command, `ask` for a question, whose first argument is the answer when Java gives none. The
 * functions enforce no order, so a show request goes out whether or not an ad was prepared. The
 * requests for Tapjoy's wall and video and for LiMei's wall are the exception, held back by
 * pendingRequests() while an earlier one is open.
 */
#include "platform/bridge/AdCalls.h"

#include "engine/scene/Stage.h"
#include "platform/ads/AdTypes.h"
#include "platform/bridge/JavaClasses.h"

void QVJniInitializedAds()
{
    kJniHelper.tell("initializeAds");
}

void QVJniInitializedCustomAds()
{
    kJniHelper.tell("initializeCustomAds");
}

// Silence from Java counts as being offline.
bool QVJniIsNetworkAvailable()
{
    return kJniHelper.ask(false, "isNetworkAvailable");
}

bool QVIsPrivacyOptionsRequired()
{
    return kJniHelper.ask(false, "isPrivacyOptionsRequired");
}

void QVShowPrivacyOptionsForm()
{
    kJniHelper.tell("showPrivacyOptionsForm");
}

void QVJniShowInHouseAd()
{
    kJniHelper.tell("showInHouseAd");
}

void QVJniInitBannerAd() {}

void QVJniInitVideoAds() {}

void QVJniShowInterstitialAdAfterLoad(bool) {}

bool QVVideoAdBackPressed()
{
    return false;
}

void QVJniInitInterstitialAd()
{
    // The text names the Java method, so its spelling can change only together with the Java side.
    kJniHelper.tell("initInterstitalAd");
}

void QVJniPrepareInterstitial()
{
    kJniHelper.tell("prepareInterstitialAd");
}

void QVJniPrepareLevelBeignInterstitial()
{
    kJniHelper.tell("prepareLevelBeignInterstitial");
}

// The platform is the Java side's number for the network, and the unit must belong to that
// network.
void QVJniPrepareInterstitialCustomAd(int platform, std::string_view unit)
{
    kJniHelper.tell("prepareInterstitialCustomAd", platform, unit);
}

bool QVJniIsInterstitialAdAvailable()
{
    return kJniHelper.ask(false, "isInterstitialAdAvailable");
}

// Asks about the interstitial for the start of a level, which is prepared, queried and shown
// through calls of its own.
bool QVJniIsInterstitialLevelBeginAdAvailable()
{
    return kJniHelper.ask(false, "isInterstitialLevelBeginAdAvailable");
}

// False covers both a refusal and no answer; QVInterstitialAdErrorCode can then tell more.
bool QVJniShowInterstitialAd()
{
    return kJniHelper.ask(false, "showInterstitialAd");
}

bool QVJniShowInterstitialLevelBeginAd()
{
    return kJniHelper.ask(false, "showInterstitialLevelBeginAd");
}

int QVInterstitialAdErrorCode()
{
    // The default is an enumerator, so int is named as the type to ask for. It is -2, since 0
    // already means an internal error.
    return kJniHelper.ask<int>(kQVAdErrorNone, "interstitialErrorCode");
}

void QVJniShowBannerAd()
{
    kJniHelper.tell("showBannerAd");
}

void QVJniShowBannerAdOnBottom()
{
    kJniHelper.tell("showBannerAdOnBottom");
}

void QVJniShowBannerAdPositionY(float y)
{
    // Shares its Java name with the calls that pass no position or both coordinates; the arguments
    // tell them apart. Here y goes out unconverted.
    kJniHelper.tell("showBannerAd", y);
}

void QVJniShowBannerAdPositionXY(float x, float y)
{
    // Scales y and then adds the lower edge of the viewport: y = 50 at 2 pixels per point over an
    // edge of 10 gives 110.
    kJniHelper.tell("showBannerAd", x, y * stage().getPixelsPerPoint() + stage().getViewport().bottom());
}

void QVJniShowBannerCustomAd(int platform, std::string_view unit, bool mayReuseLast)
{
    kJniHelper.tell("showBannerCustomAd", platform, unit, mayReuseLast);
}

void QVJniDismissBannerAd()
{
    kJniHelper.tell("dismissBannerAd");
}

bool QVJniIsDisplayingBannerAd()
{
    return kJniHelper.ask(false, "isDisplayingBannerAd");
}

void QVJniPrepareVideos()
{
    kJniHelper.tell("prepareVideoAds");
}

void QVJniPrepareVideosCustomAds(int platform, std::string_view unit)
{
    kJniHelper.tell("prepareVideoCustomAd", platform, unit);
}

bool QVJniIsVideoAdAvailable()
{
    return kJniHelper.ask(false, "isVideoAdAvailable");
}

// False covers both a refusal and no answer, so a caller must not wait for video reports after it.
bool QVJniShowVideoAd()
{
    return kJniHelper.ask(false, "showVideoAd");
}

int QVVideoAdErrorCode()
{
    // As for interstitials, -2 stands for no error and for no answer.
    return kJniHelper.ask<int>(kQVAdErrorNone, "videoErrorCode");
}

void QVJniSetVideoAdsSoundEnable(bool enable)
{
    kJniHelper.tell("setVideoAdsSoundEnable", enable);
}

void QVJniPrepareRewardedInterstitial()
{
    kJniHelper.tell("prepareRewardedInterstitial");
}

bool QVJniIsRewardedInterstitialAdAvalable()
{
    // The Java name is spelled differently from this function's, and both must stay as their
    // callers know them.
    return kJniHelper.ask(false, "isRewardInterstitialAdAvailble");
}

bool QVJniShowRewardedInterstitialAd()
{
    return kJniHelper.ask(false, "showRewardedInterstitialAd");
}

void QVJniInitYouMiWall()
{
    kJniHelper.tell("initYouMiWall");
}

void QVJniShowYouMiWall()
{
    kJniHelper.tell("showYouMiWall");
}

void QVJniInitWapsAd()
{
    kJniHelper.tell("initWapsAd");
}

void QVJniShowWapsWall()
{
    kJniHelper.tell("showWapsWall");
}

void QVJniInitTapjoy()
{
    kJniHelper.tell("initTapjoy");
}

void QVJniInitLiMei()
{
    kJniHelper.tell("initLiMei");
}

void QVJniShowTapjoyPointWall()
{
    // begin() both tests and marks the request, so it must be called just once per attempt. The
    // wall and the video have separate marks and do not block each other.
    if (pendingRequests().tapjoyWall.begin())
        kJniHelper.tell("showTapjoyPointsWall");
}

void QVJniShowTapjoyVideoAd()
{
    if (pendingRequests().tapjoyVideo.begin())
        kJniHelper.tell("showTapjoyVideoAd");
}

void QVJniShowLiMeiPointWall()
{
    // Has its own mark too, so an open Tapjoy request does not hold it back.
    if (pendingRequests().liMeiWall.begin())
        kJniHelper.tell("showLiMeiPointWall");
}
