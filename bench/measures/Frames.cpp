/*
 * Measures what a frame costs while a card is dragged, and how fast the game runs without drawing.
 * The drag is given as a multiple of a bare window's frame, which makes the figure depend less on
 * the machine. Both sides are sampled in alternating rounds, reduced to a median per round, and
 * then to the best round. The speed measure instead counts the frames of one long scripted session
 * and compares their playing time with the processor time spent.
 */
#include "bench/Screen.h"
#include "bench/Table.h"
#include "bench/Timing.h"
#include "bench/WatchedProgram.h"
#include "bench/measures/Measures.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "profile/features/FishData.h"
#include "table/cards/CardLayer.h"

namespace bench {
namespace {

constexpr Target kDragFrame = Target::atMost(2, "x bare");
constexpr Target kDriveSpeed = Target::atLeast(200, "x real time");

constexpr int kFelt = 0;
// The bare window and the drag take turns, so a spell of load is less likely to fall on one side
// alone.
constexpr int kDragRounds = 4;
constexpr int kFramesPerRound = 40;

void openTable(Driver& driver, int background)
{
    drive::becomeReturningPlayer(1);
    gameUser()->setIsDidGuide(true);
    gameUser()->setGameBgID(background);
    drive::launchToHome(driver);
    if (!driver.press("HomeBottomItem_Play") || !driver.waitForTable())
        throw std::runtime_error("the table did not open");
}

Moment typicalBareFrame()
{
    // A new process each round, killed on return, so it does not compete with the drag that is
    // timed next.
    WatchedProgram bare = WatchedProgram::bare();
    std::vector<Moment> frames(kFramesPerRound);
    std::ranges::generate(frames, [&] { return bare.nextFrame(); });
    // Forty moments make 39 intervals. The median passes over a few slow ones, such as those at
    // startup.
    return median(intervals(frames));
}

/// Carries the card that the finger holds once round the middle of the table.
Moment typicalDragFrame(Driver& driver, Screen& screen)
{
    constexpr float kRadius = 150;
    std::vector<Moment> frames;
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
        // Forty frames make steps of 9 degrees, so frame 10 is at 90 degrees, an offset of 150
        // along y.
        const float angle = radians(360.0f * static_cast<float>(frame) / kFramesPerRound);
        // The span takes in the game's response to the move as well as listing and rasterising the
        // frame.
        frames.push_back(timeOf([&] {
            driver.move(windowCenter() + Point{std::cos(angle), std::sin(angle)} * kRadius);
            screen.gather();
            screen.show();
        }));
    }
    return median(frames);
}

void measureDragOn(Screen& screen, int background, const std::string& name)
{
    Driver driver;
    openTable(driver, background);
    const CardLayer* table = driver.find<CardLayer>();
    const Node* card = table->getCardSprite(table->getGameData()->getCardStackData(kCardStackTable1)->getLastCard());
    const Point start = card->getWorldBox().center();
    // The finger is never lifted, so the card stays held through all rounds.
    driver.down(start);

    std::vector<Moment> bareRounds, dragRounds;
    for (int round = 0; round < kDragRounds; ++round) {
        bareRounds.push_back(typicalBareFrame());
        dragRounds.push_back(typicalDragFrame(driver, screen));
    }
    // A card that still covers its starting point was not carried along, and the frames would have
    // timed a table without a drag.
    if (card->getWorldBox().contains(start))
        throw std::runtime_error("the card did not follow the finger");
    const Moment bare = least(bareRounds), drag = least(dragRounds);
    printRow("frame of a drag, " + name, drag.cpu / bare.cpu, kDragFrame,
             format("CPU %.1f ms, bare %.1f; wall %.1f ms, bare %.1f", drag.cpu, bare.cpu, drag.wall, bare.wall));
}

}  // namespace

void measureDrag()
{
    Screen screen;
    measureDragOn(screen, kFelt, "on felt");
    measureDragOn(screen, kFishbowlFishMap, "in the aquarium");
}

void measureDriveSpeed()
{
    constexpr int kMonkeyInputs = 300;
    double frames = 0;
    // The hook counts frames from the start of the launch, and the driver itself is made before
    // the clock starts.
    Driver driver({.afterFrame = [&] { ++frames; }});
    const Moment spent = timeOf([&] {
        openTable(driver, kFishbowlFishMap);
        if (!driver.solve())
            throw std::runtime_error("the deal was not won");
        driver.monkey(kMonkeyInputs);
    });
    const double seconds = frames / Driver::kFramesPerSecond;
    // Both sides are in milliseconds: 60 s of frames for 200 ms of processor time is 60000 / 200 =
    // 300 times real time.
    printRow("drive, without drawing", 1000 * seconds / spent.cpu, kDriveSpeed,
             format("%.0f s of launch, home, a won deal and monkey", seconds));
}

}  // namespace bench
