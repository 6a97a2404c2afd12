#pragma once

#include "engine/scene/Layer.h"

#include <mutex>

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { cut, fade, crossFade };

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::fade, seconds}; }
    static constexpr Transition crossFade(float seconds) { return {Kind::crossFade, seconds}; }

    Kind kind = Kind::cut;
    float seconds = 0;
};

/// The window as the game sees it, the scene in it, and the passing of frames. The host drives it.
class Stage {
public:
    Stage();
    ~Stage();

    /// The window in pixels. The host sets it.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    /// The window in design points. All of it is always shown, with bars where the shapes differ.
    Size getDesignSize() const { return designSize_; }
    void setDesignSize(Size points);
    /// Picture pixels to a design point.
    float getContentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }
    /// The pixels, from the bottom left, that show the design area.
    Rect getViewport() const;
    float getPixelsPerPoint() const;
    /// A pixel counted from the top left, as a design point.
    Point pixelToPoint(Point pixel) const;

    /// Takes effect at the start of the next frame.
    void showScene(Scene* scene, Transition transition = {});
    /// During a transition, the scene that is coming in.
    Scene* getScene() const { return scene_; }
    bool isInTransition() const { return leaving_; }

    /// One frame: posted work, a change of scene, timers and actions, the autorelease pool. Nothing while paused.
    void tick(float seconds);
    /// Draws back to front, and clears `needsRedraw`.
    void draw(Canvas& canvas);
    bool needsRedraw() const { return needsRedraw_; }
    void requestRedraw() { needsRedraw_ = true; }

    /// Runs work at the start of the next frame. The one operation that any thread may call.
    void post(std::function<void()> work);

    /// Stops and restarts the frames, for the time in the background.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// Asks the host to end the program.
    void quit() { hasQuit_ = true; }
    bool hasQuit() const { return hasQuit_; }

    /// Takes the scenes off the stage.
    void clear();

private:
    void runPostedWork();
    void beginTransition();
    void advanceTransition(float seconds);
    void endTransition();

    Size frameSize_{720, 1280};
    Size designSize_{480, 1280 / 1.5f};
    float contentScale_ = 1.6f;

    RefPtr<Scene> scene_;
    RefPtr<Scene> leaving_;
    RefPtr<Scene> next_;
    Transition transition_;
    Transition nextTransition_;
    float transitionTime_ = 0;

    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;

    bool needsRedraw_ = true;
    bool paused_ = false;
    bool hasQuit_ = false;
};

Stage& stage();

/// The window in design points.
Size windowSize();
Point windowCenter();

}  // namespace engine
