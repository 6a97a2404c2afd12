// The home screen of a player for whom every feature is open.

#include "common_ui/SideButton.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"
#include "shell/home/HomeLayer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWins = 25;

/// How many side buttons stand at that x, each checked to be in its row.
int countColumn(Driver& driver, float x)
{
    std::vector<float> heights;
    for (const SideButton* button : driver.findAll<SideButton>()) {
        if (std::abs(button->getWorldPosition().x - x) < 0.01f)
            heights.push_back(button->getWorldPosition().y);
    }
    // Sorting from the highest y down ties each button to its row whatever order findAll returns.
    // Row 0 is then due 180 / 1.6 = 112.5 below the top edge and row 1 at 330 / 1.6 = 206.25, so a
    // gap in the column fails the checks from that row on.
    std::ranges::sort(heights, std::greater());
    for (std::size_t row = 0; row < heights.size(); ++row)
        EXPECT_NEAR(heights[row], windowSize().height - (180 + 150 * row) / 1.6f, 0.01f);
    return static_cast<int>(heights.size());
}

std::pair<int, int> countColumns(Driver& driver)
{
    // The columns mirror each other in a width of 480: 75 / 1.6 = 46.875 from the left edge, and
    // 433.125.
    return {countColumn(driver, 75 / 1.6f), countColumn(driver, 480 - 75 / 1.6f)};
}

TEST(VeteranHomeTest, NineButtonsStandInTheirColumnsAndAnnouncementsComeOneAtATimeAndOnce)
{
    // Rows are measured from the top edge, so the same formula has to hold on both screen heights.
    // Each round builds its own driver and player.
    for (const Size screen : {kShortScreen, kTallScreen}) {
        Driver driver({.size = screen, .java = {{"getMemoryTotalSize", "4096"}}});
        drive::becomeReturningPlayer(kWins);
        driver.launch();
        // The back key accepts the mission event's invitation to its themes.
        EXPECT_THAT(drive::settleAtHome(driver),
                    ElementsAre("PuzzleLayer", "MergeUnlockLayer", "NewRankedMatchStartLayer", "NewActivity2Layer",
                                "StartMissionActivityLayer", "ActivityThemesLayer"));
        EXPECT_EQ(countColumns(driver), std::pair(4, 5));

        // The second launch must bring no announcement, so the record of what was shown has to
        // outlive the relaunch.
        driver.background();
        driver.relaunch();
        EXPECT_THAT(drive::settleAtHome(driver), IsEmpty());
        EXPECT_THAT(driver.missing(), IsEmpty());
    }
}

using VeteranTest = GameTest;

TEST_F(VeteranTest, ADeviceShortOfMemoryHasNeitherPassNorLeague)
{
    // Half the memory of the test above, set before the launch. Each column is then one button
    // short, 3 and 4 instead of 4 and 5, which fits the two absent icons.
    java("getMemoryTotalSize", "2048");
    drive::becomeReturningPlayer(kWins);
    drive::launchToHome(driver());
    EXPECT_EQ(countColumns(driver()), std::pair(3, 4));
    EXPECT_FALSE(showsButton("PassHomeIcon"));
    EXPECT_FALSE(showsButton("rankedMatchHomeIcon"));
}

TEST_F(VeteranTest, EveryButtonOpensItsScreenAndBackLeadsHome)
{
    const std::pair<const char*, const char*> screens[] = {
        {"HomeLayer/statistics", "StatisticsLayer"},
        {"HomeLayer/seting", "SettingLayer"},
        {"GoldSprite", "WatchVideoLayer"},
        {"HomeLayer/missionIcon", "DailyMissionActivityLayer"},
        {"PuzzleItem", "PuzzleLayer"},
        {"VideoGoldItem", "WatchVideoLayer"},
        {"rankedMatchHomeIcon", "RankedMatchLayer"},
        {"HomeLayer/themeIcon", "ThemesLayer"},
        {"missionThemeIcon", "ActivityThemesLayer"},
        {"CupItem", "TrophyRoomLayer"},
        {"HomeLayer/redudavuvPassHomeIcon", "RedudavuvPassLayer"},
        {"HomeBottomItem_Challenge", "DailyChallengeLayer"},
    };
    drive::becomeReturningPlayer(kWins);
    drive::launchToHome(driver());
    activityData()->getRedudavuvPassData()->setDisplayAllBonus(true);  // its first guide holds the back key
    for (const auto& [button, screen] : screens) {
        ASSERT_TRUE(press(button)) << button;
        // The list must hold this one name, which proves that the button opened its screen and
        // that nothing else came up on the way back.
        EXPECT_THAT(drive::settleAtHome(driver()), ElementsAre(screen));
    }
    // This one stands last and outside the table because it is checked through the home layer
    // while still open, and nothing closes it afterwards.
    ASSERT_TRUE(press("MergeMainItemSprite"));
    EXPECT_TRUE(find<HomeLayer>()->isHaveOtherLayerOpne());
}

TEST_F(VeteranTest, RandomTouchesAndPassingDaysBreakNothing)
{
    drive::becomeReturningPlayer(kWins);
    launch();
    // Touches fall on both sides of each jump of four days, so the eight rounds cover 32 days. The
    // check is that home comes up again after each relaunch.
    for (int round = 0; round < 8; ++round) {
        monkey(150);
        advanceClock(4 * 24 * 3600);
        monkey(50);
        background();
        relaunch();
        ASSERT_TRUE(waitFor<HomeLayer>()) << "round " << round;
    }
}

}  // namespace
