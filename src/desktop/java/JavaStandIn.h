#pragma once

#include "engine/java/Java.h"

#include <deque>
#include <functional>
#include <map>

/// Plays the Java side where there is none: it answers the game's calls, and reports back as the real one would.
/// It never calls back inside a request: what it has to report waits for `pump`.
class JavaStandIn : public engine::JavaSide {
public:
    /// What it needs of the program around it. Any of these may be left empty.
    struct Host {
        /// A full-screen ad takes the app to the background and back.
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
        /// Shows something in place of a video, until the host calls `endVideo`. Without it a video ends by itself.
        std::function<void()> presentVideo;
        /// Opens a web or mailto address.
        std::function<void(const std::string& address)> openAddress;
        std::function<void(const std::string& title, const std::string& message, const std::string& button)> showAlert;
        /// Hears every call as it is made. With it, `takeCalls` has nothing to keep.
        std::function<void(const engine::JavaCall&)> didCall;
    };

    enum class VideoOutcome {
        complete,
        /// Closed before the reward.
        abandon,
        /// None loads, and every request to load one is reported as failed.
        fail,
    };
    enum class SignInOutcome { succeed, fail, cancel };

    /// Makes one and sets it as the Java side, until `shutdown`. The account and its cloud copy live in the folder.
    static std::shared_ptr<JavaStandIn> install(std::string cloudFolder, Host host = {});
    JavaStandIn(std::string cloudFolder, Host host);

    engine::JavaValue callStatic(const engine::JavaCall& call) override;

    /// Delivers the reports that were waiting. Call it once a tick, also while the frame loop is stopped.
    void pump();
    bool hasReportsWaiting() const { return !reports_.empty(); }
    /// While held, reports wait as they would for a slow network.
    void setReportsHeld(bool held) { reportsHeld_ = held; }

    /// The calls since the last time, oldest first.
    std::vector<engine::JavaCall> takeCalls();
    /// Has a method give this answer, read as its type of result: "true", "2048", "1.5". A remote value is set by its
    /// key: setAnswer("ShowInterstitialAdLevels", "3"). True for "isInterstitialAdAvailable" switches interstitials on,
    /// and true for "showBannerAd" the banner.
    void setAnswer(const std::string& method, std::string answer);

    /// How the next videos end.
    void setVideoOutcome(VideoOutcome outcome);
    void setInterstitialsEnabled(bool enabled);
    void setBannerEnabled(bool enabled) { bannerEnabled_ = enabled; }
    void setSignInOutcome(SignInOutcome outcome) { signInOutcome_ = outcome; }

    bool isShowingAd() const { return ad_ != Ad::none; }
    /// Ends the video that the host presents; the game hears of it at the next `pump`.
    void endVideo(bool completed);
    /// Abandons any ad and delivers its reports at once, so that the app is in the foreground. For closing down.
    void endAnyAd();

private:
    enum class Ad { none, video, closing };
    using Call = engine::JavaCall;
    using Answer = engine::JavaValue;
    using Handler = std::function<Answer(const Call&)>;

    /// Registers what a method does; `action` takes the call or nothing, and returns the answer or nothing.
    template <class Action>
    void on(std::initializer_list<const char*> methods, Action action);
    void answerAppCalls();
    void answerAdCalls();
    void answerCloudCalls();

    void record(const Call& call);
    const std::string* findAnswer(const Call& call) const;
    /// The answer set for a yes-or-no method, else the fallback.
    bool answers(const std::string& method, bool fallback) const;
    void later(std::function<void()> report) { reports_.push_back(std::move(report)); }
    void openAddress(const std::string& address) const;

    void initializeAds();
    void videoSupplyDidChange(bool couldLoadVideo);
    bool canLoadVideo() const;
    void loadVideo();
    bool showVideo();
    bool hasInterstitial() const;
    bool showInterstitial();
    void showBanner(bool isCustom);
    void dismissBanner();
    void enterBackground() const;
    void closeAd();

    void signIn();
    bool isSignedIn() const;
    bool canReachCloud() const;
    void upload(const Call& call);
    void sendSnapshot();
    void sendCloudCopy();
    void deleteAccount();
    void reportCloudState(int state, std::vector<std::string> texts = {});

    std::string cloudFolder_;
    Host host_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, std::string> answers_;
    std::vector<Call> calls_;
    std::deque<std::function<void()>> reports_;

    Ad ad_ = Ad::none;
    VideoOutcome videoOutcome_ = VideoOutcome::complete;
    SignInOutcome signInOutcome_ = SignInOutcome::succeed;
    bool adsInitialized_ = false;
    bool videoLoaded_ = false;
    bool bannerEnabled_ = false;
    bool bannerShown_ = false;
    bool reportsHeld_ = false;
};

template <class Action>
void JavaStandIn::on(std::initializer_list<const char*> methods, Action action)
{
    const auto run = [action](const Call& call) {
        if constexpr (std::is_invocable_v<Action, const Call&>)
            return action(call);
        else
            return action();
    };
    for (const char* method : methods) {
        handlers_[method] = [run](const Call& call) -> Answer {
            if constexpr (std::is_void_v<decltype(run(call))>)
                return run(call), Answer{};
            else
                return run(call);
        };
    }
}
