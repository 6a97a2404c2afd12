/*
 * Decides whether and how an ad is requested, then passes the request through the bridge to the
 * Java side. Most requests split into two routes: usesWaterfall() picks either the game's own list
 * of ad units, held by QVAdControlHelper, or the mediated calls that need no unit. Showing an
 * interstitial runs through the win gate, the background flag and the analytics report, in that
 * order. Reports come back through the on... methods, where a failed load advances the list and
 * asks again. The state kept here is one shared AdState, and initializeAds() has to run before ads
 * are asked for.
 */
#include "platform/QVAdController.h"

#include "engine/scene/Stage.h"
#include "platform/QVFirebaseHelper.h"
#include "platform/ads/QVAdControlHelper.h"
#include "platform/bridge/AdCalls.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVResolutionHelper.h"

namespace quorvanti {
namespace {

// One instance, reached through shared<AdState>(). The banner height is stored in design points,
// already converted by setBannerAdHeightInternal().
struct AdState {
    bool adsInitialized = false;
    float bannerHeight = 0;
    kQVAdInterstitialPlatform interstitialPriority = kQVAdInterstitialAdmob;
};

struct ErrorReason {
    QVAdErrorCode code;
    const char* text;
};

// These texts are sent to analytics as event values, so rewording one splits its figures into two
// reasons. Codes that have no row are reported as "Others".
constexpr ErrorReason kErrorReasons[] = {
    {kQVAdErrorLoading, "Loading"},
    {kQVAdErrorInternal, "Internal_Error"},
    {kQVAdErrorInvalidRequest, "Invalid_Request"},
    {kQVAdErrorNetwork, "Network_Error"},
    {kQVAdErrorNoFill, "No_Fill"},
    {kQVAdErrorAppIdMissing, "App_ID_Missing"},
    {kQVAdErrorMediationNoFill, "Mediation_No_Fil"},
    {kQVAdErrorRequestIdMismatch, "Request_ID_Mismatch"},
    {kQVAdErrorInvalidAdString, "Invalid_AD_String"},
};

const char* reasonFor(QVAdErrorCode code)
{
    const auto* reason = std::ranges::find(kErrorReasons, code, &ErrorReason::code);
    return reason != std::end(kErrorReasons) ? reason->text : "Others";
}

QVAdControlHelper& helper()
{
    return *QVAdControlHelper::sharedAdControlHelper();
}

bool usesWaterfall()
{
    return helper().checkCustomAdAvailable();
}

// Reaching the threshold is enough: with a threshold of 5, the fifth win opens the gate. A
// threshold of 0 opens it for a player without a single win.
bool hasWonEnoughForAds()
{
    return gameUser()->getWinLevelNum() >= gameUser()->getShowInterstitialAdLevels();
}

bool isChannelWithBanners(QVFitResolutionType family)
{
    return QVGameCommon::getChannel() != 0 &&
           QVResolutionHelper::sharedResolutionHelper()->getFitResolutionType() == family;
}

/// An ad takes the app to the background, perhaps before `show` returns. The flag says that the player has not left.
bool showFullScreen(bool show())
{
    gameUser()->setIsBackForAd(true);
    const bool shown = show();
    // A refused show takes the flag back, so that the next return to the foreground is not put
    // down to an ad. After a successful show it stays set, because the ad can still be on screen
    // when this function returns.
    gameUser()->setIsBackForAd(shown);
    return shown;
}

// When nothing is loaded, this attempt is given up and a load is started instead, so the caller
// gets false and a later attempt can succeed.
bool showWaterfallInterstitial()
{
    if (QVJniIsInterstitialAdAvailable())
        return QVJniShowInterstitialAd();
    QVAdController::prepareInterstitialAd();
    return false;
}

// Sends its own events besides the ones from postAdErrorData(), so one successful show here logs
// both AdInterShowSucceed and AdInt_Success. A failure that leaves no error code logs nothing.
bool showMediatedInterstitial()
{
    const bool shown = QVJniShowInterstitialAd();
    if (shown)
        QVFirebaseHelper::firebaseEvents("AdInterShowSucceed");
    else if (QVInterstitialAdErrorCode() != kQVAdErrorNone)
        QVFirebaseHelper::firebaseEvents("AdInterShowFail", QVJniIsNetworkAvailable() ? "NoFill" : "NetworkError");
    return shown;
}

// The path shared by both kinds of interstitial. `showMediated` is used only off the waterfall; on
// it, both kinds show the same ad. The win gate comes first, so a player below the threshold
// causes neither a change of the background flag nor a failure event.
bool showInterstitial(bool showMediated())
{
    if (!hasWonEnoughForAds())
        return false;
    const bool shown = showFullScreen(usesWaterfall() ? showWaterfallInterstitial : showMediated);
    QVAdController::postAdErrorData(shown, false);
    return shown;
}

}  // namespace

void QVAdController::initializeAds()
{
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones leave at once.
    if (std::exchange(shared<AdState>()->adsInitialized, true))
        return;
    const auto country = static_cast<CountryType>(QVGameCommon::getCountryType());
    const bool isRussian = QVLanguageHelper::getDeviceLanguage() == kQVLanguageRussian;
    // A device set to Russian overrides the country found. The helper is given the country before
    // usesWaterfall() asks it for the route.
    helper().setUserCountryType(isRussian ? kCountryCustomAds : country);
    if (usesWaterfall())
        QVJniInitializedCustomAds();
    else
        QVJniInitializedAds();
}

void QVAdController::prepareInterstitialAd()
{
    // On the waterfall the helper names the unit to load. If it has none, nothing is requested.
    if (!usesWaterfall())
        QVJniPrepareInterstitial();
    else if (const QVAdConfig* unit = helper().interstitials().getAdConfig())
        QVJniPrepareInterstitialCustomAd(unit->getAdPlatform(), unit->getAdUnitID());
}

void QVAdController::prepareInterstitialLevelBeginAd()
{
    // The waterfall keeps no separate ad for the start of a level, so the ordinary interstitial is
    // loaded. The availability check below follows the same rule; the two must agree, or the check
    // would look at an ad that was never prepared.
    if (usesWaterfall())
        prepareInterstitialAd();
    else
        QVJniPrepareLevelBeignInterstitial();
}

bool QVAdController::isInterstitialAdAvailable()
{
    return QVJniIsInterstitialAdAvailable();
}

bool QVAdController::isInterstitialLevelBeginAdAvailable()
{
    return usesWaterfall() ? QVJniIsInterstitialAdAvailable() : QVJniIsInterstitialLevelBeginAdAvailable();
}

bool QVAdController::showInterstitialAd()
{
    return showInterstitial(showMediatedInterstitial);
}

bool QVAdController::showInterstitialLevelBeginAd()
{
    return showInterstitial(QVJniShowInterstitialLevelBeginAd);
}

QVAdErrorCode QVAdController::interstitialAdErrorCode()
{
    // The waterfall reports no code, so postAdErrorData() stays silent about interstitials that
    // fail there.
    return usesWaterfall() ? kQVAdErrorNone : static_cast<QVAdErrorCode>(QVInterstitialAdErrorCode());
}

kQVAdInterstitialPlatform QVAdController::interstitialAdPriority()
{
    return shared<AdState>()->interstitialPriority;
}

void QVAdController::setInterstitialAdPriority(kQVAdInterstitialPlatform priority)
{
    shared<AdState>()->interstitialPriority = priority;
}

void QVAdController::showBannerAd()
{
    showBannerAd(kAdAnimationNone);
}

void QVAdController::showBannerAd(AdAnimationType kind)
{
    if (!hasWonEnoughForAds())
        return;
    // Only the bottom banner distinguishes the two routes; other kinds go straight to the plain
    // call. The last argument of the waterfall call tells whether a custom banner has already
    // loaded once, as recorded by onBannerCustomAdLoadSuccess().
    if (kind != kAdAnimationBottom)
        QVJniShowBannerAd();
    else if (!usesWaterfall())
        QVJniShowBannerAdOnBottom();
    else if (const QVAdConfig* unit = helper().banners().getAdConfig())
        QVJniShowBannerCustomAd(unit->getAdPlatform(), unit->getAdUnitID(), helper().getIsCanUseLastBanner());
}

void QVAdController::showBannerAd(AdAnimationType, float y)
{
    if (hasWonEnoughForAds())
        QVJniShowBannerAdPositionY(y);
}

void QVAdController::showBannerAd(AdAnimationType, float x, float y, float)
{
    if (hasWonEnoughForAds())
        QVJniShowBannerAdPositionXY(x, y);
}

void QVAdController::showBannerAd(Point position, Point)
{
    // Only the starting position counts. The win gate is applied by the overload called here.
    showBannerAd(kAdAnimationNone, position.x, position.y);
}

void QVAdController::dismissBannerAd()
{
    QVJniDismissBannerAd();
}

bool QVAdController::isDisplayingBannerAd()
{
    return QVJniIsDisplayingBannerAd();
}

float QVAdController::getBannerAdHeight()
{
    // The stored height outlives the banner, so it counts only while one is displayed. Otherwise a
    // layout would keep room for a banner that has gone.
    return isDisplayingBannerAd() ? shared<AdState>()->bannerHeight : 0;
}

bool QVAdController::getBannerEnableInGameScren()
{
    return isChannelWithBanners(kQVFitResolution480x960);
}

bool QVAdController::getBannerEnableInGameScren_480x800()
{
    constexpr float kLeastHeight = 853;
    // The resolution family alone is not enough: a frame 852 high is refused, one of 853 is
    // accepted.
    return isChannelWithBanners(kQVFitResolution480x800) && stage().getFrameSize().height >= kLeastHeight;
}

void QVAdController::prepareVideos()
{
    if (!usesWaterfall())
        QVJniPrepareVideos();
    else if (const QVAdConfig* unit = helper().rewardVideos().getAdConfig())
        QVJniPrepareVideosCustomAds(unit->getAdPlatform(), unit->getAdUnitID());
}

bool QVAdController::isVideoAdAvailable()
{
    return QVJniIsVideoAdAvailable();
}

bool QVAdController::showVideoAd()
{
    // No win gate here, so a new player can watch videos too.
    const bool shown = showFullScreen(QVJniShowVideoAd);
    postAdErrorData(shown, true);
    return shown;
}

QVAdErrorCode QVAdController::videoAdErrorCode()
{
    return usesWaterfall() ? kQVAdErrorNone : static_cast<QVAdErrorCode>(QVVideoAdErrorCode());
}

bool QVAdController::videoAdBackPressed()
{
    return QVVideoAdBackPressed();
}

void QVAdController::showInterstitialAdAfterLoad(bool show)
{
    QVJniShowInterstitialAdAfterLoad(show);
}

void QVAdController::prepareRewardedInterstitialAd()
{
    QVJniPrepareRewardedInterstitial();
}

bool QVAdController::isRewardedInterstitialAdAvailable()
{
    return QVJniIsRewardedInterstitialAdAvalable();
}

bool QVAdController::showRewardedInterstitialAd()
{
    // Neither the win gate nor postAdErrorData() is involved, so the caller alone learns the
    // outcome.
    return showFullScreen(QVJniShowRewardedInterstitialAd);
}

// Call it right after the show, because the error code is read here and not passed in. A failure
// whose code is kQVAdErrorNone sends no event.
void QVAdController::postAdErrorData(bool shown, bool isVideo)
{
    if (shown)
        return QVFirebaseHelper::firebaseEvents(isVideo ? "AdVideo_Success" : "AdInt_Success");
    const QVAdErrorCode code = isVideo ? videoAdErrorCode() : interstitialAdErrorCode();
    if (code != kQVAdErrorNone)
        QVFirebaseHelper::firebaseEvents(isVideo ? "AdVideo_Failed" : "AdInt_Failed", reasonFor(code));
}

bool QVAdController::isPrivacyOptionsRequired()
{
    return QVIsPrivacyOptionsRequired();
}

void QVAdController::showPrivacyOptionsForm()
{
    QVShowPrivacyOptionsForm();
}

bool QVAdController::CheckNetworkConnection()
{
    return QVJniIsNetworkAvailable();
}

void QVAdController::onBannerAdLoadFail(int)
{
    // Only the bottom kind takes its unit from the list, so another kind would not use the step
    // just made. The retries end when addStepIndex() returns false. The two handlers below work
    // the same way with their own lists.
    if (helper().banners().addStepIndex())
        showBannerAd(kAdAnimationBottom);
}

void QVAdController::onInterstitialAdLoadFail(int)
{
    if (helper().interstitials().addStepIndex())
        prepareInterstitialAd();
}

void QVAdController::onRewardVideoAdLoadFail(int)
{
    if (helper().rewardVideos().addStepIndex())
        prepareVideos();
}

void QVAdController::onBannerCustomAdLoadSuccess()
{
    helper().setIsCanUseLastBanner(true);
}

void QVAdController::onInterstitialAdDidClose(int)
{
    // Loads the next interstitial as soon as one closes, so that it has time to arrive before the
    // next show.
    prepareInterstitialAd();
}

void QVAdController::setBannerAdHeightInternal(float y, float height)
{
    const Rect viewport = stage().getViewport();
    // Height of the overlap between the banner and the viewport. With a viewport from 100 to 1100
    // and a banner at y 50 of height 150, it is min(200, 1100) - max(50, 100) = 100 pixels, or 50
    // points at a scale of 2.
    const float covered = std::min(y + height, viewport.top()) - std::max(y, viewport.bottom());
    const float scale = stage().getPixelsPerPoint();
    // A banner wholly outside the viewport gives a negative overlap, which becomes 0. A scale of 0
    // leaves the pixels undivided instead of dividing by zero.
    shared<AdState>()->bannerHeight = std::max(0.0f, scale != 0 ? covered / scale : covered);
}

void QVAdController::postWillShowBannerAdNotification()
{
    notifications().post(kNotificationWillShowBannerAd);
}

void QVAdController::postWillDismissBannerAdNotification()
{
    notifications().post(kNotificationWillDismissBannerAd);
}

void QVAdController::taichiUserRevenueCount(double revenue)
{
    // The save happens only when addUserAdRevenue() returns true, which spares writing the profile
    // after each ad.
    if (appInfo()->addUserAdRevenue(revenue))
        DataSource::saveDataSource();
}

}  // namespace quorvanti
