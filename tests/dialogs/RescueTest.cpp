/*
 * Checks what each way out of a stuck deal costs and which codes it reports: a wand, coins, a
 * video, a pack from the shop or a gift. A test sets the wallet, opens a dialog, presses a button
 * and compares the wallet and codes, the list of reported codes. Tests that loop over several
 * dialogs take the list with std::exchange, which empties it so the next round starts clean.
 */
#include "common_ui/VideoButton.h"
#include "dialogs/WatchVideoLayer.h"
#include "dialogs/rescue/GetStuckLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "dialogs/rescue/OneMoreGame.h"
#include "dialogs/rescue/ShopLayer.h"
#include "profile/DataSource.h"
#include "support/DialogTest.h"

namespace {

// Compared with the whole list of codes, so a move reported twice fails as surely as one not
// reported.
const std::vector<int> kOneWandMove{kPauseItemUseMagicStick};

class RescueTest : public DialogTest {
protected:
    static void setWallet(int coins, int wands)
    {
        // Coins are set by adding the difference: from 1000 to 400 adds -600.
        gameUser()->addGoldCoinsNum(coins - gameUser()->getGoldCoinsNum());
        gameUser()->setPropNumber(kPropMagicStick, wands);
    }
    static std::pair<int, int> wallet()
    {
        return {gameUser()->getGoldCoinsNum(), gameUser()->getPropNumber(kPropMagicStick)};
    }
};

TEST_F(RescueTest, AMoveCostsAWandOrElseCoins)
{
    setWallet(400, 1);
    // The rounds share one wallet, so their order matters. The first spends the wand and leaves
    // (400, 0); the second finds no wand, pays 400 coins and leaves (0, 0).
    for (const auto& [button, left] : {std::pair{"MagicWand_TryNow", std::pair(400, 0)}, {"yellowNum", {0, 0}}}) {
        open(NoMoreMovesLayer::create(0, false));
        ASSERT_TRUE(press(button));
        wait(1);
        EXPECT_EQ(wallet(), left);
        EXPECT_EQ(std::exchange(codes, {}), kOneWandMove);
    }
}

TEST_F(RescueTest, TooFewCoinsLeadToFreeCoinsWhoseVideoBuysNoMove)
{
    // One coin short of the 400 a move costs, so the press leads to the free coins instead.
    setWallet(399, 0);
    open(NoMoreMovesLayer::create(0, false));
    ASSERT_TRUE(press("yellowNum"));
    wait(1);
    ASSERT_TRUE(press("Shop_Des_get"));
    ASSERT_TRUE(waitUntil([this] { return !find<WatchVideoLayer>(); }));
    // The video adds 80 to the 399 coins. It pays in coins alone, so no move may be reported.
    EXPECT_EQ(wallet(), std::pair(479, 0));
    EXPECT_TRUE(codes.empty());
}

TEST_F(RescueTest, OnlyTurningDownAnUnaskedRescueCountsAsClosed)
{
    setWallet(0, 3);
    for (const bool onRequest : {false, true}) {
        const auto rescue = open(NoMoreMovesLayer::create(0, onRequest));
        ASSERT_TRUE(press("MagicWand_Later"));
        wait(1);
        // Later counts as closing when the rescue came up unasked, but not when the player had
        // requested it.
        EXPECT_EQ(rescue->getDidClose(), !onRequest);
    }
    // The back key is a different way out: even an unasked rescue left by it does not count as
    // closed.
    const auto rescue = open(NoMoreMovesLayer::create(0, false));
    ASSERT_TRUE(backOutOf(rescue));
    EXPECT_FALSE(rescue->getDidClose());
}

TEST_F(RescueTest, OnlyACompletedVideoBuysAMoveAndBackCannotLoseIt)
{
    // Factories rather than dialogs, so that each one is created in its own round, after the
    // wallet has been emptied.
    const std::function<QVAlertLayer*()> dialogs[] = {[] { return NoMoreMovesLayer::create(0, false); },
                                                      ShopLayer::create};
    for (const auto& create : dialogs) {
        setWallet(0, 0);
        const auto dialog = open(create());
        // With no video on hand the press only sets the button loading; it has to recover by
        // itself once a video is there.
        java("isVideoAdAvailable", "false");
        ASSERT_TRUE(press("VideoButton"));
        EXPECT_TRUE(find<VideoButton>()->isLoading());
        java("isVideoAdAvailable", "true");
        wait(1);

        setVideosComplete(false);
        ASSERT_TRUE(press("VideoButton"));
        wait(5);
        EXPECT_TRUE(codes.empty());

        setVideosComplete(true);
        ASSERT_TRUE(press("VideoButton"));
        // Backing out starts right after the press, and the completed video must still yield
        // exactly one move.
        ASSERT_TRUE(backOutOf(dialog));
        EXPECT_EQ(std::exchange(codes, {}), kOneWandMove);
        EXPECT_EQ(wallet(), std::pair(0, 0));
        wait(1);
    }
}

TEST_F(RescueTest, WithNoVideoReadyTheRescueWaitsInSightWhereTheShopLetsThePressFindOut)
{
    setWallet(0, 0);
    // The flag tells whether the button already shows itself as loading when the dialog opens.
    const std::tuple<const char*, std::function<QVAlertLayer*()>, bool> dialogs[] = {
        {"rescue", [] { return NoMoreMovesLayer::create(0, false); }, true},
        {"shop", ShopLayer::create, false},
    };
    for (const auto& [what, create, waitsInSight] : dialogs) {
        SCOPED_TRACE(what);
        java("isVideoAdAvailable", "false");
        const auto dialog = open(create());
        EXPECT_EQ(find<VideoButton>()->isLoading(), waitsInSight);
        EXPECT_EQ(showsFrame("LoadingIcon"), waitsInSight);
        // A button that is loading takes no press. The shop's looks ready, takes the press and
        // starts loading only then.
        EXPECT_EQ(press("VideoButton"), !waitsInSight);
        EXPECT_TRUE(find<VideoButton>()->isLoading());

        java("isVideoAdAvailable", "true");
        wait(1);
        EXPECT_FALSE(find<VideoButton>()->isLoading()) << "a cached video brings the button back";
        ASSERT_TRUE(press("VideoButton"));
        ASSERT_TRUE(backOutOf(dialog));
        EXPECT_EQ(std::exchange(codes, {}), kOneWandMove);
        wait(1);
    }
}

TEST_F(RescueTest, OneWandOfAPackIsUsedAtOnce)
{
    // One coin below the price of the pack, so nothing may be bought.
    setWallet(1949, 0);
    const auto shop = open(ShopLayer::create());
    ASSERT_TRUE(press("magic2"));
    EXPECT_TRUE(showsText("Shop_Des_NotEnoughCoins"));
    EXPECT_EQ(wallet(), std::pair(1949, 0));

    setWallet(1950, 0);
    ASSERT_TRUE(press("magic2"));
    ASSERT_TRUE(backOutOf(shop));
    // The pack takes all 1950 coins and holds five wands: one goes into the reported move and four
    // remain.
    EXPECT_EQ(wallet(), std::pair(0, 4));
    EXPECT_EQ(codes, kOneWandMove);
}

TEST_F(RescueTest, TheShopReturnsToTheRescueThatPushedIt)
{
    setWallet(0, 0);
    // Without wands or coins the action leads to the shop. Closing it must bring back the rescue
    // with its video button still working.
    open(NoMoreMovesLayer::create(0, false))->magicItemAction();
    wait(1);
    ASSERT_TRUE(find<ShopLayer>() && press("close"));
    wait(1);
    ASSERT_TRUE(find<NoMoreMovesLayer>() && press("MagicWand_Watch"));
    wait(6);
    EXPECT_EQ(codes, kOneWandMove);
}

TEST_F(RescueTest, TheGiftIsPaidOnceByButtonOrBackKey)
{
    // Keeps the first code from dismissing the dialog, so that a second press can still reach it.
    dismissesOnCode = false;
    setWallet(0, 0);
    open(GetStuckLayer::create(false));
    ASSERT_TRUE(press("GetStuckLayer_Btn"));
    press("GetStuckLayer_Btn");
    wait(1);
    EXPECT_EQ(wallet().second, 5);
    EXPECT_EQ(std::exchange(codes, {}), std::vector{GetStuckLayer::kCodeShowWandButton});

    // Backed out of at once, the gift is paid all the same, taking the wands from 5 to 10. Created
    // with true, the dialog also reports that a wand is to be used.
    ASSERT_TRUE(backOutOf(open(GetStuckLayer::create(true), 0)));
    EXPECT_EQ(wallet().second, 10);
    EXPECT_EQ(codes, (std::vector{GetStuckLayer::kCodeShowWandButton, GetStuckLayer::kCodeUseWand}));
}

TEST_F(RescueTest, ThePromptCanBeSwitchedOffAndDealsOnce)
{
    dismissesOnCode = false;
    open(OneMoreGame::create());
    // Each press flips the setting, which starts switched on: off, on, off.
    for (const bool enabled : {false, true, false}) {
        ASSERT_TRUE(press("OneMoreGame_NoDisplay"));
        EXPECT_EQ(gameUser()->getDidShowOneMoreGame(), enabled);
    }
    // Both presses must land, yet just one deal may be reported.
    ASSERT_TRUE(press("OneMoreGame_Random") && press("OneMoreGame_Random"));
    EXPECT_EQ(codes, std::vector{OneMoreGame::kCodeRandomDeal});
}

}  // namespace
