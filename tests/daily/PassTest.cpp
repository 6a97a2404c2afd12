/*
 * Checks the pass screen, its announcement and its closing claim against the season data behind
 * them. The fixture starts a season, and openAt writes level, progress and held keys before the
 * screen opens, because the screen turns held keys into levels. Rewards are tapped by position, on
 * the cells of rows in sight, and measured by the wallet since the last open(). Video outcomes are
 * set before the tap that asks for a video, and availability can be switched in between.
 */
#include "common_ui/TimePlate.h"
#include "common_ui/VideoButton.h"
#include "daily/DailyTest.h"
#include "daily/pass/Activity2EndClaimLayer.h"
#include "daily/pass/NewActivity2Layer.h"
#include "daily/pass/RedudavuvPassHelpLayer.h"
#include "daily/pass/RedudavuvPassItemNode.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

using Track = RedudavuvPassItemNode::Track;

class PassTest : public DailyTest {
protected:
    PassTest()
    {
        showStage();
        activityData()->startNewActivity();
    }

    void openAt(int level, int progress = 0, int heldKeys = 0)
    {
        // The first-visit test leaves this flag alone and gets the guide; setting it here lets the
        // other tests go straight to the rows.
        activityData()->getRedudavuvPassData()->setDisplayAllBonus(true);
        activityData()->setCurLv(level);
        activityData()->setActivityProgress(progress);
        activityData()->setActivityMonetaryNum(heldKeys);
        open<RedudavuvPassLayer>();
        wait(0.6f);
    }
    PassRewardCell* cell(int level, Track track)
    {
        for (RedudavuvPassItemNode* row : findAll<RedudavuvPassItemNode>()) {
            if (row->getLv() == level)
                return row->getCell(track);
        }
        // Throws instead of returning null, so a row scrolled out of view stops the test before a
        // null cell is used.
        throw std::runtime_error("the row is not in sight");
    }
    // Aims five points above the card's lower edge, halfway across; y grows upwards.
    Point buttonOf(int level, Track track)
    {
        const Rect card = cell(level, track)->getWorldBox();
        return {card.center().x, card.bottom() + 5};
    }
    bool isAnyButtonLoading() const { return std::ranges::any_of(findAll<VideoButton>(), &VideoButton::isLoading); }
};

TEST_F(PassTest, TheFirstVisitIsGuidedThenCountsTheKeysAndExplains)
{
    activityData()->setActivityMonetaryNum(4 * 3);
    open<RedudavuvPassLayer>();
    wait(1);
    // Back during the guide must not skip it: the claim button still has to appear afterwards.
    back();
    ASSERT_TRUE(pressWhenReady("GameOver_SpinClaim"));
    ASSERT_TRUE(waitFor<RedudavuvPassHelpLayer>());
    EXPECT_EQ(coinsGained(), 10);
    EXPECT_TRUE(showsText("2A8"));

    wait(2);
    back();
    wait(1);
    EXPECT_TRUE(isOpen()) << "the back key closes only the help";
    background();
    dialog = nullptr;
    kill();
    // Twelve keys have become level 3 with 2 left over, and this is read after the kill, so it
    // must have outlived it.
    EXPECT_EQ(activityData()->getCurLv(), 3);
    EXPECT_EQ(activityData()->getActivityProgress(), 2);
    EXPECT_EQ(activityData()->getPassItemState(1), 1);
}

TEST_F(PassTest, KeysBecomeLevels)
{
    struct Case {
        int level, progress, keys;
        int endLevel, endProgress;
    };
    // Three keys are too few to leave level 5. Six lift level 0 to exactly 2. Progress 11 at level
    // 1, with no keys, climbs two levels that cost 10 together and leaves 1. At level 30, 70 and
    // 20 make 90; the step to 31 takes 6, and the other 84 stay there.
    for (const Case& c : {Case{5, 0, 3, 5, 3}, Case{0, 0, 6, 2, 0}, Case{1, 11, 0, 3, 1}, Case{30, 70, 20, 31, 84}}) {
        openAt(c.level, c.progress, c.keys);
        // Back is pressed on every frame, so the keys must be counted in full even when their
        // animation is cut short.
        ASSERT_TRUE(backOut());
        EXPECT_EQ(activityData()->getCurLv(), c.endLevel);
        EXPECT_EQ(activityData()->getActivityProgress(), c.endProgress);
        EXPECT_EQ(activityData()->getActivityMonetaryNum(), 0);
    }
}

TEST_F(PassTest, AFreeRewardPaysOnceAndOnlyOnATapWhenUnlocked)
{
    openAt(6);
    // Level 7 is still locked at level 6, so the tap brings a tip and no reward.
    tap(cell(7, Track::free));
    EXPECT_TRUE(showsText("Pass_Tips"));
    const Point button = buttonOf(6, Track::free);
    // A drag that begins on the button is a scroll and must not claim.
    drag(button, button + Point{45, 0});
    EXPECT_EQ(wandsGained(), 0);

    tap(button);
    tap(button);
    EXPECT_EQ(wandsGained(), 1);
    EXPECT_EQ(coinsGained(), 0);
    // The state reads 1 after a free claim; after the grand prize's video it reads 2.
    EXPECT_EQ(activityData()->getPassItemState(6), 1);
}

TEST_F(PassTest, TheVideoTrackRecoversFromEveryOutcome)
{
    openAt(2);
    setVideosComplete(false);
    tap(buttonOf(2, Track::video));
    wait(5);
    EXPECT_EQ(coinsGained(), 0);

    setVideosComplete(true);
    // The same button has to work again after the broken-off video, and this time it pays.
    tap(buttonOf(2, Track::video));
    wait(5);
    EXPECT_EQ(coinsGained(), 25);

    java("isVideoAdAvailable", "false");
    tap(buttonOf(1, Track::video));
    EXPECT_TRUE(isAnyButtonLoading());
    java("isVideoAdAvailable", "true");
    wait(1);
    EXPECT_FALSE(isAnyButtonLoading());
}

TEST_F(PassTest, AnAbandonedVideoLeavesNoRowWaitingForItsReward)
{
    openAt(2);
    setVideosComplete(false);
    tap(buttonOf(2, Track::video));
    wait(5);

    // A video that no row of this screen asked for.
    notifications().post(kNotificationVideoAdsDidShow);
    // A row still waiting after its abandoned video would take this completion for its own and pay
    // 25 coins.
    notifications().post(kNotificationVideoAdsCompleted);
    wait(2);
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_EQ(activityData()->getPassItemState(2), 0);

    setVideosComplete(true);
    tap(buttonOf(2, Track::video));
    wait(5);
    EXPECT_EQ(coinsGained(), 25);
}

TEST_F(PassTest, ARowWaitsWhenItsAbandonedVideoWasTheLastOne)
{
    openAt(2);
    setVideosComplete(false);
    tap(buttonOf(2, Track::video));
    // Cut off after the tap, so the video being shown is the last. When it is abandoned, the row
    // that asked must wait for a new one, while row 1, which asked for nothing, must not.
    java("isVideoAdAvailable", "false");
    wait(5);
    EXPECT_TRUE(cell(2, Track::video)->isLoading());
    EXPECT_FALSE(cell(1, Track::video)->isLoading());
}

TEST_F(PassTest, TheGrandPrizeIsPaidHoweverOftenBackIsPressed)
{
    openAt(31);
    tap(buttonOf(31, Track::video));
    // Backing out starts right after the tap, and the prize of 160 coins and a wand must still
    // arrive.
    ASSERT_TRUE(backOut());
    EXPECT_EQ(coinsGained(), 160);
    EXPECT_EQ(wandsGained(), 1);
    EXPECT_EQ(activityData()->getPassItemState(31), 2);
}

TEST_F(PassTest, ASeasonThatEndsUnderTheScreenPaysItsLeftoversOnce)
{
    openAt(6);
    // The season ends while the screen is up. A tap must then close the screen and pay nothing,
    // because the closing claim hands out what was left; otherwise the wand would come twice.
    activityData()->activityEnd();
    tap(buttonOf(6, Track::free));
    wait(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(wandsGained(), 0);

    open<Activity2EndClaimLayer>(kActivityPass);
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 100);
    EXPECT_EQ(gameUser()->getMagicChangeNum(), 1);
}

TEST_F(PassTest, TheAnnouncementComesOnceAndTellsWhetherItWasAccepted)
{
    const RefPtr<NewActivity2Layer> notice = open<NewActivity2Layer>(kActivityPass);
    EXPECT_FALSE(activityData()->getNewActivityDialog());
    ASSERT_TRUE(pressWhenReady("LeagueRush_StartBtn"));
    EXPECT_TRUE(notice->getIsYes());
    EXPECT_EQ(NewActivity2Layer::create(kActivityMerge), nullptr);
}

TEST_F(PassTest, TheAnnouncementTellsTheTimeLeftAsItOpensAndNoneOnceTheSeasonHasRunOut)
{
    constexpr double kHour = 3600;
    const struct {
        double left;
        const char* shown;
    } cases[] = {
        {5 * kHour + 3 * 60 + 2.5, "05:03:02"},
        {3 * 24 * kHour + 0.5 * kHour, "3d"},
        {0, ""},
        {-10, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.left);
        activityData()->startNewActivity();
        // Moves the clock to exactly left seconds before the season's end; -10 puts it ten seconds
        // past. Each round starts a new season, so the one before it does not matter.
        advanceClock(activityData()->getActivityTime() - engine::now() - each.left);
        Node* felt = showStage();
        // Shown without open(), whose one-second wait before creating the dialog would spoil the
        // reading: 05:03:02 is the time left at this moment, with the half second dropped.
        NewActivity2Layer::create(kActivityPass)->showInNode(felt);
        wait(2);  // and it stands still meanwhile
        ASSERT_NE(find<TimePlate>(), nullptr);
        EXPECT_EQ(find<TimePlate>()->getLabel()->getText(), each.shown);
    }
}

}  // namespace
