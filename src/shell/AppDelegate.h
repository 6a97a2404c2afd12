#pragma once

#include "engine/base/Shared.h"
#include "engine/scene/Application.h"

/// The game's entry point: its launch, and its trips to the background and back.
class AppDelegate : public engine::Application {
public:
    static AppDelegate* sharedApplication() { return engine::shared<AppDelegate>(); }

    bool launch() override;
    /// Stops frames and sound, and saves the profile unless a full-screen ad is the cause.
    void enterBackground() override;
    void enterForeground() override;

    /// Sets the design size, the content scale and the search paths for the chosen resolution.
    void fitResolution();
    /// Cancels every pending reminder; the game sets none.
    void scheduleLocalNotifications();

private:
    void showFirstScene();

    /// Switches of the developer menu, all off in a shipped game.
    bool choosesResolution_ = false;
    bool choosesLanguage_ = false;
    bool offersLevelEditor_ = false;
    bool isInBackground_ = false;
};
