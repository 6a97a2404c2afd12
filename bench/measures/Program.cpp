/*
 * Runs the game as a process of its own and reads its speed from the frames it shows. For the two
 * table and home measurements, a `Driver` in this process first plays into a temporary folder, and
 * only when it is gone does the game open on that profile. The first-frame measurement has no such
 * preparation and compares the game with a bare program instead.
 */
#include "bench/Table.h"
#include "bench/Timing.h"
#include "bench/WatchedProgram.h"
#include "bench/measures/Measures.h"
#include "drive/Players.h"
#include "drive/TemporaryFolder.h"
#include "profile/DataSource.h"
#include "profile/features/FishData.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/DeckItemSprite.h"

namespace bench {
namespace {

constexpr Target kFirstFrame = Target::atMost(1.5, "x bare");
constexpr Target kStillTable = Target::atMost(3, "% of a core");
/// Sixty, but for a frame or two.
constexpr Target kFrameRate = Target::atLeast(58, "frames/s");

constexpr int kLaunches = 9;
constexpr double kSecondsToSettle = 5;
constexpr double kSecondsWatched = 3;

/// The desktop game goes by the real clock, and must not find that the day has changed.
std::string localTime()
{
    const std::time_t time = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", std::localtime(&time));
    return text;
}

/// Leaves a profile that opens on a deal in play, with its clock running and no hints to come.
void saveDealInPlay(const std::string& folder)
{
    // This driver ends with the function, so it no longer holds the folder when the game is
    // launched on it.
    Driver driver({.profile = folder, .clock = localTime()});
    appSetting()->setAutoHintsEnable(false);
    gameUser()->setIsDidGuide(true);
    driver.launch();
    if (!driver.waitForTable())
        throw std::runtime_error("the first deal did not come");
    driver.tap(driver.find<CardLayer>()->getDeckItem());
    driver.waitForTable();
    appInfo()->setIsNewUser(true);  // whose launch skips home
    driver.background();
}

void saveVeteranAtHome(const std::string& folder)
{
    constexpr int kWinsForEveryFeature = 25;
    Driver driver({.profile = folder, .clock = localTime()});
    drive::becomeReturningPlayer(kWinsForEveryFeature);
    // Chosen before the launch, so that home comes up with this background already in place.
    gameUser()->setGameBgID(kFishbowlFishMap);
    drive::launchToHome(driver);
    driver.background();
}

struct Activity {
    double framesPerSecond;
    double percentOfCore;
};

// The folder is declared before the game, so it is destroyed after it and exists as long as the
// process is watched.
Activity watchOnceSettled(void (*saveProfile)(const std::string&))
{
    const drive::TemporaryFolder profile;
    saveProfile(profile.getPath());
    WatchedProgram game = WatchedProgram::game(profile.getPath());
    game.watch(kSecondsToSettle);
    // The age is taken on both sides of the watch, so the time and CPU spent on launching and
    // settling drop out.
    const Moment start = game.age();
    const auto frames = static_cast<double>(game.watch(kSecondsWatched).size());
    const Moment span = game.age() - start;
    // Spans are in milliseconds: 180 frames in 3000 ms make 60 a second, and 90 ms of CPU in them
    // make 3 % of a core.
    return {1000 * frames / span.wall, 100 * span.cpu / span.wall};
}

}  // namespace

void measureFirstFrame()
{
    const drive::TemporaryFolder profile;
    std::vector<Moment> bareLaunches, gameLaunches;
    // Bare and game launches take turns, so that a slow stretch of the machine falls on both sides
    // of the ratio.
    for (int launch = 0; launch < kLaunches; ++launch) {
        bareLaunches.push_back(WatchedProgram::bare().nextFrame());
        gameLaunches.push_back(WatchedProgram::game(profile.getPath()).nextFrame());
    }
    const Moment bare = least(bareLaunches), game = least(gameLaunches);
    printRow("first frame", game.wall / bare.wall, kFirstFrame,
             format("%.0f ms, bare %.0f; CPU %.0f ms, bare %.0f", game.wall, bare.wall, game.cpu, bare.cpu));
}

void measureStillTable()
{
    const Activity table = watchOnceSettled(saveDealInPlay);
    printRow("still table", table.percentOfCore, kStillTable, format("%.1f frames/s", table.framesPerSecond));
}

void measureFrameRate()
{
    const Activity home = watchOnceSettled(saveVeteranAtHome);
    printRow("home in the aquarium", home.framesPerSecond, kFrameRate, format("%.0f %% of a core", home.percentOfCore));
}

}  // namespace bench
