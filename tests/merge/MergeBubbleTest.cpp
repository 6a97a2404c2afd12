/*
 * Follows a bubble on the merge board from its offer to its end: it runs out of time, is bought
 * with coins, or is freed by a video. Each test places the bubble with some of its waiting time
 * used up, opens the panel and taps it. The outcome is then read from the item in the profile,
 * which is a plain item, a coin or still a bubble.
 */
#include "MergeTest.h"
#include "common_ui/RewardedVideoOffer.h"

namespace {

constexpr MergeCell kBubble{2, 2};

struct MergeBubbleTest : MergeTest {
    void openOffer(int type, float waited = 0)
    {
        put(kBubble, type, true);
        bubble()->setWaitingTime(waited);
        openPanel();
        tapTile(kBubble);
    }
    static MergeItemData* bubble() { return game()->getMergeItemData(kBubble.index()); }
};

TEST_F(MergeBubbleTest, AfterThirtySecondsItIsACoinAndItsOfferGoes)
{
    // Starts at 25 seconds, so the wait of 5 below takes it to its limit of 30.
    openOffer(3, 25);
    EXPECT_TRUE(find<MergeBubbleVideoSp>());
    wait(5);
    EXPECT_EQ(typeAt(kBubble), kMergeItemGold0);
    EXPECT_TRUE(showsFrame("gold_1"));
    EXPECT_FALSE(find<MergeBubbleVideoSp>());
}

TEST_F(MergeBubbleTest, AHighOneOpensOnlyForItsFullPrice)
{
    // Sets the coins to exactly 3199, one short of the price of 3200.
    gameUser()->addGoldCoinsNum(3199 - gameUser()->getGoldCoinsNum());
    openOffer(6);
    EXPECT_FALSE(showsButton("bubbleBlueBtn"));
    ASSERT_TRUE(press("bubbleGreenBtn"));
    EXPECT_TRUE(showsText("Shop_Des_NotEnoughCoins"));
    EXPECT_TRUE(bubble()->getIsBubble());

    // Now 6400 coins, enough for two purchases, so the 3200 left over prove that the second press
    // took nothing.
    gameUser()->addGoldCoinsNum(3201);
    ASSERT_TRUE(press("bubbleGreenBtn"));
    press("bubbleGreenBtn");
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), 3200);
    EXPECT_FALSE(bubble()->getIsBubble());
    EXPECT_EQ(typeAt(kBubble), 6);
}

TEST_F(MergeBubbleTest, NeitherTapsNorTimeTakeAwayAVideosReward)
{
    // Leaves 1.5 seconds of the 30, so the bubble's time would run out while the video is under
    // way.
    openOffer(3, 28.5f);
    ASSERT_TRUE(press("bubbleBlueBtn"));
    const RefPtr<RewardedVideoOffer> video = find<RewardedVideoOffer>();
    for (int frame = 0; frame < 600 && video->isUnderWay(); ++frame) {
        EXPECT_TRUE(gameUser()->getIsPlayingAdsForMerge());
        // The panel must outlast being dismissed during the video, as the reward is given on its
        // board.
        panel()->dismiss();
        tap(placeOf({0, 4}));
    }
    wait(1);
    EXPECT_EQ(typeAt(kBubble), 3);
    EXPECT_FALSE(bubble()->getIsBubble());
    // The panel has to take presses again once the reward is given.
    EXPECT_TRUE(press("Merge_Use"));
}

TEST_F(MergeBubbleTest, AnAbandonedVideoLeavesTheBubbleAndFreesThePanel)
{
    setVideosComplete(false);
    openOffer(3);
    ASSERT_TRUE(press("bubbleBlueBtn"));
    wait(6);
    EXPECT_TRUE(bubble()->getIsBubble());
    EXPECT_FALSE(gameUser()->getIsPlayingAdsForMerge());
    EXPECT_TRUE(showsButton("bubbleBlueBtn"));
    EXPECT_TRUE(press("Merge_Use"));
}

}  // namespace
