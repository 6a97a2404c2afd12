#pragma once

#include "desktop/Machine.h"
#include "desktop/VideoPlaceholder.h"
#include "desktop/Window.h"
#include "engine/scene/Application.h"

class JavaStandIn;
union SDL_Event;

namespace desktop {

struct HostOptions {
    std::string profile;
    std::string language = "en";
    /// Without one, the window fits the screen.
    std::optional<Size> size = {};
    bool muted = false;
};

/// Runs an application in a window: the mouse is the finger, Esc the back key, and minimising the background.
class DesktopHost {
public:
    /// Throws `std::runtime_error` without content, a display or GL, or when the profile is in use.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();

    /// Launches the application and runs it until it quits, the window closes or a signal ends it.
    /// However that happens, it goes through the background, which is where it saves.
    void run(Application& application);

private:
    void installJavaSide();
    void runFrame(float seconds);
    /// False when nothing has changed.
    bool drawIfChanged();
    void leaveForeground();

    void presentVideo();
    void endVideo(bool completed);

    // DesktopHostEvents.cpp
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    void handleMouse(const SDL_Event& event);
    void handleKey(int key, bool isRepeat);
    void setMinimised(bool minimised);
    void followTextFocus();

    HostOptions options_;
    ProfileLock lock_;
    Window window_;
    Application* application_ = nullptr;
    std::shared_ptr<JavaStandIn> java_;
    RefPtr<VideoPlaceholder> video_;
    /// Where the mouse is while its button is held.
    std::optional<Point> finger_;
    Point lastTouched_;
    bool isMinimised_ = false;
    bool isSoundCardSought_ = false;
};

}  // namespace desktop
