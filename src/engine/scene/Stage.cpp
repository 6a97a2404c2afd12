/*
 * Maps the design area to the window's pixels and drives the frames. `showScene` only notes what
 * comes next; `tick` then begins or advances the transition before it steps the scheduler. During
 * a transition `leaving_` holds the old scene and `scene_` the new one, and an empty `leaving_`
 * means that none is under way.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Scheduler.h"
#include "engine/base/Shared.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"

namespace engine {

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::setFrameSize(Size pixels)
{
    frameSize_ = pixels;
    requestRedraw();
}

void Stage::setDesignSize(Size points)
{
    designSize_ = points;
    requestRedraw();
}

float Stage::getPixelsPerPoint() const
{
    // The smaller ratio fits the whole design area. A frame of 900 by 1280 for 480 by 853.3 points
    // gives min(1.875, 1.5) = 1.5.
    return std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Rect Stage::getViewport() const
{
    const Size shown = designSize_ * getPixelsPerPoint();
    const Size whole{std::round(shown.width), std::round(shown.height)};
    // In that frame 720 pixels are used across, which leaves 90 on either side.
    const Point margin = frameSize_.center() - whole.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, whole};
}

Point Stage::pixelToPoint(Point pixel) const
{
    // Pixels count down and points count up, so y is flipped first: pixel (90, 1280) of that frame
    // is point (0, 0).
    return (Point{pixel.x, frameSize_.height - pixel.y} - getViewport().origin) / getPixelsPerPoint();
}

void Stage::showScene(Scene* scene, Transition transition)
{
    // A later call in the same frame replaces this one, and null calls the change off.
    next_ = scene;
    nextTransition_ = transition;
}

void Stage::tick(float seconds)
{
    if (paused_)
        return;
    // Runs first, so that a scene shown by posted work comes in during this same frame.
    runPostedWork();
    if (next_)
        beginTransition();
    else if (leaving_)
        advanceTransition(seconds);
    scheduler().advance(seconds);
    drainAutoreleasePool();
}

void Stage::beginTransition()
{
    // Taken out of the member before any hook runs, so a `showScene` called from one is kept for
    // the next frame.
    const RefPtr<Scene> incoming = std::move(next_);
    const Transition transition = nextTransition_;
    input().cancelTouches();
    // There is room for one leaving scene, so a transition under way is finished first.
    if (leaving_)
        endTransition();

    leaving_ = std::exchange(scene_, incoming);
    transition_ = transition;
    transitionTime_ = 0;
    requestRedraw();
    if (transition.kind == Transition::Kind::cut || !leaving_)
        return endTransition();
    scene_->enterTree();
    // Sets the opening opacity of a cross fade, 0. A transition of no length ends here, before
    // anything divides by its seconds.
    advanceTransition(0);
}

void Stage::advanceTransition(float seconds)
{
    transitionTime_ += seconds;
    requestRedraw();
    // The tolerance accepts a sum of frame times that rounding leaves just short.
    if (transitionTime_ >= transition_.seconds - kTimeTolerance)
        endTransition();
    else if (transition_.kind == Transition::Kind::crossFade)
        scene_->setOpacity(static_cast<int>(255 * transitionTime_ / transition_.seconds));
}

void Stage::endTransition()
{
    // Emptied before the exit hooks run, so they find no transition under way.
    if (const RefPtr<Scene> left = std::move(leaving_)) {
        autorelease(left);
        left->exitTree();
        left->stopTree();
    }
    scene_->setOpacity(255);
    // Enters the scene after a cut; after a longer transition it has already entered and this does
    // nothing.
    scene_->enterTree();
    scene_->finishEnteringTree();
}

void Stage::draw(Canvas& canvas)
{
    needsRedraw_ = false;  // first, since a node may ask for one more frame while it draws
    if (leaving_ && transition_.kind == Transition::Kind::fade) {
        const float progress = transitionTime_ / transition_.seconds;
        (progress < 0.5f ? leaving_ : scene_)->visit(canvas, {});
        // Rises to 1 at the middle, where the scenes change places, and falls again: progress 0.25
        // gives 0.5, an alpha of 127.
        const float darkness = 1 - std::abs(2 * progress - 1);
        canvas.fillRect({}, {{}, designSize_}, kBlack.withAlpha(static_cast<int>(255 * darkness)));
    } else {
        for (Scene* scene : {leaving_.get(), scene_.get()}) {
            if (scene)
                scene->visit(canvas, {});
        }
    }
}

void Stage::post(std::function<void()> work)
{
    const std::lock_guard guard(postedLock_);
    posted_.push_back(std::move(work));
}

void Stage::runPostedWork()
{
    std::unique_lock guard(postedLock_);
    // Taken under the lock but run without it, so work may itself call `post`; that waits for the
    // next frame.
    const auto due = std::exchange(posted_, {});
    guard.unlock();
    for (const auto& work : due)
        work();
}

void Stage::pause()
{
    input().cancelTouches();
    paused_ = true;
}

void Stage::resume()
{
    paused_ = false;
    requestRedraw();
}

void Stage::clear()
{
    // A waiting scene that has not entered gets no exit hooks, but its tasks are stopped too.
    for (RefPtr<Scene>* slot : {&next_, &leaving_, &scene_}) {
        if (*slot) {
            (*slot)->exitTree();
            (*slot)->stopTree();
        }
        *slot = nullptr;
    }
    input().cancelTouches();
    // Ended callbacks may still hold nodes.
    scheduler().sweep();
}

Stage& stage()
{
    return *shared<Stage>();
}

Size windowSize()
{
    return stage().getDesignSize();
}

Point windowCenter()
{
    return windowSize().center();
}

}  // namespace engine
