// Every offer of a video, reached as a player reaches it, and taken through every way a video can go.
// The calendar's offer is missing: no day is ever locked, so its button never shows.

#include "JourneyTest.h"
#include "daily/missions/MissionBoxReward.h"
#include "dialogs/rescue/ShopLayer.h"
#include "merge/board/MergeBoard.h"
#include "merge/pieces/MergeItemSprite.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "table/GameLayer.h"
#include "themes/lucky/LuckyThemeLayer.h"
#include "themes/shop/ThemeShop.h"
#include "themes/wheels/RewardWheelLayer.h"

namespace {

using Count = std::function<int()>;

class VideoOffersTest : public JourneyTest {
protected:
    // Adding the three up lets one measure serve prizes of coins and of wands, and an amount that
    // moves from the gold change to the coins leaves the sum as it was. A wand weighs as much as
    // one coin.
    static int wealth() { return coins() + gameUser()->getGoldChangeNum() + wands(); }

    /// The offer is on screen. `count` measures what it pays, and `due` is what that should be in the end.
    void tryEveryOutcome(const char* button, const Count& count, const Count& due)
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Read before the first press, as both the abandoned and the completed video are measured
        // against it.
        const int before = count();
        look("video-" + name);

        java("isVideoAdAvailable", "false");
        ASSERT_TRUE(press(button));
        wait(1);
        EXPECT_TRUE(showsLoading()) << "without a video";
        look("video-" + name + "-loading");
        java("isVideoAdAvailable", "true");
        wait(1);
        EXPECT_FALSE(showsLoading()) << "once a video has come";

        setVideosComplete(false);
        // Empties the record of calls, so that the count below covers this one press and not the
        // attempt without a video.
        takeCalls();
        ASSERT_TRUE(press(button));
        wait(3);
        EXPECT_EQ(countCalls("showVideoAd"), 1);
        EXPECT_EQ(count(), before) << "after an abandoned video";

        setVideosComplete(true);
        ASSERT_TRUE(press(button));
        // Backs out of alerts frame by frame, at most 40 times, so that an alert that will not
        // close cannot hang the test.
        for (int frame = 0; frame < 40 && find<QVAlertLayer>(); ++frame)
            back();
        wait(8);
        backOutUntil([this] { return !find<QVAlertLayer>(); });
        wait(8);
        // The amount due is asked for at the very end because some prizes, such as a wheel's, are
        // not known before the video has been watched. The second check catches an offer whose due
        // amount equals what the player had already.
        EXPECT_EQ(count(), due());
        EXPECT_NE(count(), before);
    }
    void tryEveryOutcome(const char* button, const Count& count, int reward)
    {
        // The sum is fixed while the argument is built, before any button is pressed: with 100 at
        // hand and a reward of 80, 180 is due however often count() is asked later.
        tryEveryOutcome(button, count, [due = count() + reward] { return due; });
    }
    bool showsLoading() const { return showsFrame("Loading") || showsFrame("loading"); }

    /// How often the wand has been waved since this was first asked.
    int countWandUses()
    {
        const JavaValue use = std::string("MagicStick_Use_New");
        for (const drive::Call& call : takeCalls())
            wandUses_ += std::ranges::count(call.arguments, use);
        return wandUses_;
    }

    // Shared by the two mission tests, which differ in the day on the clock. Any clock setting has
    // to come before this, as the player is prepared here.
    void tryMissionBox()
    {
        prepare(14);
        arrive();
        sitDown();
        win();
        backOutTo<MissionBoxReward>();
        wait(3);
        tryEveryOutcome("Layer/x2", wealth, 150);
    }

    void tryDoublingThePrize()
    {
        // Taken before the button appears, so the sum comes out the same whether the single prize
        // is paid before or after the doubling is offered. With 300 at first and a prize of 50,
        // 400 is due.
        const int before = wealth();
        ASSERT_TRUE(waitUntil([this] { return showsButton("ClaimX2"); }, 20));
        wait(1);
        const int prize = find<RewardWheelLayer>()->getBonusNumber();
        tryEveryOutcome("ClaimX2", wealth, [=] { return before + 2 * prize; });
    }

    void openLuckyWheel()
    {
        prepare(10);
        arrive();
        sitDown();
        drawUntilOffered("LuckySpinItem");
        choose({"LuckySpinItem"});
    }

    static MergeGameData* mergeGame() { return gameUser()->getMergeGameData(); }
    void arriveAtMergeEvent()
    {
        prepare(8);
        arrive();
        mergeGame()->addHighItemTypes(kMergeItemBase5);
        // Adding the negative of the present number brings the plays to exactly zero, which is
        // what makes the panel offer free ones.
        mergeGame()->addMergePlayNum(-mergeGame()->getMergePlayNum());
    }

private:
    int wandUses_ = 0;
};

TEST_F(VideoOffersTest, FreeCoins)
{
    prepare(2);
    arrive();
    choose({"VideoGoldItem"});
    tryEveryOutcome("Shop_Des_get", wealth, 80);
}

TEST_F(VideoOffersTest, Result)
{
    prepare(2);
    gameUser()->setGameOVerAdDidShow(true);
    arrive();
    sitDown();
    win();
    tryEveryOutcome("OverAdItem", wealth, 80);
}

TEST_F(VideoOffersTest, RankedResult)
{
    prepare(25);
    gameUser()->setGameOVerAdDidShow(true);
    // Marks the help as shown beforehand, so that it does not come between the two buttons pressed
    // below.
    gameUser()->getRankedMatchData()->setDidShowHelp(true);
    arrive();
    choose({"rankedMatchHomeIcon", "LeagueRush_StartBtn"});
    win();
    // Points may wait as a change before they are booked, so both parts are summed. The player's
    // record is looked up anew each time.
    const auto points = [] {
        const RankedMatchItemData* player = gameUser()->getRankedMatchData()->getPlayDataOfId(kRankedPlayerId);
        return player->getCurPoints() + player->getChangePoints();
    };
    tryEveryOutcome("OverAdItem", points, 3);
}

TEST_F(VideoOffersTest, Rescue)
{
    prepare(6);
    prepareDeadEnd();
    arrive();
    sitDown();
    choose({"Btn_hint"});
    // The wand from the video is waved at once and not stored, so the uses are counted and the
    // number of wands must still be zero at the end.
    tryEveryOutcome(
        "MagicWand_Watch", [this] { return countWandUses(); }, 1);
    EXPECT_EQ(wands(), 0);
}

// No button leads to the shop.
TEST_F(VideoOffersTest, WandShop)
{
    prepare(6);
    arrive();
    sitDown();
    // The shop is built by hand and gets the game layer both as its delegate and as the node that
    // it is shown in.
    ShopLayer* shop = ShopLayer::create();
    shop->setDelegate(find<GameLayer>());
    shop->showInNode(find<GameLayer>());
    wait(1);
    tryEveryOutcome(
        "Shop_Des_get", [this] { return countWandUses(); }, 1);
    EXPECT_EQ(wands(), 0);
}

TEST_F(VideoOffersTest, EventMissions)
{
    tryMissionBox();
}

TEST_F(VideoOffersTest, DailyMissions)
{
    // Set before the player is prepared, so that the whole journey takes place on this day.
    setClock("2026-07-10T12:00:00");
    tryMissionBox();
}

TEST_F(VideoOffersTest, Pass)
{
    prepare(21);
    arrive();
    choose({"PassHomeIcon", "GameOver_SpinClaim"});
    tryEveryOutcome("ADicon_Green", wealth, 20);
}

TEST_F(VideoOffersTest, LuckyWheel)
{
    openLuckyWheel();
    // The reference keeps the wheel alive until its bonus number is read, by which time the layer
    // may have left the screen. That number is compared with the player's whole wealth, so this
    // test needs a player who starts with none.
    const RefPtr<RewardWheelLayer> wheel = find<RewardWheelLayer>();
    tryEveryOutcome("Btn_tap", wealth, [&wheel] { return wheel->getBonusNumber(); });
}

TEST_F(VideoOffersTest, LuckyWheelDoubling)
{
    openLuckyWheel();
    choose({"Btn_tap"});
    tryDoublingThePrize();
}

TEST_F(VideoOffersTest, WheelAfterAWin)
{
    // The wheel's week follows the merge game's fortnight.
    prepare(8);
    gameUser()->setDidSpinHelpLayer(true);
    arrive();
    // Fifteen days is one more than the fortnight, and the wheel is looked for after the player
    // has come back and won.
    advanceClock(15 * 86400);
    comeBack();
    sitDown();
    win();
    backOutTo<RewardWheelLayer>();
    choose({"GameOverSpinSpin"});
    tryDoublingThePrize();
}

TEST_F(VideoOffersTest, LuckyTheme)
{
    prepare(8);
    gameUser()->setWinNumOfDay(3);
    launch();
    backOutTo<LuckyThemeLayer>();
    const ThemesData* themes = gameUser()->getThemesData();
    // A copy of the theme on offer, so that the check stays with it even if the profile's current
    // theme changes. Ownership counts as 0 or 1, hence a reward of 1.
    const Theme offer{themes->getNowThemesType(), themes->getNowThemesTypeId()};
    tryEveryOutcome(
        "Shop_Des_get", [offer] { return theme_shop::isOwned(offer); }, 1);
}

TEST_F(VideoOffersTest, MergePlays)
{
    arriveAtMergeEvent();
    choose({"MergeMainItemSprite", "Merge_Use"});
    tryEveryOutcome(
        "Merge_PopFree", [] { return mergeGame()->getMergePlayNum(); }, 3);
}

TEST_F(VideoOffersTest, MergeBubble)
{
    arriveAtMergeEvent();
    // Put on the board before the panel opens. The count is 0 while the item is a bubble and 1
    // once it is freed; the last check makes sure that freeing it did not change its type.
    const RefPtr<MergeItemData> bubble = mergeGame()->addMergeItemData(2, 2, kMergeItemBase3, true);
    choose({"MergeMainItemSprite"});
    tap(find<MergeBoard>()->getItem({2, 2})->getWorldPosition());
    wait(0.5f);
    tryEveryOutcome(
        "bubbleBlueBtn", [&bubble] { return !bubble->getIsBubble(); }, 1);
    EXPECT_EQ(bubble->getMergeItemTypes(), kMergeItemBase3);
}

}  // namespace
