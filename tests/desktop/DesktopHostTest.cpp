// The real window on a virtual X display, worked by a real mouse and keyboard.

#include "desktop/DesktopHost.h"
#include "dialogs/HowToPlayLayer.h"
#include "drive/SceneView.h"
#include "drive/TemporaryFolder.h"
#include "model/GameData.h"
#include "platform/QVAdController.h"
#include "platform/bridge/AdCalls.h"
#include "shell/AppDelegate.h"
#include "shell/home/HomeLayer.h"
#include "shell/home/buttons/HomeBottomItem.h"
#include "support/Process.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/DeckItemSprite.h"

#include <gmock/gmock.h>

#include <SDL.h>
#include <pthread.h>

#include <csignal>

// The graphics driver is unloaded with the window, and what it had kept would count as leaked.
static bool hasOpenedWindows = false;
// LeakSanitizer asks this hook before its check, and a non-zero answer skips it. The flag is
// raised by the fixture, so a run without these tests is still checked for leaks.
extern "C" int __lsan_is_turned_off()
{
    return hasOpenedWindows;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Seconds after which Probe and WatchedGame quit by themselves, so an event that fails to come
// ends in a failed check and not in a hang.
constexpr float kPatience = 60;

/// Ctrl-C, as it comes to the game, which holds back no signal as the test program does.
void interruptAsATerminalDoes()
{
    // While SIGINT is blocked, raise would leave it pending. Unblocked for this thread, it is
    // delivered before raise returns, and then the mask is put back for the rest of the test
    // program.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    std::raise(SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
}

/// An application of one scene, which notes what happens to it.
class Probe : public Application {
public:
    // The builder is kept and run in launch(), when the host has started the application, not at
    // construction.
    explicit Probe(std::function<void(Scene*)> build) : build_(std::move(build)) {}

    bool launch() override
    {
        files().setSearchPaths({"Font"});
        Scene* scene = Scene::create();
        build_(scene);
        scene->runAfter(kPatience, [] { stage().quit(); });
        stage().showScene(scene);
        return true;
    }
    // Pausing and resuming follow the host's calls, and the order noted in events is what the
    // tests compare.
    void enterBackground() override
    {
        events.push_back("background");
        stage().pause();
    }
    void enterForeground() override
    {
        events.push_back("foreground");
        stage().resume();
    }

    std::vector<std::string> events;

private:
    std::function<void(Scene*)> build_;
};

/// The real game, and a player who looks at it twice a second.
class WatchedGame : public AppDelegate {
public:
    explicit WatchedGame(std::function<void()> look) : look_(std::move(look)) {}

    bool launch() override
    {
        // Both timers belong to clock_ and not to a scene, because the game changes scenes while
        // the player goes on looking. They are set before the game's own launch.
        scheduler().schedule(clock_, "look", 0.5f, [this](float) { look_(); });
        scheduler().scheduleOnce(clock_, "patience", kPatience, [] { stage().quit(); });
        return AppDelegate::launch();
    }

    /// The visible Ts, back to front.
    template <class T>
    static std::vector<T*> findAll()
    {
        // The pointers are not owning, so use them within the same look; the game may drop the
        // nodes afterwards.
        std::vector<T*> found;
        for (Node* node : drive::visibleNodes(stage().getScene())) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }

private:
    std::function<void()> look_;
    RefPtr<Object> clock_ = make<Object>();
};

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest()
    {
        // Takes down the engine in this process before a test lets DesktopHost run an application
        // of its own.
        engine::shutdown();
        std::string number;
        // Xvfb picks a free display and, because of -displayfd 1, writes its number to standard
        // output once it is ready. Other lines are skipped. An empty one ends the loop, and
        // std::stoi then throws, so a server that did not start fails the test here.
        while (!(number = display_.readLine()).empty() && !std::isdigit(number[0])) {
        }
        setenv("DISPLAY", format(":%d", std::stoi(number)).c_str(), 1);
        // The environment passes to the games started as separate processes too: their data goes
        // to the temporary folder, and their leak check is off, since the hook above serves this
        // process alone.
        setenv("XDG_DATA_HOME", home_.getPath().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        hasOpenedWindows = true;
        // With either of these set, SDL could choose another video driver than X and miss the
        // virtual display.
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~DesktopHostTest() override { unsetenv("DISPLAY"); }

    /// Half the short layout's pixels, so a point is 0.75 of one.
    void run(Application& application) const
    {
        desktop::DesktopHost({.profile = home_.getPath(), .size = Size{360, 640}}).run(application);
    }

    /// Once the window shows, moves the mouse to a pixel of it and does the rest.
    static void act(const char* x, const char* y, std::vector<std::string> rest = {})
    {
        // One xdotool command does it all: --sync waits until a visible window of that name
        // exists, %1 stands for the first one found, and the words in rest are carried out after
        // the mouse has moved.
        rest.insert(rest.begin(), {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Redudavuv", "mousemove",
                                   "--window", "%1", x, y});
        EXPECT_EQ(Process(rest).finish().exitCode, 0);
    }

    static void click(const Node* node)
    {
        // Points become pixels by 0.75, and y is turned over, since the window counts from the top
        // and the scene from the bottom. Point (120, 753) gives 90 and 640 - 564.75, so pixel (90,
        // 75).
        const Point at = node->convertToWorldSpace(node->getContentCenter()) * 0.75f;
        act(format("%.0f", at.x).c_str(), format("%.0f", 640 - at.y).c_str(), {"click", "1"});
    }

    drive::TemporaryFolder home_;
    Process display_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(DesktopHostTest, AClickPressesTheButtonUnderItAndEscIsTheBackKey)
{
    Probe probe([&](Scene* scene) {
        Menu* menu = scene->addChild(Menu::create());
        // The click goes to pixel (90, 75), which is point (120, 753). Were y not turned over, it
        // would be (120, 100) and press the low button instead.
        for (const auto& [name, at] : {std::pair{"low", Point{120, 100}}, {"high", Point{120, 753}}}) {
            menu->addChildAt(MenuItem::create({20, 20},
                                              [&probe, name] {
                                                  probe.events.push_back(name);
                                                  // The key is sent from within the press, so high is
                                                  // noted before back. The background at the end comes
                                                  // from quitting.
                                                  Process({"xdotool", "key", "Escape"}).finish();
                                              }),
                             at);
        }
        scene->setBackKeyHandler([&] {
            probe.events.push_back("back");
            stage().quit();
        });
        scene->runAfter(0.1f, [] { act("90", "75", {"click", "1"}); });
    });
    run(probe);
    EXPECT_THAT(probe.events, ElementsAre("high", "back", "background"));
}

TEST_F(DesktopHostTest, AHeldButtonRepeatsItsMove)
{
    int moves = 0;
    Probe probe([&](Scene* scene) {
        TouchListener* listener = scene->addTouchListener();
        // Accepting the touch is what brings the moves that follow it.
        listener->onBegan = [](const Touch&) { return true; };
        listener->onMoved = [&](const Touch&) {
            if (++moves == 5)
                stage().quit();
        };
        // The mouse goes down and then stays still, so the five moves have to come from the host
        // repeating them.
        scene->runAfter(0.1f, [] { act("90", "75", {"mousedown", "1"}); });
    });
    run(probe);
    EXPECT_EQ(moves, 5);
}

TEST_F(DesktopHostTest, AVideoPaysOnlyWhenWatchedToItsEndAndIsOverBeforeTheLastBackground)
{
    // What happens during the video, and whether it pays: left alone it runs to its end and pays;
    // Escape or Ctrl-C breaks it off.
    const std::pair<std::function<void()>, bool> endings[] = {
        {[] {}, true},
        {[] {
             act("90", "75", {"key", "Escape"});
         },
         false},
        {interruptAsATerminalDoes, false},
    };
    for (const auto& [duringVideo, pays] : endings) {
        bool paid = false;
        Probe probe([&, duringVideo = duringVideo](Scene* scene) {
            QVJniInitializedAds();
            scene->runAfter(0.1f, QVJniShowVideoAd);
            scene->observe(kNotificationVideoAdsDidShow, duringVideo);
            scene->observe(kNotificationVideoAdsCompleted, [&] { paid = true; });
            // Quits on dismissal, which has to come for a broken-off video too; otherwise the
            // patience timer would end the run.
            scene->observe(kNotificationVideoAdsDidDismiss, [] { stage().quit(); });
        });
        run(probe);
        EXPECT_EQ(paid, pays);
        // The video sends the game to the background and its end brings it back, before quitting
        // sends it there once more. This holds for Ctrl-C as well, so the video is closed before
        // the game.
        EXPECT_THAT(probe.events, ElementsAre("background", "foreground", "background"));
    }
}

TEST_F(DesktopHostTest, ASignalSavesTheProfileWhichASecondInstanceIsRefused)
{
    Process game({Process::built("redudavuv")});
    // Waits for the window, so the first game is running before the second one starts.
    act("10", "10");

    const Process::Result second = Process({Process::built("redudavuv")}).finish();
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.output, HasSubstr("already running"));

    // A termination signal has to end the game in good order: exit code 0 and the profile written
    // to disk.
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish().exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(home_.getPath() + "redudavuv/userdata.bin"));
}

TEST_F(DesktopHostTest, ALanguageThatASavedProfileDoesNotTakeIsNotedOnce)
{
    constexpr std::string_view kNote =
        "redudavuv: --language fr is for a new profile, and this one keeps its own: change it in the "
        "game's Settings, under Language\n";
    // In turn on one profile: the first makes it German.
    const std::pair<const char*, bool> cases[] = {{"de", false}, {"de", false}, {"fr", true}};
    for (const auto& [language, noted] : cases) {
        Process game({Process::built("redudavuv"), "--mute", "--language", language});
        // Waits for the window before the signal, so each game has really started.
        act("10", "10");
        game.signal(SIGTERM);
        const Process::Result result = game.finish();
        EXPECT_EQ(result.exitCode, 0);
        // Counting the line breaks shows that the note comes once and that nothing else is
        // printed.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), noted ? 1 : 0) << result.output;
        EXPECT_EQ(result.output.find(kNote) != std::string::npos, noted) << result.output;
    }
}

TEST_F(DesktopHostTest, ADealOutlivesItsWindow)
{
    constexpr int kMoves = 3;
    // Draws from the stock up to three moves, then closes the window. Returns the deal's id, moves and cards.
    const auto visit = [this](int& clicks) {
        // Counts the clicks, so the test can tell a restored deal from one that was played again.
        const auto countedClick = [&](const Node* node) {
            ++clicks;
            click(node);
        };
        std::vector<int> seen;
        WatchedGame game([&] {
            // Each look does one thing and returns, leaving the game half a second to react before
            // the next.
            if (!WatchedGame::findAll<HowToPlayLayer>().empty())
                return act("10", "10", {"key", "Escape"});
            for (HomeBottomItem* button : WatchedGame::findAll<HomeBottomItem>()) {
                // Play is left alone until home has finished its own steps.
                if (button->getTag() == kHomeBottomItemPlay && WatchedGame::findAll<HomeLayer>()[0]->getDoNextFinish())
                    return countedClick(button);
            }
            for (const CardLayer* table : WatchedGame::findAll<CardLayer>()) {
                const GameData* deal = table->getGameData();
                // Cards on the move would give places that differ from run to run, so nothing is
                // clicked or noted until the table is at rest.
                if (deal->getGameStatus() != kGameStatusPlaying || !table->isAtRest())
                    return;
                // On the second visit the deal already has its three moves, so this click is
                // skipped.
                if (deal->getMoves() < kMoves)
                    return countedClick(table->getDeckItem());
                // The id and the moves, then x and y of each card as whole numbers: 2 + 2 * 52 =
                // 106 values.
                seen = {deal->getLevelId(), deal->getMoves()};
                for (const auto& [index, card] : table->getAllCardSprites())
                    seen.insert(seen.end(), {int(card->getPositionX()), int(card->getPositionY())});
                // The event SDL sends when the last window is closed; with it the run ends and
                // visit returns.
                SDL_Event close{.type = SDL_QUIT};
                SDL_PushEvent(&close);
            }
        });
        run(game);
        return seen;
    };

    int firstClicks = 0, secondClicks = 0;
    const std::vector<int> left = visit(firstClicks);
    ASSERT_EQ(left.size(), 2u + 2 * 52);
    EXPECT_EQ(left[1], kMoves);
    // The second visit uses the same profile folder, and must find the same deal, the same moves
    // and each card in its place.
    EXPECT_EQ(visit(secondClicks), left);
    EXPECT_EQ(secondClicks, 1) << "Play, and no move made again";
}

TEST_F(DesktopHostTest, WhatKeepsTheGameFromStartingIsSaidInOneLine)
{
    // Without a display even a correct command must fail, so none of the cases opens a window. The
    // faulty options are reported first, and zh-Hant, a language the game accepts, gets as far as
    // the missing display.
    unsetenv("DISPLAY");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no display"},
        {{"--fast"}, "unknown option --fast"},
        {{"--size", "big"}, "not a size"},
        {{"--profile"}, "needs a value"},
        {{"--profile", "/dev/null/profile"}, "cannot write"},
        {{"--language", "xx"},
         "not a language of the game: xx (it speaks en zh zh-Hant ru pt de fr es pl it nl ja ko vi)"},
        {{"--language", "zh-Hant"}, "no display"},
    };
    // Taken by copy, because the program's path is put in front of the arguments and the table is
    // const.
    for (auto [command, problem] : cases) {
        command.insert(command.begin(), Process::built("redudavuv"));
        const Process::Result result = Process(command).finish();
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.output, HasSubstr(problem));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

}  // namespace
