/*
 * Times the gallery's scenes one by one and reports the worst. `rankScenes` does the walking and
 * the repeating; the two measurements differ in the timer they hand it and in the clock they rank
 * by. The dialog timer follows a scene through `OpeningWatch` and counts whole frames, drawing
 * included, while the other times only the update and the gathering of the draw list. Each
 * measurement keeps one `Screen` for all its scenes, but every timing gets a new `Driver`.
 */
#include "bench/Screen.h"
#include "bench/Table.h"
#include "bench/Timing.h"
#include "bench/measures/Measures.h"
#include "common_ui/GameBgFitSprite.h"
#include "gallery/Gallery.h"
#include "toolkit/widgets/QVAlertLayer.h"

namespace bench {
namespace {

constexpr Target kDialogFrame = Target::atMost(50, "ms");
constexpr Target kUpdateAndDrawList = Target::atMost(1, "ms");

/// A dialog's pictures and texts come into view while it slides or pops in.
constexpr int kOpeningFrames = 30;
constexpr int kFramesWatched = 300;
constexpr int kMostTries = 3;

struct Visit {
    gallery::Scene scene;
    Moment time;
    // The first timing counts as a try.
    int tries = 1;
};

/// Times every scene, and gives whichever is the slowest further tries. The slowest comes first.
std::vector<Visit> rankScenes(const std::function<std::optional<Moment>(const gallery::Scene&)>& time,
                              double Moment::*clock)
{
    std::vector<Visit> visits;
    for (const gallery::Scene& scene : gallery::allScenes()) {
        if (const auto first = time(scene))
            visits.push_back({scene, *first});
    }
    // Say A took 60 ms and B 55. A is timed again, and if it now takes 50, B leads and is retried
    // next. The loop ends when the leader has used up its tries, so scenes far behind are timed
    // only once.
    while (!visits.empty()) {
        std::ranges::sort(visits, std::greater(), [clock](const Visit& visit) { return visit.time.*clock; });
        Visit& slowest = visits.front();
        // The count is compared before it is raised: at 1 and 2 the scene is timed again, at 3 the
        // ranking stands.
        if (slowest.tries++ == kMostTries)
            return visits;
        // A scene that gave a time once must give one again, or `value()` throws.
        slowest.time = least({slowest.time, time(slowest.scene).value()});
    }
    throw std::runtime_error("the gallery has no such scene");
}

/// Keeps the screen's textures as a player's game would have them, and times the frames in which dialogs open.
class OpeningWatch {
public:
    // Keeps a reference only, so the screen must outlive the watch.
    explicit OpeningWatch(Screen& screen) : screen_(screen) {}

    void afterFrame(const Driver& driver)
    {
        if (!std::exchange(hasShown_, true))
            showWhatEveryScreenHas();
        const bool opens = seesNewDialog(driver);
        // The opening frame is the first of the thirty: the count goes from 30 down to 1, and a
        // further dialog starts it afresh.
        framesLeft_ = opens ? kOpeningFrames : framesLeft_ - 1;
        screen_.gather();
        // A frame that brings nothing new costs no more than those that did.
        if (framesLeft_ > 0 && (opens || screen_.needsUpload())) {
            // The time runs from the end of the previous call, and so takes in the driver's step
            // as well as gathering and showing.
            screen_.show();
            frames_.push_back(Moment::current() - frameStart_);
        } else {
            // Untimed frames still hand their textures over; otherwise a later timed frame would
            // be charged for them.
            screen_.upload();
        }
        frameStart_ = Moment::current();
    }

    std::optional<Moment> longestFrame() const
    {
        // The percentile at 1 is the longest frame. A scene in which no dialog opened gives
        // nothing, and `rankScenes` leaves it out.
        return frames_.empty() ? std::nullopt : std::optional(percentile(frames_, 1));
    }

private:
    /// The gallery opens dialogs on bare felt; in the game, a background and the common sheet have been drawn before.
    void showWhatEveryScreenHas()
    {
        Node* scenery = stage().getScene()->addChild(Node::create());
        scenery->addChildAt(GameBgFitSprite::create(), windowCenter());
        scenery->addChildAt(Sprite::createWithTexture(textures().load("MainMenu/CommonResources.pvr.ccz")), {});
        screen_.gather();
        screen_.show();
        scenery->removeFromParent();
        // The drawing above must not count towards the scene's first frame.
        frameStart_ = Moment::current();
    }

    bool seesNewDialog(const Driver& driver)
    {
        // The list is replaced at every call, so this has to run once in each frame. Earlier
        // dialogs may be gone by now; their pointers are only compared.
        const auto earlier = std::exchange(dialogs_, driver.findAll<QVAlertLayer>());
        return std::ranges::any_of(dialogs_, [&](const Node* dialog) { return !std::ranges::count(earlier, dialog); });
    }

    Screen& screen_;
    std::vector<QVAlertLayer*> dialogs_;
    std::vector<Moment> frames_;
    Moment frameStart_ = Moment::current();
    int framesLeft_ = 0;
    bool hasShown_ = false;
};

std::optional<Moment> longestOpeningFrame(Screen& screen, const gallery::Scene& scene)
{
    OpeningWatch watch(screen);
    Driver driver({.afterFrame = [&] { watch.afterFrame(driver); }});
    scene.open(driver);
    driver.wait(scene.settleSeconds);
    return watch.longestFrame();
}

// Opening the scene is not timed. Of the 300 frames that follow, the 99th percentile passes over
// the few slowest, so a single hiccup does not decide. The gathered list is discarded, which keeps
// drawing out of the figure.
std::optional<Moment> slowUpdateAndDrawList(Screen& screen, const gallery::Scene& scene)
{
    Driver driver;
    scene.open(driver);
    std::vector<Moment> frames(kFramesWatched);
    std::ranges::generate(frames, [&] {
        return timeOf([&] {
            driver.step();
            screen.gather();
            screen.discard();
        });
    });
    return percentile(frames, 0.99);
}

}  // namespace

void measureDialogs()
{
    Screen screen;
    // `std::ref` makes all timings share this one screen, with the textures it already holds.
    const auto visits = rankScenes(std::bind_front(longestOpeningFrame, std::ref(screen)), &Moment::wall);
    const Visit& slowest = visits.front();
    printRow(
        "frame in which a dialog opens", slowest.time.wall, kDialogFrame,
        format("%s, the slowest of %zu; CPU %.0f ms", slowest.scene.name.c_str(), visits.size(), slowest.time.cpu));
}

void measureBusiestScreen()
{
    Screen screen;
    const auto visits = rankScenes(std::bind_front(slowUpdateAndDrawList, std::ref(screen)), &Moment::cpu);
    printRow("update and draw list, 99th percentile", visits.front().time.cpu, kUpdateAndDrawList,
             format("%s, the busiest of %zu", visits.front().scene.name.c_str(), visits.size()));
}

}  // namespace bench
