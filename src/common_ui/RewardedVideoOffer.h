#pragma once

#include "engine/Engine.h"

/// The protocol of a rewarded video, for every dialog that offers one. Add it to the dialog as a child: it listens
/// while that is on stage.
///
///     video_ = addChild(RewardedVideoOffer::create({
///         .category = "AdFreeGold",
///         .completedEvent = "Video_WatchVideo",
///         .onReady = [this](bool ready) { button_->setLoading(!ready); },
///         .onCompleted = [this] { layerIsLock(); },
///         .onReward = [this] { pay(); },
///     }));
class RewardedVideoOffer : public Node {
public:
    enum class State { idle, showing, completed };

    struct Terms {
        /// The analytics event of the first press; none without a category.
        std::string category = {};
        std::string pressAction = "Video_Press";
        /// The feature's own event, sent after "VideoCompleted"; none when empty.
        std::string completedEvent = {};

        /// Gives the button its normal or its loading look.
        std::function<void(bool ready)> onReady = {};
        /// Tells `onReady` already when the offer is made. Otherwise the button looks ready until a press finds that
        /// there is no video.
        bool showsLoadingAtOnce = false;
        /// The video was watched to its end: from here to the reward the dialog must not close.
        std::function<void()> onCompleted = {};
        /// Half a second later, once for each completed video.
        std::function<void()> onReward = {};
        /// The video was closed early. Half a second later the offer refreshes itself.
        std::function<void()> onAbandoned = {};

        /// The event that reports the level on which a video was completed.
        std::string levelEvent = "VideoCompleted";
    };

    /// Asks for a video when none is ready.
    static RewardedVideoOffer* create(Terms terms) { return make<RewardedVideoOffer>(std::move(terms)); }
    bool init(Terms terms);

    /// What the button does after its click. False when no video starts.
    bool start();
    /// Tells `onReady` whether there is a video, and asks for one when there is not.
    void checkRefreshView();
    /// After a reward, makes the offer ready for another video.
    void rearm() { state_ = State::idle; }

    State getState() const { return state_; }
    /// Between the end of the video and its reward.
    bool isRewardPending() const { return rewardPending_; }
    /// A video is showing or its reward is pending.
    bool isUnderWay() const { return state_ == State::showing || rewardPending_; }
    /// For a dialog whose event names depend on what was pressed.
    Terms& terms() { return terms_; }

    void onEnter() override;
    void onExit() override;

private:
    void videoAdsDidShow();
    void videoAdsCompleted();
    void videoAdsDidDismiss();
    void videoAdsDidCache();

    Terms terms_;
    State state_ = State::idle;
    bool rewardPending_ = false;
    bool hasReportedPress_ = false;
};
