// What the first three wins of a fresh install pay, by touches alone.

#include "dialogs/result/GameOverLayer.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"

namespace {

// Wins three deals in a row on one fresh profile and checks the running total of coins at home, so
// each expected sum builds on the one before.
class ResultRewardsTest : public GameTest {
protected:
    bool win()
    {
        if (!waitForTable() || !solve() || !waitFor<GameOverLayer>(30))
            return false;
        // The result gets time to finish its entrance before a test presses its buttons.
        wait(6);
        return true;
    }
    bool playAndWin(const char* mode)
    {
        const bool chosen = press(mode);
        wait(1);
        return chosen && press("HomeBottomItem_Play") && win();
    }
    int coinsAtHome()
    {
        // The total is read only once home has settled.
        drive::settleAtHome(driver());
        return gameUser()->getGoldCoinsNum();
    }
};

TEST_F(ResultRewardsTest, AFreeDoubleADoubleByVideoAndTheDaysFirstBox)
{
    launch();
    ASSERT_TRUE(win() && press("GameOverAdItem"));
    // A draw-one win pays 80, doubled to 160; the draw-three win then adds twice 120, which makes
    // 400.
    EXPECT_EQ(coinsAtHome(), 160);

    ASSERT_TRUE(playAndWin("HomeBottomItem_3Card") && press("GameOverAdItem"));
    EXPECT_EQ(coinsAtHome(), 400);

    ASSERT_TRUE(playAndWin("HomeBottomItem_1Card") && press("DailyMissionLayer_Claim"));
    wait(3);
    ASSERT_TRUE(press("GameOver_Ok"));
    // The last win adds its plain 80, and the box the other 30 of the 110.
    EXPECT_EQ(coinsAtHome(), 510);
}

}  // namespace
