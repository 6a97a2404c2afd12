/*
 * Turns SDL events into the game's touches, back key, text edits and moves between foreground and
 * background. `run` drains the event queue through `handle` before each frame, so `runFrame` sees
 * the newest state. `finger_` is set only between a press and release of the left button;
 * `runFrame` repeats it as a touch move, then calls `followTextFocus` after the tick.
 */
#include "desktop/DesktopHost.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace desktop {
namespace {

/// Who takes what is typed, if anyone.
TextReceiver* typist()
{
    // A paused stage takes no typing, even if a text field still has the focus.
    return stage().isPaused() ? nullptr : input().getTextFocus();
}

}  // namespace

void DesktopHost::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return stage().quit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return handleMouse(event);
    case SDL_KEYDOWN:
        return handleKey(event.key.keysym.sym, event.key.repeat);
    case SDL_TEXTINPUT:
        if (typist())
            typist()->insertText(event.text.text);
        return;
    }
}

void DesktopHost::handleWindow(int change)
{
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return setMinimised(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        // The size is read again in pixels, as another display may have a different density.
        return stage().setFrameSize(window_.getPixelSize());
    }
}

void DesktopHost::handleMouse(const SDL_Event& event)
{
    // SDL gives window units, which become pixels and then stage points.
    const auto pointAt = [this](int x, int y) { return stage().pixelToPoint(window_.mouseToPixel({x, y})); };
    if (stage().isPaused()) {
        // No `touchUp` is sent here. A release that comes after the pause finds `finger_` empty
        // and is ignored too.
        finger_.reset();
    } else if (event.type == SDL_MOUSEMOTION) {
        // Only the position is kept. `runFrame` sends it, so several motions within one frame
        // become one `touchMove`.
        if (finger_)
            finger_ = pointAt(event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Point at = pointAt(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // Setting both means that a press and release on one spot sends no move between them.
            finger_ = lastTouched_ = at;
            input().touchDown(at);
        } else if (finger_) {
            finger_.reset();
            // A flick's speed is its last move, so an empty one must not follow it.
            if (at != lastTouched_)
                input().touchMove(at);
            input().touchUp(at);
        }
    }
}

void DesktopHost::handleKey(int key, bool isRepeat)
{
    // Ignoring repeats makes a held Esc count once, while a held Backspace goes on deleting.
    // During a video Esc abandons it and does not reach the game.
    if (key == SDLK_ESCAPE && !isRepeat) {
        if (video_)
            endVideo(false);
        else if (!stage().isPaused())
            input().pressBack();
    } else if (key == SDLK_BACKSPACE && typist()) {
        typist()->deleteBackward();
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && typist()) {
        typist()->pressReturn();
    }
}

void DesktopHost::setMinimised(bool minimised)
{
    // `std::exchange` stores the new state and yields the old one, so maximising a window that was
    // not minimised does nothing.
    if (minimised == std::exchange(isMinimised_, minimised))
        return;
    finger_.reset();
    if (minimised)
        leaveForeground();
    else
        application_->enterForeground();
}

void DesktopHost::followTextFocus()
{
    // SDL sends `SDL_TEXTINPUT` only while text input is active. Checking the state first means
    // that it is switched only when the focus comes or goes.
    if (typist() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!typist() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

}  // namespace desktop
