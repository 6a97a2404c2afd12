// The missions and the pass in the real game: from home to the table and back, by touch.

#include "daily/DailyTest.h"
#include "daily/missions/MissionBoxReward.h"
#include "drive/Players.h"
#include "profile/features/pass/ActivityData2.h"
#include "shell/home/HomeLayer.h"

namespace {

class DailyJourneysTest : public DailyTest {
protected:
    DailyJourneysTest() : DailyTest({.clock = "2026-07-10T09:00:00"}) {}

    void arriveWith(int wins)
    {
        drive::becomeReturningPlayer(wins);
        gameUser()->setDidShowChallengeUnlockLayer(true);
        gameUser()->getDailyMissionData()->randDailyMissionCfg();
        drive::launchToHome(*this);
    }

    /// Wins the deal, and backs out of everything until home is quiet. Notes the mission boxes on the way.
    void winAndComeHome()
    {
        ASSERT_TRUE(waitForTable() && solve());
        RefPtr<MissionBoxReward> last;
        for (int quiet = 0, turn = 0; quiet < 6; ++turn) {
            ASSERT_LT(turn, 300) << "home does not settle";
            // The exchange tells a new box from the one seen last turn, so a box that stays up for
            // several turns is noted once. RefPtr keeps the last one alive, so a new box cannot
            // reuse its address.
            if (auto* reward = find<MissionBoxReward>(); reward && std::exchange(last, reward) != reward)
                boxes.emplace_back(reward->getBox().gold, reward->getBox().wands);
            const bool hasDialog = find<QVAlertLayer>();
            const HomeLayer* home = find<HomeLayer>();
            // Home must stay finished and free of dialogs for six looks in a row, about three
            // seconds; a dialog or a busy home sets the count back to zero.
            quiet = home && home->getDoNextFinish() && !hasDialog ? quiet + 1 : 0;
            if (hasDialog)
                back();
            wait(0.5f);
        }
    }
    void winOrdinaryDeals(int count)
    {
        // A failed ASSERT in winAndComeHome returns from that method alone, so the loop has to
        // look for the failure itself.
        for (int deal = 0; deal < count && !HasFatalFailure(); ++deal) {
            ASSERT_TRUE(press("HomeBottomItem_Play"));
            winAndComeHome();
        }
    }

    std::vector<std::pair<int, int>> boxes;
};

TEST_F(DailyJourneysTest, ADaysWinsOpenTheThreeMissionBoxes)
{
    arriveWith(14);
    ASSERT_TRUE(press("missionIcon"));
    ASSERT_TRUE(pressWhenReady("close"));
    wait(2);
    ASSERT_TRUE(press("HomeBottomItem_Challenge"));
    ASSERT_TRUE(pressWhenReady("DailyChallenge_Begin_Btn"));
    ASSERT_NO_FATAL_FAILURE(winAndComeHome());
    ASSERT_NO_FATAL_FAILURE(winOrdinaryDeals(10));
    // One challenge win and ten ordinary ones open the boxes in this order, and the third adds a
    // wand.
    EXPECT_EQ(boxes, (std::vector<std::pair<int, int>>{{150, 0}, {200, 0}, {300, 1}}));

    background();
    // The day passes while the game is in the background, so the relaunch has to start the
    // missions afresh: 0/10 again, and no finished 1/1.
    advanceClock(86400);
    relaunch();
    drive::settleAtHome(*this);
    ASSERT_TRUE(press("missionIcon"));
    wait(1);
    EXPECT_TRUE(showsText("0/10"));
    EXPECT_FALSE(showsText("1/1"));
}

TEST_F(DailyJourneysTest, FourWinsOfTheFirstSeasonReachLevelThree)
{
    activityData()->addWinNumOfDay();
    arriveWith(21);
    ASSERT_NO_FATAL_FAILURE(winOrdinaryDeals(4));
    ASSERT_TRUE(press("redudavuvPassHomeIcon"));
    ASSERT_TRUE(pressWhenReady("GameOver_SpinClaim"));
    wait(6);
    EXPECT_TRUE(showsText("2A8"));

    background();
    // The level is read again after a relaunch, so it must have been kept.
    relaunch();
    drive::settleAtHome(*this);
    ASSERT_TRUE(press("redudavuvPassHomeIcon"));
    wait(3);
    EXPECT_TRUE(showsText("2A8"));
    EXPECT_EQ(activityData()->getCurLv(), 3);
}

}  // namespace
