// Round after round of home, its screens, a deal and its result: what a long evening of play leaves behind.

#include "JourneyTest.h"

#include "shell/home/HomeLayer.h"
#include "support/Scale.h"

#include <gmock/gmock.h>

namespace {

// Repeats a full round of play and checks that live objects and texture bytes stay within a limit.
// The warm-up rounds set that limit as the highest count seen after any of them, and each later
// round is measured at the same point, at home after a result. playRound visits every screen in
// kScreens, wins one deal and returns home, so the measurements compare like with like.
constexpr int kWins = 25;
/// The first rounds fill the caches and open what a new player is shown once.
constexpr int kWarmUpRounds = 3;

// Names of home buttons, pressed in this order in each round; each must be reachable from a
// settled home.
const char* const kScreens[] = {
    "HomeLayer/statistics",     "HomeLayer/seting", "HomeLayer/themeIcon", "HomeLayer/missionIcon",
    "HomeBottomItem_Challenge", "CupItem",          "PuzzleItem",          "rankedMatchHomeIcon",
};

struct Footprint {
    long objects;
    std::size_t textureBytes;
};

class RoundsTest : public JourneyTest {
protected:
    RoundsTest() : JourneyTest({.java = {{"getMemoryTotalSize", "4096"}}}) {}

    void playRound()
    {
        for (const char* screen : kScreens) {
            ASSERT_TRUE(press(screen)) << screen;
            EXPECT_EQ(drive::settleAtHome(driver()).size(), 1u) << screen;
        }
        const int wins = gameUser()->getWinLevelNum();
        sitDown();
        win();
        EXPECT_EQ(gameUser()->getWinLevelNum(), wins + 1);
        // A dialog may lie over home, so finding HomeLayer alone would not be enough.
        backOutUntil([this] { return find<HomeLayer>() && !find<QVAlertLayer>(); });
        drive::settleAtHome(driver());
    }

    Footprint measure()
    {
        // The pause comes before counting, so that what the last screen leaves behind has time to
        // go.
        wait(1);
        return {Object::liveCount(), textures().getTotalBytes()};
    }
};

TEST_F(RoundsTest, LiveObjectsAndTextureBytesDoNotGrow)
{
    prepare(kWins);
    arrive();
    Footprint most{};
    for (int round = 0; round < kWarmUpRounds; ++round) {
        playRound();
        const Footprint now = measure();
        // Each peak is kept by itself, so the two may come from different rounds.
        most = {std::max(most.objects, now.objects), std::max(most.textureBytes, now.textureBytes)};
    }

    // The number of further rounds can be scaled through ABUSE_ROUNDS.
    const int rounds = scaled("ABUSE_ROUNDS", 3);
    for (int round = 0; round < rounds; ++round) {
        playRound();
        const Footprint now = measure();
        // The limit is never raised here: a single object above the warm-up peak fails the test.
        ASSERT_LE(now.objects, most.objects) << "round " << round;
        ASSERT_LE(now.textureBytes, most.textureBytes) << "round " << round;
    }
    std::printf("%d rounds: at most %ld objects and %zu texture bytes\n", kWarmUpRounds + rounds, most.objects,
                most.textureBytes);
    EXPECT_THAT(missing(), testing::IsEmpty());
}

}  // namespace
