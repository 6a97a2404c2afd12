// From a fresh install through the first win to home and the next deal, by touches alone.

#include "common_ui/GameBgFitSprite.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/fish/FishSprite.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/result/GameOverLayer.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "shell/GameBGLayer.h"
#include "shell/home/HomeLayer.h"
#include "support/GameTest.h"
#include "table/GameLayer.h"

namespace {

// A fatal assertion leaves only the function it stands in, so tests that share this first win wrap
// the helper in ASSERT_NO_FATAL_FAILURE to stop as well.
class FirstDealsTest : public GameTest {
protected:
    /// Ends with the result on screen and ready.
    void winTheFirstDeal()
    {
        launch();
        ASSERT_TRUE(waitForTable());
        EXPECT_FALSE(find<HomeLayer>());
        ASSERT_TRUE(solve());
        ASSERT_TRUE(waitFor<GameOverLayer>(30));
        wait(8);
        EXPECT_FALSE(find<GameLayer>());
    }
};

TEST_F(FirstDealsTest, TheFirstWinLeadsToTheAquariumPaysOnceAndPlayDealsAnew)
{
    const int coinsAtFirst = gameUser()->getGoldCoinsNum();
    ASSERT_NO_FATAL_FAILURE(winTheFirstDeal());
    // The table has gone by now, so the level is read from GameBGLayer, and before the press that
    // leaves the result.
    const int wonLevel = find<GameBGLayer>()->getGameData()->getLevelId();
    ASSERT_TRUE(press("GameOver_Ok"));
    drive::settleAtHome(driver());

    EXPECT_EQ(find<GameBgFitSprite>()->getBgID(), 28);
    EXPECT_EQ(findAll<FishSprite>().size(), 6u);
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coinsAtFirst + 80);
    // The stored balance and the number on screen are checked apart, as either could be right
    // without the other.
    EXPECT_EQ(find<GoldSprite>()->getShownCount(), coinsAtFirst + 80);

    ASSERT_TRUE(press("HomeBottomItem_Play"));
    ASSERT_TRUE(waitForTable());
    EXPECT_FALSE(find<HomeLayer>());
    EXPECT_NE(find<GameLayer>()->getGameData()->getLevelId(), wonLevel);
    // These are pointers: both layers must share one deal, not hold two equal ones.
    EXPECT_EQ(find<GameBGLayer>()->getGameData(), find<GameLayer>()->getGameData());

    // A second start must not pay the win again: the balance stays 80 above the start, not 160.
    background();
    relaunch();
    drive::settleAtHome(driver());
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coinsAtFirst + 80);
}

TEST_F(FirstDealsTest, ClosingTheGameDuringTheCelebrationKeepsTheWin)
{
    const int coinsAtFirst = gameUser()->getGoldCoinsNum();
    launch();
    ASSERT_TRUE(waitForTable() && solve());
    // Half a second after the last move the result has not been dismissed, so the win and its
    // coins must already be kept without any press.
    wait(0.5f);
    background();
    relaunch();
    drive::settleAtHome(driver());
    EXPECT_EQ(gameUser()->getWinLevelNum(), 1);
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coinsAtFirst + 80);
}

TEST_F(FirstDealsTest, ADealClosedWhileItFinishesItselfIsWonOnTheNextVisit)
{
    gameUser()->setIsDidGuide(true);
    launch();
    ASSERT_TRUE(waitForTable());
    // With the whole pack in the stock, nothing stands in the way of auto-complete.
    GameData* deal = gameUser()->getGameData();
    // The cards are moved in the deal's data, not by touches. Each pass takes the last card off
    // the pile, and the null from an empty pile ends the loop.
    for (const CardStackIndex pile : kTableStacks) {
        while (CardData* card = deal->getCardStackData(pile)->getLastCard())
            deal->movedCardToOtherStack(card, pile, kCardStackDeck);
    }
    ASSERT_TRUE(press("Btn_hint"));
    wait(1);
    ASSERT_TRUE(press("GameLayer_btn_Autocomplete"));
    wait(1);
    // The game goes away one second into auto-complete. After the return nothing solves the deal,
    // so Play alone has to bring the result.
    background();
    relaunch();
    drive::settleAtHome(driver());
    ASSERT_TRUE(press("HomeBottomItem_Play"));
    ASSERT_TRUE(waitFor<GameOverLayer>(30));
    EXPECT_EQ(gameUser()->getWinLevelNum(), 1);
}

TEST_F(FirstDealsTest, BackLeavesTheResultAndDoesNotReachHome)
{
    ASSERT_NO_FATAL_FAILURE(winTheFirstDeal());
    back();
    ASSERT_TRUE(waitFor<HomeLayer>());
    // The pause gives a late dialog time to appear; without it the two checks below could pass too
    // early.
    wait(1);
    EXPECT_FALSE(find<QuitGameLayer>());
    EXPECT_FALSE(find<GameOverLayer>());
}

TEST_F(FirstDealsTest, ADeviceShortOfMemoryDropsTheTableBeforeTheResult)
{
    java("getMemoryTotalSize", "2048");
    launch();
    ASSERT_TRUE(waitForTable() && solve());
    ASSERT_TRUE(waitUntil([this] { return !find<GameLayer>(); }, 30));
    // This must follow at once, with no wait between: the result is due within half a second of
    // the table's going, and the gap is what the test is about.
    EXPECT_FALSE(find<GameOverLayer>());
    EXPECT_TRUE(waitFor<GameOverLayer>(0.5f));
}

}  // namespace
