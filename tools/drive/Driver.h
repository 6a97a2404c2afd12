#pragma once

// Runs the real game in this process, without a window, on a virtual clock. Tests get one through `GameTest`.
//
//     Driver driver({.size = kTallScreen, .language = "de"});  // a fresh world and profile; the game is not yet up
//     driver.launch();                                         // as a player does: from the first scene
//     driver.waitFor<CardLayer>();                             // runs frames until such a node shows
//     driver.press("Setting");                                 // by class, frame name or text key, with a real touch
//     driver.showsText("Settings");                            // also: find<T>(), texts(), takeCalls(), profile()
//     driver.shot("/tmp/settings.png");
//     driver.background(), driver.relaunch();                  // save, kill, start again on the same profile
//
//     Node* felt = driver.showStage();                         // in place of launch: an empty table for one dialog
//
// One driver exists at a time. What `make` returned and nothing holds dies with the next frame.

#include "drive/SceneView.h"
#include "engine/java/Java.h"

#include <map>
#include <set>

class JavaStandIn;

namespace drive {

class TemporaryFolder;

inline constexpr Size kShortScreen{720, 1280};
inline constexpr Size kTallScreen{720, 1560};

struct DriverOptions {
    /// The writable folder. Without one, a temporary folder that goes with the driver.
    std::string profile = {};
    /// In pixels.
    Size size = kShortScreen;
    /// Local time.
    std::string clock = "2026-03-02T12:00:00";
    unsigned seed = 1;
    std::string language = "en";
    /// What the Java side answers, by method.
    std::map<std::string, std::string> java = {};
    /// Runs after every frame, for those who draw or time them.
    std::function<void()> afterFrame = {};
    /// Run before and after `solve` searches a deal for a winning line: that search is the driver's, not the game's,
    /// and it takes more memory than the game does.
    std::function<void()> beforeSearch = {};
    std::function<void()> afterSearch = {};
};

/// A call of a Java method; or a sound, which is named "sound" and has its file as the argument.
struct Call {
    std::string name;
    std::vector<JavaValue> arguments = {};

    bool operator==(const Call&) const = default;
};

/// Its operations throw `std::runtime_error` when they are given nonsense.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Life cycle. Before the launch the profile, the files and the clock already work, to prepare a situation.

    /// Starts the game and runs its first frame.
    void launch();
    /// Starts the game's services but none of its screens, and shows bare green felt. Returns that: a window-sized
    /// node on stage, to open a dialog in. A second call clears the stage.
    Node* showStage();
    /// Ends the game as the system would: nothing is saved. Every pointer into the game dangles afterwards.
    void kill();
    /// Kills and launches, on the same profile. To save first, go to the background.
    void relaunch();
    void background();
    void foreground();

    // Time.

    /// Runs frames; the wall clock moves with them. At least one.
    void wait(float seconds);
    /// One frame. Throws `Stopped` once an ending signal has come to a process that holds them.
    void step();
    /// Has each frame last that many sixtieths of a second, as on a slow device.
    void setFramesPerStep(int frames) { framesPerStep_ = frames; }
    /// Runs frames until the condition holds. False when the time ran out first.
    bool waitUntil(const std::function<bool()>& condition, float timeout = 10);
    /// Runs frames until a T shows and no scene is changing. Null when the time ran out first.
    template <class T>
    T* waitFor(float timeout = 10)
    {
        return waitUntil([this] { return find<T>() && !stage().isInTransition(); }, timeout) ? find<T>() : nullptr;
    }
    /// Moves the wall clock alone, to a local time such as "2026-03-02T12:00:00" or by some seconds.
    void setClock(const std::string& localTime);
    void advanceClock(double seconds) { clockOrigin_ += seconds; }

    // Input, in design points. It goes through the real dispatch, and each step takes a frame.

    void down(Point at);
    void move(Point to);
    void up(Point at);
    void tap(Point at);
    /// Taps the middle of a node.
    void tap(const Node* node);
    void drag(Point from, Point to);
    /// Taps the visible button whose class, frame name or text key (or a child's) contains the word: the front-most
    /// of those that a touch reaches. False when there is none, or it is covered or disabled.
    bool press(std::string_view word);
    /// Whether `press` has anything to aim at.
    bool showsButton(std::string_view word) const;
    void back();
    /// Closes the front-most dialog through its own close, cancel or later button, or with the back key when it has
    /// none, once it stands. False when no dialog shows. It may take a moment more to leave.
    bool closeDialog();
    /// Into the edit box that has the focus.
    void type(std::string_view text);
    /// Random touches, drags, back keys and waits, mostly at buttons and cards. A game that quits is launched again.
    void monkey(int count);

    // The card table. A card's code runs from 1, the ace of clubs, to 52; a stack is a `CardStackIndex`.

    /// Runs frames until a deal is in play and nothing on the table moves. False when that does not come.
    bool waitForTable();
    /// Taps the visible part of the card.
    void card(int code);
    /// Drops the card, with those on top of it, on a pile.
    void dragCard(int code, int stack);
    /// Wins the deal on the table by touches alone, closing any dialog in the way with `closeDialog`, and returns as
    /// the win animation starts. False when there is no table, or no way to win. It may stop some moves short.
    bool solve(int movesShort = 0);

    // What is on screen.

    /// Back to front.
    std::vector<SeenNode> tree() const { return lookAt(stage().getScene()); }
    /// The visible Ts, back to front.
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        for (Node* node : visibleNodes(stage().getScene())) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The front-most visible T, or null.
    template <class T>
    T* find() const
    {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    std::vector<std::string> texts() const;
    /// Whether a visible text contains this one, or has it as its key.
    bool showsText(std::string_view text) const;
    /// Whether the name of a visible picture contains the word.
    bool showsFrame(std::string_view word) const;
    /// Draws the frame into a PNG file.
    void shot(const std::string& path);

    // The world around the game.

    /// Sets what the Java side answers, also after a relaunch: `java("getMemoryTotalSize", "2048")`.
    void java(const std::string& method, const std::string& value);
    /// Calls an exported Java entry as the Java side would, with arguments of the kinds of its signature, then runs a
    /// frame: `entry("TaichiUserRevenue", {2.5})`. Gives its result: nothing for void.
    JavaValue entry(const std::string& method, const std::vector<JavaValue>& arguments = {});
    /// Whether the next videos are watched to their end, as at first, or abandoned.
    void setVideosComplete(bool complete);
    /// The Java calls and sounds since the last time.
    std::vector<Call> takeCalls() { return std::exchange(calls_, {}); }
    /// How often the method was called, or the sound file played, since the last `takeCalls`.
    int countCalls(const std::string& methodOrSound) const;
    /// For the rest: interstitials, banners, failing videos and sign-ins. A relaunch makes a new one.
    JavaStandIn& javaSide() const { return *java_; }
    /// The live profile as it would be saved, as JSON without the coding wrappers.
    std::string profile() const;
    const DriverOptions& getOptions() const { return options_; }
    /// What the game wanted and did not find, over all launches, as "kind name".
    std::set<std::string> missing() const;

private:
    void prepareWorld();
    void prepareJavaSide();
    void startApplication();

    DriverOptions options_;
    std::unique_ptr<TemporaryFolder> ownProfile_;
    bool isLaunched_ = false;
    bool videosComplete_ = true;
    unsigned killCount_ = 0;
    double clockOrigin_ = 0;
    long frameCount_ = 0;
    int framesPerStep_ = 1;
    std::mt19937 monkeyRandom_;
    std::shared_ptr<JavaStandIn> java_;
    std::vector<Call> calls_;
    std::set<std::string> missingEarlier_;
};

}  // namespace drive

using drive::Driver;
using drive::DriverOptions;
using drive::kShortScreen;
using drive::kTallScreen;
