/*
 * Stands in for the Java side's ad calls on desktop. answerAdCalls binds method names to handlers,
 * which work on shared state (videoLoaded_, ad_, bannerShown_) and report to the game through
 * QVAdController and QVVideoAdCallback, from tasks posted with later rather than inside the call.
 * A video goes from loaded to Ad::video, Ad::closing and Ad::none, after which the next load is
 * posted. An interstitial starts at Ad::closing and has no loaded flag.
 */
#include "desktop/java/JavaStandIn.h"

#include "engine/scene/Stage.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "platform/ads/QVVideoAdCallback.h"

namespace {

constexpr QVVideoAdsPlatform kNetwork = kQVVideoAdsAdmob;
constexpr float kBannerHeight = 50;  // design points

}  // namespace

void JavaStandIn::answerAdCalls()
{
    on({"initializeAds", "initializeCustomAds"}, [this] { initializeAds(); });
    on({"videoErrorCode", "interstitialErrorCode"}, [] { return int{kQVAdErrorNoFill}; });

    on({"prepareVideoAds", "prepareVideoCustomAd"}, [this] {
        // loadVideo returns silently when it can't load, so the failure has to be reported here.
        // The check runs inside the posted task and so sees the outcome and network answer of that
        // moment.
        later([this] { canLoadVideo() ? loadVideo() : QVAdController::onRewardVideoAdLoadFail(kQVAdErrorNoFill); });
    });
    on({"isVideoAdAvailable"}, [this] { return videoLoaded_; });
    on({"showVideoAd"}, [this] { return showVideo(); });

    on({"prepareInterstitialAd", "prepareLevelBeignInterstitial", "prepareInterstitialCustomAd"}, [this] {
        // Only a failure is reported. With an interstitial on hand nothing is called back, and the
        // availability calls answer true.
        if (!hasInterstitial())
            later([] { QVAdController::onInterstitialAdLoadFail(kQVAdErrorNoFill); });
    });
    on({"isInterstitialAdAvailable", "isInterstitialLevelBeginAdAvailable"}, [this] { return hasInterstitial(); });
    on({"showInterstitialAd", "showInterstitialLevelBeginAd"}, [this] { return showInterstitial(); });

    on({"showBannerAd", "showBannerAdOnBottom", "showBannerCustomAd"}, [this](const Call& call) {
        // The custom flag is worked out now because the task runs after this call, whose Call is
        // only borrowed by reference.
        later([this, isCustom = call.method == "showBannerCustomAd"] { showBanner(isCustom); });
    });
    on({"dismissBannerAd"}, [this] { later([this] { dismissBanner(); }); });
    on({"isDisplayingBannerAd"}, [this] { return bannerShown_; });
}

// The loading scene does this once the profile is there, so it is also the moment for the remote values to arrive.
void JavaStandIn::initializeAds()
{
    adsInitialized_ = true;
    later(QVFirebaseHelper::firebaseRemoteConfig);
    later([this] { loadVideo(); });
}

void JavaStandIn::setVideoOutcome(VideoOutcome outcome)
{
    // Read this before the outcome changes, as videoSupplyDidChange compares the ability to load
    // before and after. Going from fail to complete can post a load; going between two outcomes
    // that both load posts none.
    const bool couldLoadVideo = canLoadVideo();
    videoOutcome_ = outcome;
    videoSupplyDidChange(couldLoadVideo);
}

void JavaStandIn::videoSupplyDidChange(bool couldLoadVideo)
{
    // Losing the supply drops a loaded video at once. Regaining it before initializeAds has run
    // posts nothing, since initializeAds posts the first load itself.
    if (!canLoadVideo())
        videoLoaded_ = false;
    else if (!couldLoadVideo && adsInitialized_)
        later([this] { loadVideo(); });
}

bool JavaStandIn::canLoadVideo() const
{
    return videoOutcome_ != VideoOutcome::fail && answers("isVideoAdAvailable", true) &&
           answers("isNetworkAvailable", true);
}

void JavaStandIn::loadVideo()
{
    // Several loads may be posted for one video; this check lets the first one through, so
    // videoAdsDidCache is sent once for it.
    if (videoLoaded_ || !canLoadVideo())
        return;
    videoLoaded_ = true;
    QVVideoAdCallback::videoAdsDidCache(kNetwork);
}

bool JavaStandIn::showVideo()
{
    // An answer set for showVideoAd decides first, then one for isVideoAdAvailable, and
    // videoLoaded_ counts only when neither is set.
    if (isShowingAd() || !answers("showVideoAd", answers("isVideoAdAvailable", videoLoaded_)))
        return false;
    // Both fields change before the call returns, not in the task, so a second request made in
    // between finds the video used and an ad under way.
    videoLoaded_ = false;
    ad_ = Ad::video;
    later([this] {
        enterBackground();
        QVVideoAdCallback::videoAdsDidShow(kNetwork);
        // endVideo may have run before this task, leaving ad_ at Ad::closing. The host then isn't
        // asked to present, and the endVideo below does nothing. Without a presentVideo hook the
        // video ends at once, by the chosen outcome.
        if (ad_ == Ad::video && host_.presentVideo)
            host_.presentVideo();
        else
            endVideo(videoOutcome_ == VideoOutcome::complete);
    });
    return true;
}

void JavaStandIn::endVideo(bool completed)
{
    if (ad_ != Ad::video)
        return;
    // Leaving Ad::video here makes a second endVideo return early, so the first call's completed
    // value is the one that counts.
    ad_ = Ad::closing;
    later([this, completed] {
        if (completed)
            QVVideoAdCallback::videoAdsCompleted(kNetwork);
        // The order matters to the game: completion first, then the return to the foreground, then
        // the dismissal. By then ad_ is Ad::none, so that callback no longer finds this ad
        // showing.
        closeAd();
        QVVideoAdCallback::videoAdsDidDismiss(kNetwork);
        later([this] { loadVideo(); });
    });
}

void JavaStandIn::endAnyAd()
{
    // This affects only a video that is up. An interstitial, or a video already closing, ends
    // through its waiting reports, which the loop pumps until the ad is gone or none are left.
    endVideo(false);
    reportsHeld_ = false;
    while (isShowingAd() && hasReportsWaiting())
        pump();
}

void JavaStandIn::setInterstitialsEnabled(bool enabled)
{
    setAnswer("isInterstitialAdAvailable", enabled ? "true" : "false");
}

bool JavaStandIn::hasInterstitial() const
{
    // An answer for isInterstitialAdAvailable wins over one for showInterstitialAd. With neither
    // there is no interstitial.
    return answers("isInterstitialAdAvailable", answers("showInterstitialAd", false));
}

bool JavaStandIn::showInterstitial()
{
    if (isShowingAd() || !hasInterstitial())
        return false;
    ad_ = Ad::closing;
    later([this] {
        enterBackground();
        // Closing is posted from within the first task, so entering the background and leaving it
        // are separate steps.
        later([this] {
            closeAd();
            QVAdController::onInterstitialAdDidClose(0);
        });
    });
    return true;
}

void JavaStandIn::showBanner(bool isCustom)
{
    if (!bannerEnabled_ && !answers("showBannerAd", false))
        return QVAdController::onBannerAdLoadFail(kQVAdErrorNoFill);
    bannerShown_ = true;
    if (isCustom)
        QVAdController::onBannerCustomAdLoadSuccess();
    // The height is passed in pixels: at 2 pixels per point, 50 points become 100. It is set
    // before the notification, so whoever hears that can already read it.
    QVAdController::setBannerAdHeightInternal(stage().getViewport().bottom(),
                                              kBannerHeight * stage().getPixelsPerPoint());
    QVAdController::postWillShowBannerAdNotification();
}

void JavaStandIn::dismissBanner()
{
    // The exchange clears the flag and tells whether a banner was up, so a second dismissal
    // notifies nobody.
    if (std::exchange(bannerShown_, false))
        QVAdController::postWillDismissBannerAdNotification();
}

void JavaStandIn::enterBackground() const
{
    if (host_.enterBackground)
        host_.enterBackground();
}

void JavaStandIn::closeAd()
{
    ad_ = Ad::none;
    if (host_.enterForeground)
        host_.enterForeground();
}
