/*
 * Checks the dialog that pays 80 coins for a watched video, both in its visible form and in the
 * hidden one that closes by itself. Each test opens it over a fresh stage, decides whether videos
 * are available and run to the end, and compares the coins with those held before. In the deferred
 * form the reward goes to the pending gold instead of the wallet.
 */
#include "dialogs/WatchVideoLayer.h"

#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/VideoButton.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"

namespace {

class WatchVideoLayerTest : public GameTest {
protected:
    // Returns what is on the stage after 0.6 seconds rather than what was created, so null means
    // that no dialog was made or that it has already gone.
    WatchVideoLayer* open(bool shown, bool deferred = false)
    {
        felt = showStage();
        wait(1);  // the first video loads
        coinsBefore = gameUser()->getGoldCoinsNum();
        WatchVideoLayer* dialog = WatchVideoLayer::create(shown, deferred);
        if (dialog)
            dialog->showInNode(felt);
        wait(0.6f);
        return find<WatchVideoLayer>();
    }
    int coinsGained() const { return gameUser()->getGoldCoinsNum() - coinsBefore; }
    bool waitUntilClosed()
    {
        return waitUntil([this] { return !find<WatchVideoLayer>(); });
    }

    Node* felt = nullptr;
    int coinsBefore = 0;
};

TEST_F(WatchVideoLayerTest, CompletedVideoPaysOnceHoweverOftenBackIsPressed)
{
    // Holds a reference, because the loop still calls the dialog after it may have left its
    // parent.
    const RefPtr<WatchVideoLayer> dialog = open(true);
    ASSERT_TRUE(press("Shop_Des_get"));
    ASSERT_TRUE(waitUntil([&] {
        dialog->onBackKey();
        return !dialog->getParent();
    }));
    EXPECT_EQ(coinsGained(), 80);
}

TEST_F(WatchVideoLayerTest, AbandonedVideoPaysNothingAndTheOfferStays)
{
    open(true, true);
    setVideosComplete(false);
    ASSERT_TRUE(press("Shop_Des_get"));
    wait(5);
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 0);

    setVideosComplete(true);
    ASSERT_TRUE(press("Shop_Des_get"));
    ASSERT_TRUE(waitUntilClosed());
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 80);
    // The 80 coins are pending, so the wallet has not changed.
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(WatchVideoLayerTest, WithoutAVideoTheButtonWaitsAndRecovers)
{
    java("isVideoAdAvailable", "false");
    EXPECT_EQ(open(false), nullptr) << "the hidden form must not stay to swallow touches";
    open(true);
    ASSERT_TRUE(press("Shop_Des_get"));
    EXPECT_TRUE(find<VideoButton>()->isLoading());

    java("isVideoAdAvailable", "true");
    wait(1);
    EXPECT_FALSE(find<VideoButton>()->isLoading());
}

TEST_F(WatchVideoLayerTest, HiddenFormClosesItselfEitherWay)
{
    // open() takes a new starting balance, so the second round does not count against the first.
    for (const bool complete : {false, true}) {
        setVideosComplete(complete);
        open(false);
        ASSERT_TRUE(waitUntilClosed());
        EXPECT_EQ(coinsGained(), complete ? 80 : 0);
    }
}

TEST_F(WatchVideoLayerTest, AnOfferBeneathDoesNotPayForThisVideo)
{
    open(true);
    bool paidBeneath = false;
    // A second taker for the reward sits on the same stage. The video was asked for by the dialog,
    // so the offer's callback must not run.
    felt->addChild(RewardedVideoOffer::create({.onReward = [&] { paidBeneath = true; }}));
    ASSERT_TRUE(press("Shop_Des_get"));
    ASSERT_TRUE(waitUntilClosed());
    EXPECT_FALSE(paidBeneath);
}

}  // namespace
