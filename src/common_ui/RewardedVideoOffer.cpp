/*
 * Steers one video offer through idle, showing and completed, driven by start() and by the ad
 * notifications, and reports each turn through the callbacks in terms_. Notifications do not name
 * their offer, so the state and the shared last asker decide whose they are. A completed offer
 * ignores further notices until rearm() or a later start() moves it on.
 */
#include "common_ui/RewardedVideoOffer.h"

#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"

namespace {

/// Time for the game to come back from behind the ad.
constexpr float kReturnDelay = 0.5f;

/// The offer that started the last video. The notifications do not say whose video it is, and with one dialog open
/// over another both would pay for it.
struct LastAsker {
    const RewardedVideoOffer* offer = nullptr;
};

template <class... Args>
void tell(const std::function<void(Args...)>& callback, Args... args)
{
    if (callback)
        callback(args...);
}

}  // namespace

bool RewardedVideoOffer::init(Terms terms)
{
    terms_ = std::move(terms);
    const bool ready = QVAdController::isVideoAdAvailable();
    if (!ready)
        QVAdController::prepareVideos();
    if (terms_.showsLoadingAtOnce)
        tell(terms_.onReady, ready);
    return true;
}

void RewardedVideoOffer::onEnter()
{
    observe(kNotificationVideoAdsDidShow, [this] { videoAdsDidShow(); });
    observe(kNotificationVideoAdsCompleted, [this] { videoAdsCompleted(); });
    observe(kNotificationVideoAdsDidDismiss, [this] { videoAdsDidDismiss(); });
    observe(kNotificationVideoAdsDidCache, [this] { videoAdsDidCache(); });
}

void RewardedVideoOffer::onExit()
{
    stopObserving();
}

bool RewardedVideoOffer::start()
{
    if (isUnderWay())
        return false;
    if (!QVAdController::showVideoAd()) {
        // Idle even after a completed video, since the notice of a cached video refreshes the
        // button only in that state.
        state_ = State::idle;
        QVAdController::prepareVideos();
        tell(terms_.onReady, false);
        return false;
    }
    shared<LastAsker>()->offer = this;
    state_ = State::showing;
    if (!std::exchange(hasReportedPress_, true) && !terms_.category.empty())
        QVFirebaseHelper::firebaseEvents(terms_.category, terms_.pressAction);
    return true;
}

void RewardedVideoOffer::checkRefreshView()
{
    const bool ready = QVAdController::isVideoAdAvailable();
    tell(terms_.onReady, ready);
    if (!ready)
        QVAdController::prepareVideos();
}

void RewardedVideoOffer::videoAdsDidShow()
{
    const RewardedVideoOffer* asker = shared<LastAsker>()->offer;
    // Covers a notice that finds the offer idle; with another offer as last asker, the video is
    // not this one's.
    if (state_ == State::idle && (!asker || asker == this))
        state_ = State::showing;
}

void RewardedVideoOffer::videoAdsCompleted()
{
    if (state_ != State::showing)
        return;
    // Leaving the showing state makes a second completion, or a dismissal that follows, do
    // nothing, so one video pays once.
    state_ = State::completed;
    rewardPending_ = true;
    if (!terms_.levelEvent.empty())
        QVFirebaseHelper::firebaseEvents(terms_.levelEvent, gameUser()->getLastLevelID());
    if (!terms_.completedEvent.empty())
        QVFirebaseHelper::firebaseEvents(terms_.completedEvent);
    tell(terms_.onCompleted);
    runAfter(kReturnDelay, [this] {
        // Cleared before the callback, so that onReward may already call start().
        rewardPending_ = false;
        tell(terms_.onReward);
    });
}

void RewardedVideoOffer::videoAdsDidDismiss()
{
    if (state_ != State::showing)
        return;
    state_ = State::idle;
    tell(terms_.onAbandoned);
    // Goes through the idle check, so a video started within the half second is left alone.
    runAfter(kReturnDelay, [this] { videoAdsDidCache(); });
}

void RewardedVideoOffer::videoAdsDidCache()
{
    if (state_ == State::idle)
        checkRefreshView();
}
