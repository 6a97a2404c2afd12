// From home through a ranked deal and its result back to the league, by touches alone.

#include "drive/Players.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "ranked/league/RankedMatchLayer.h"
#include "ranked/league/RankedMatchLevelUpLayer.h"
#include "ranked/result/RankedMatchOverLayer.h"
#include "support/GameTest.h"

namespace {

// Plays a ranked deal by button presses and checks the points booked for both sides.
// startRankedDeal writes the standings, launches and ends at the table with the opponent's id
// stored; the test then solves the deal, gives up or idles, and leaveResultBy leads from the
// result to the league. The helpers stop on fatal assertions, which return from the helper alone,
// so each call is wrapped in ASSERT_NO_FATAL_FAILURE to end the test too.
class LeagueTest : public GameTest {
protected:
    static RankedMatchData* league() { return gameUser()->getRankedMatchData(); }
    static int pointsOf(int id) { return league()->getPlayDataOfId(id)->getCurPoints(); }

    void startRankedDeal(int points, int opponentPoints)
    {
        drive::becomeReturningPlayer(25);
        gameUser()->setIsDidGuide(true);
        league()->startNewActivity();
        league()->setDidShowHelp(true);
        // The player's points go in before the loop, which copies the player's division to the
        // other entrants.
        league()->addPoints(points, league()->getPlayDataOfId(kRankedPlayerId));
        for (int id = 2; id <= kRankedEntrantCount; ++id) {
            league()->getPlayDataOfId(id)->setCurPoints(opponentPoints);
            league()->getPlayDataOfId(id)->setCurDanIndex(league()->getCurDanIndex());
        }
        drive::launchToHome(driver());
        ASSERT_TRUE(press("rankedMatchHomeIcon"));
        wait(4);
        ASSERT_TRUE(press("LeagueRush_StartBtn"));
        ASSERT_TRUE(waitForTable());
        // Kept now, as the tests read this entrant's points once the deal is over.
        opponent = league()->getPkAiId();
    }

    /// Presses a button of the result, and backs out of whatever home shows before the league.
    void leaveResultBy(const char* button)
    {
        // The wait is long enough for a deal that nobody plays to run out of time.
        ASSERT_TRUE(waitFor<RankedMatchOverLayer>(330));
        wait(3);
        ASSERT_TRUE(press(button));
        for (int tries = 0; tries < 10 && !waitFor<RankedMatchLayer>(8); ++tries)
            back();
        ASSERT_TRUE(find<RankedMatchLayer>());
    }

    int opponent = 0;
};

TEST_F(LeagueTest, ADoubledWinPromotesAndBringsNewOpponents)
{
    ASSERT_NO_FATAL_FAILURE(startRankedDeal(15, 10));
    ASSERT_TRUE(solve());
    ASSERT_NO_FATAL_FAILURE(leaveResultBy("RankedMatchOverAdItem"));
    // A win is worth 3 points here, so the doubled one makes 15 + 6 = 21.
    EXPECT_EQ(pointsOf(kRankedPlayerId), 21);
    EXPECT_EQ(league()->getCurDanIndex(), kRankedMatchDanBronze1);

    ASSERT_TRUE(waitFor<RankedMatchLevelUpLayer>());
    wait(1);
    ASSERT_TRUE(press("LeagueRush_PromotedBtn"));
    wait(1);
    EXPECT_TRUE(showsButton("LeagueRush_StartBtn"));
    // The old opponents stood at 10, so a range of 22 to 48 can only come from new ones.
    for (int id = 2; id <= kRankedEntrantCount; ++id)
        EXPECT_TRUE(pointsOf(id) >= 22 && pointsOf(id) <= 48) << pointsOf(id);
}

TEST_F(LeagueTest, AGiveUpIsBookedOnce)
{
    ASSERT_NO_FATAL_FAILURE(startRankedDeal(620, 610));
    ASSERT_EQ(league()->getCurDanIndex(), 12);
    for (const char* button : {"bottomLayer_btn_NewGame", "LeagueRush_GiveUpBtn", "Btn_Blue_small"}) {
        wait(1.5f);
        ASSERT_TRUE(press(button)) << button;
    }
    ASSERT_NO_FATAL_FAILURE(leaveResultBy("GameOver_Ok"));
    // One point off and five for the opponent; booking it twice would give 618 and 620.
    EXPECT_EQ(pointsOf(kRankedPlayerId), 619);
    EXPECT_EQ(pointsOf(opponent), 615);
}

TEST_F(LeagueTest, RunningOutOfTimeEarnsABeginnerAPointAndNoCoins)
{
    ASSERT_NO_FATAL_FAILURE(startRankedDeal(5, 10));
    const int coins = gameUser()->getGoldCoinsNum();
    // Nothing is played: the wait inside leaveResultBy lets the clock run out.
    ASSERT_NO_FATAL_FAILURE(leaveResultBy("GameOver_Ok"));
    EXPECT_EQ(pointsOf(kRankedPlayerId), 6);
    EXPECT_EQ(pointsOf(opponent), 13);
    // Coins still waiting to be added are counted too, so a late payment cannot slip by.
    EXPECT_EQ(gameUser()->getGoldCoinsNum() + gameUser()->getGoldChangeNum(), coins);
}

}  // namespace
