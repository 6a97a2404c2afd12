/*
 * Plays the end-of-deal dialog by pressing, waiting and backing out, and checks what it shows,
 * pays and reports. The fixture is itself the dialog's delegate, so each dismissal lands in exits.
 * Gold is checked in two places: the pending amount in getGoldChangeNum and the wallet read
 * through coins(). Because the profile outlives a single dialog, a loop that opens several carries
 * gold from one round to the next.
 */
#include "dialogs/result/GameOverLayer.h"

#include "dialogs/result/DailyWinHelpLayer.h"
#include "dialogs/result/DailyWinLayer.h"
#include "dialogs/result/DailyWinPanel.h"
#include "dialogs/result/GameOverAdItem.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "support/DialogTest.h"

namespace {

class GameOverLayerTest : public DialogTest, public GameOverLayerDelegate {
protected:
    // The day's win count is set before the dialog is created. The seconds let the opening play
    // on, and the tests use them to act at a chosen stage of it.
    RefPtr<GameOverLayer> openResult(int winsToday, float seconds)
    {
        gameUser()->setWinNumOfDay(winsToday);
        GameOverLayer* result = GameOverLayer::create(gameUser()->getGameData());
        result->setGameOverLayerDelegate(this);
        return open(result, seconds);
    }
    // Each entry is one dismissal: false for a plain exit by OK or the back key, true for a new
    // deal.
    void gameOverLayerDelegate_Dismiss(bool newGame) override { exits.push_back(newGame); }
    static int coins() { return gameUser()->getGoldCoinsNum(); }
    static int wands() { return gameUser()->getPropNumber(kPropMagicStick); }

    std::vector<bool> exits;
};

TEST_F(GameOverLayerTest, ShowsTheDealAndHoldsThePlayerUntilTheBarHasFilled)
{
    GameData* deal = gameUser()->getGameData();
    // 3600 seconds must read as 01:00:00.
    deal->addPlayTime(3600);
    deal->addScore(700);
    gameUser()->setBestScore(700);
    const auto result = openResult(4, 2.2f);
    EXPECT_TRUE(showsText("01:00:00"));
    EXPECT_TRUE(showsText("GameOver_Best")) << "an equal score is a best";
    EXPECT_TRUE(showsText("0/5"));
    // The result is ignored on purpose, since what counts is that this early press leads to no
    // exit.
    press("GameOver_Ok");
    EXPECT_FALSE(result->closeLayerDismiss());
    EXPECT_TRUE(exits.empty());

    wait(0.5f);
    EXPECT_TRUE(showsText("1/5"));
    ASSERT_TRUE(press("GameOver_Ok"));
    // OK has already dismissed the dialog, so the back key must not add a second false to exits.
    result->onBackKey();
    EXPECT_EQ(exits, std::vector{false});
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 0);
}

TEST_F(GameOverLayerTest, OnlyTheFirstDoubleIsFree)
{
    // The number of videos the round must cost. Pending gold is not reset in between, so it stands
    // at 80 after the free double and at 160 after the one paid for with a video.
    for (const int videos : {0, 1}) {
        // Empties the call log, so that countCalls sees this round's videos alone.
        takeCalls();
        const auto result = openResult(1, 3);
        ASSERT_TRUE(press("GameOverAdItem"));
        ASSERT_TRUE(waitUntil([&] {
            // The back key is hit at every poll while the gold doubles; it must neither cut the
            // doubling short nor pay twice.
            result->onBackKey();
            return showsText("160");
        }));
        ASSERT_TRUE(backOutOf(result));
        EXPECT_EQ(countCalls("showVideoAd"), videos);
        EXPECT_EQ(gameUser()->getGoldChangeNum(), 80 * (videos + 1));
    }
    EXPECT_EQ(exits.size(), 2u);
}

TEST_F(GameOverLayerTest, AnAbandonedOrMissingVideoDoublesNothingAndLeavesTheResultUsable)
{
    // Marks the free double as used, so the button depends on a video.
    gameUser()->setGameOVerAdDidShow(true);
    openResult(1, 3);
    setVideosComplete(false);
    ASSERT_TRUE(press("GameOverAdItem"));
    wait(5);

    java("isVideoAdAvailable", "false");
    ASSERT_TRUE(press("GameOverAdItem"));
    EXPECT_TRUE(showsText("Loading_Btn"));
    java("isVideoAdAvailable", "true");
    wait(1);
    EXPECT_FALSE(find<GameOverAdItem>()->isLoading());

    ASSERT_TRUE(press("GameOver_Ok"));
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 0);
}

TEST_F(GameOverLayerTest, TheBoxPaysOnceOnEveryWayOut)
{
    // Ways to leave while the box is up. Whichever is taken, the wallet must gain 70 coins and one
    // wand.
    const std::function<void(GameOverLayer&)> ways[] = {
        [](GameOverLayer&) {},  // the back key, while the box is still opening
        [this](GameOverLayer&) {
            wait(2);
            EXPECT_TRUE(press("DailyMissionLayer_Claim"));
            // A second claim may find no button, so its result is not checked; the wallet
            // comparison shows that it paid nothing.
            press("DailyMissionLayer_Claim");
        },
        [this](GameOverLayer& result) {
            wait(2);
            result.closeItemAction();
            wait(1);
            EXPECT_FALSE(find<DailyWinLayer>());
            EXPECT_TRUE(result.getParent());
        },
    };
    for (const auto& leave : ways) {
        // Reckoned anew each round, because the wallet keeps what the earlier rounds paid.
        const std::pair expected(coins() + 70, wands() + 1);
        const auto result = openResult(18, 3.8f);
        ASSERT_TRUE(find<DailyWinLayer>());
        leave(*result);
        ASSERT_TRUE(backOutOf(result));
        EXPECT_EQ(std::pair(coins(), wands()), expected);
    }
}

TEST_F(GameOverLayerTest, ThePanelEndsWithTheDaysLastBox)
{
    const int before = coins();
    gameUser()->setDidStopSpin(true);  // the count runs one ahead
    // With 0 seconds the player backs out before the opening has played, and the box's 100 coins
    // must arrive all the same.
    ASSERT_TRUE(backOutOf(openResult(53, 0)));
    EXPECT_EQ(coins(), before + 100);

    // One win later there is no panel to wait for, so the dialog agrees to close at 2.1 seconds,
    // where the first test is still refused at 2.2.
    const auto result = openResult(54, 2.1f);
    EXPECT_FALSE(find<DailyWinPanel>());
    EXPECT_TRUE(result->closeLayerDismiss());
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(GameOverLayerTest, TheHelpClosesByATapAndTheResultStays)
{
    openResult(1, 3);
    ASSERT_TRUE(press("GameOverLayer/help"));
    wait(1.5f);
    ASSERT_TRUE(find<DailyWinHelpLayer>());
    tap(windowCenter());
    wait(1);
    EXPECT_FALSE(find<DailyWinHelpLayer>());
    // The tap must be spent on the help; an entry here would mean it had also dismissed the result
    // beneath.
    EXPECT_TRUE(exits.empty());
}

TEST_F(GameOverLayerTest, ANewDealCreditsWhatIsPending)
{
    const int before = coins();
    gameUser()->setGoldChangeNum(80);
    const auto result = openResult(1, 3);
    // The 80 pending coins must move to the wallet, leaving nothing pending, and the exit must be
    // reported as a new deal.
    result->newDealItemAction();
    ASSERT_TRUE(backOutOf(result));
    EXPECT_EQ(exits, std::vector{true});
    EXPECT_EQ(coins(), before + 80);
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 0);
}

}  // namespace
