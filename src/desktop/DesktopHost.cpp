#include "desktop/DesktopHost.h"

#include "desktop/java/JavaStandIn.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kFrameInterval = 16667us;
/// A little short of a frame, so that the display's own beat sets the pace of a moving picture.
constexpr auto kDrawnFrameInterval = 15ms;
constexpr auto kMinimisedInterval = 100ms;
/// After a stall the game goes on from where it was.
constexpr float kLongestStep = 0.25f;

// A signal handler can reach nothing else.
volatile std::sig_atomic_t wasSignalled = 0;

void catchEndingSignals()
{
    wasSignalled = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { wasSignalled = 1; });
}

/// Having no sound card is no fault, but the sound library fills the terminal with complaints about it.
void openSoundCardQuietly()
{
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    audio().openDevice();
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
}

/// What must be done before a window opens.
const HostOptions& prepareProcess(const HostOptions& options)
{
    catchEndingSignals();
    std::error_code error;
    if (std::filesystem::is_empty(packageFolder(), error) || error)
        throw std::runtime_error("there is no content in " + packageFolder() + "; ./play builds it");
    return options;
}

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options)
    : options_(prepareProcess(options)), lock_(options.profile), window_(options.size)
{
    environment().language = options.language;
    files().setPackageRoot(packageFolder());
    files().setWritablePath(std::filesystem::absolute(options.profile));
    stage().setFrameSize(window_.getPixelSize());
    installJavaSide();
}

DesktopHost::~DesktopHost()
{
    video_ = nullptr;
    renderer().releaseContext();
    engine::shutdown();
}

void DesktopHost::installJavaSide()
{
    JavaStandIn::Host host;
    host.enterBackground = [this] { application_->enterBackground(); };
    host.enterForeground = [this] { application_->enterForeground(); };
    host.presentVideo = [this] { presentVideo(); };
    host.openAddress = [](const std::string& address) { SDL_OpenURL(address.c_str()); };
    host.showAlert = std::bind_front(&Window::showAlert, &window_);
    host.didCall = [](const JavaCall&) {};  // so that no record of them piles up
    java_ = JavaStandIn::install(cloudFolder(files().getWritablePath()), std::move(host));
}

void DesktopHost::run(Application& application)
{
    application_ = &application;
    if (!application.launch())
        throw std::runtime_error("the game could not start");

    Clock::time_point lastFrame = Clock::now();
    while (!stage().hasQuit() && !wasSignalled) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);

        const Clock::time_point frame = Clock::now();
        runFrame(std::min(std::chrono::duration<float>(frame - lastFrame).count(), kLongestStep));
        lastFrame = frame;

        if (isMinimised_) {
            std::this_thread::sleep_for(kMinimisedInterval);
            lastFrame = Clock::now();
        } else {
            const bool drew = drawIfChanged();
            // Finding the sound card can take a tenth of a second, which the first frame does not wait for.
            if (drew && !std::exchange(isSoundCardSought_, true) && !options_.muted)
                openSoundCardQuietly();
            std::this_thread::sleep_until(frame + (drew ? kDrawnFrameInterval : kFrameInterval));
        }
    }
    leaveForeground();
}

void DesktopHost::runFrame(float seconds)
{
    if (video_) {
        video_->advance(seconds);
        if (video_->hasEnded())
            endVideo(true);
    }
    java_->pump();
    // A real finger is never still, and a drop needs a fresh hover.
    if (finger_) {
        lastTouched_ = *finger_;
        input().touchMove(lastTouched_);
    }
    stage().tick(seconds);
    followTextFocus();
}

bool DesktopHost::drawIfChanged()
{
    if (!stage().needsRedraw())
        return false;
    renderer().drawFrame();
    window_.present();
    return true;
}

void DesktopHost::leaveForeground()
{
    // The game does not save when an ad has sent it to the background.
    removeAndClear(video_);
    java_->endAnyAd();
    application_->enterBackground();
}

void DesktopHost::presentVideo()
{
    video_ = stage().getScene()->addChild(VideoPlaceholder::create(), INT_MAX);
}

void DesktopHost::endVideo(bool completed)
{
    removeAndClear(video_);
    java_->endVideo(completed);
}

}  // namespace desktop
