/*
 * Plays the home screen through a launched game and checks what it announces, pays out and shows.
 * A test usually prepares the profile, launches, and lets settleAtHome or a wait carry it past the
 * entrance before it compares balances, texts or nodes. Rewards are written as pending amounts
 * before a launch, and home has to move them into the balance exactly once. Changes from
 * elsewhere, such as a cloud restore or a new background, are imitated by changing the profile
 * first and then posting the notification that home listens to.
 */
#include "shell/home/HomeLayer.h"

#include "common_ui/GameBgFitSprite.h"
#include "common_ui/NormalItme.h"
#include "common_ui/fish/FishSprite.h"
#include "daily/challenge/ChallengeUnlockLayer.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "drive/Players.h"
#include "drive/SceneView.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "settings/cloud/SaveProgressLoadingLayer.h"
#include "shell/GameBGLayer.h"
#include "shell/home/buttons/HomeBottomItem.h"
#include "support/GameTest.h"
#include "table/GameLayer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class HomeLayerTest : public GameTest {
protected:
    // Tests that need the pass, the merge game or the league ask for 25 wins.
    HomeLayer* goHome(int wins = 1)
    {
        drive::becomeReturningPlayer(wins);
        return drive::launchToHome(driver());
    }
    /// The type of the toggle that is lit.
    int chosenToggle() const
    {
        // Gives 0 when no toggle is lit.
        for (const HomeBottomItem* button : findAll<HomeBottomItem>()) {
            if (button->isChosen())
                return button->getTag();
        }
        return 0;
    }
    // Posts only the notice; the caller must already have put the restored values into the
    // profile.
    static void restoreFromCloud() { notifications().post(kSaveProgressState, Integer::create(kSaveProgressRestored)); }
};

TEST_F(HomeLayerTest, BackDuringTheEntranceLosesNoAnnouncement)
{
    // The pass's leftovers, the merge game's start, the mission event's start and the open challenge.
    drive::becomeReturningPlayer(25);
    activityData()->setEndActivityType(kActivityPass);
    activityData()->setEndGoldNum(300);
    activityData()->setEndMagicNum(2);
    gameUser()->setDidHaveNewActivityTheme(true);
    java("DCGuideTest_1", "true");
    const int coins = gameUser()->getGoldCoinsNum();
    launch();
    waitFor<HomeLayer>();
    // Home has only just appeared, so this press falls into its entrance. The quit dialog comes
    // first, and the pass's leftovers must still be waiting behind it.
    back();
    wait(5);
    ASSERT_TRUE(find<QuitGameLayer>());
    EXPECT_EQ(activityData()->getEndActivityType(), kActivityPass);

    // The challenge's notice leaves only through its button, which opens the calendar.
    std::set<std::string> seen;
    // At most 40 rounds of half a second, 20 seconds in all. Each round notes the class of the
    // open dialog and sends it away with the back key; the set ignores a dialog that is met twice.
    for (int step = 0; step < 40 && !find<ChallengeUnlockLayer>(); ++step) {
        if (const QVAlertLayer* dialog = find<QVAlertLayer>()) {
            seen.insert(drive::classNameOf(dialog));
            back();
        }
        wait(0.5f);
    }
    wait(1);
    ASSERT_TRUE(press("DailyChallengeGuide_btn1"));
    EXPECT_THAT(drive::settleAtHome(driver()), testing::Contains("DailyChallengeLayer"));
    EXPECT_THAT(seen, testing::IsSupersetOf({"QuitGameLayer", "Activity2EndClaimLayer", "MergeUnlockLayer",
                                             "StartMissionActivityLayer"}));
    // The balance and the amount still pending are added, so the 300 coins count whether or not
    // they have flown in yet.
    EXPECT_EQ(gameUser()->getGoldCoinsNum() + gameUser()->getGoldChangeNum(), coins + 300);
}

TEST_F(HomeLayerTest, ButtonsWaitForTheRewardsWhichArePaidOnce)
{
    drive::becomeReturningPlayer(1);
    gameUser()->setGoldChangeNum(50);
    gameUser()->setMagicChangeNum(2);
    const int coins = gameUser()->getGoldCoinsNum();
    const int wands = gameUser()->getPropNumber(kPropMagicStick);
    launch();
    waitFor<HomeLayer>();
    // At this moment the rewards are still on their way, so the press on Play must not lead to the
    // table. Whether the press itself succeeds is left open.
    wait(0.8f);
    press("HomeBottomItem_Play");
    EXPECT_FALSE(find<GameLayer>());

    back();
    drive::settleAtHome(driver());
    // The back key came during the payout, and still the 50 coins are added neither twice nor not
    // at all.
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 50);
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), wands + 2);
}

TEST_F(HomeLayerTest, BackAsksBeforeLeavingAndLeavingSavesFirst)
{
    goHome();
    back();
    ASSERT_TRUE(waitFor<QuitGameLayer>(1));
    wait(0.5f);
    ASSERT_TRUE(press("NO"));
    wait(1);
    EXPECT_FALSE(find<QuitGameLayer>());
    EXPECT_FALSE(stage().hasQuit());

    gameUser()->addGoldCoinsNum(123);
    // With the old archive gone, the one found after OK can only have been written on leaving.
    Files::remove(DataSource::getArchivePath());
    takeCalls();
    back();
    ASSERT_TRUE(waitFor<QuitGameLayer>(1));
    wait(0.5f);
    ASSERT_TRUE(press("OK"));
    EXPECT_TRUE(files().exists(DataSource::getArchivePath()));
    EXPECT_EQ(countCalls("gameExit"), 1);
    EXPECT_TRUE(stage().hasQuit());
}

TEST_F(HomeLayerTest, WhatADealLeftPendingFliesInOnceAtHome)
{
    goHome(25);  // the pass and the merge game are under way
    const int coins = gameUser()->getGoldCoinsNum();
    const int wands = gameUser()->getPropNumber(kPropMagicStick);
    const int keys = activityData()->getActivityMonetaryNum();
    const int energy = gameUser()->getMergeGameData()->getMergePlayNum();
    gameUser()->setGoldChangeNum(80);
    gameUser()->setMagicChangeNum(2);
    activityData()->addActivityMonetaryChangeNum(5);
    gameUser()->addActivityChangeNum(4);
    gameUser()->setTempChipNum(3);
    // The first visit pays and the second must find nothing left to pay, so both expect the same
    // sums: 80 pending coins give coins + 80 twice, never coins + 160. Going to the background
    // saves the profile before each relaunch, so the pending amounts and their payment outlast it.
    for (int visit = 0; visit < 2; ++visit) {
        background();
        relaunch();
        drive::settleAtHome(driver());
        EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 80);
        EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), wands + 2);
        EXPECT_EQ(activityData()->getActivityMonetaryNum(), keys + 5);
        EXPECT_EQ(gameUser()->getMergeGameData()->getMergePlayNum(), energy + 4);
        EXPECT_EQ(gameUser()->getTempChipNum(), 0);
    }
}

TEST_F(HomeLayerTest, CoinsForAVideoFlyInWhenItsDialogHasClosed)
{
    goHome();
    const int coins = gameUser()->getGoldCoinsNum();
    ASSERT_TRUE(press("VideoGoldItem"));
    wait(1);
    ASSERT_TRUE(press("Shop_Des_get"));
    // Long enough for the video, the closing of the dialog and the flight of the coins.
    wait(10);
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 80);
    EXPECT_TRUE(find<HomeLayer>()->getDoNextFinish());
}

TEST_F(HomeLayerTest, TheTogglesFollowSettingsAndTheCloud)
{
    goHome();
    ASSERT_TRUE(press("HomeBottomItem_3Card"));
    EXPECT_EQ(chosenToggle(), kHomeBottomItemDrawThree);

    ASSERT_TRUE(press("HomeLayer/seting"));
    // The profile is changed behind the open settings, so the toggle can be right only if home
    // reads the type again once they have closed.
    gameUser()->setCardPatternType(kCardPatternDrawOne);
    drive::settleAtHome(driver());
    EXPECT_EQ(chosenToggle(), kHomeBottomItemDrawOne);

    // Draw one is lit at this point, so a lit draw three can come only from the restore notice.
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    restoreFromCloud();
    EXPECT_EQ(chosenToggle(), kHomeBottomItemDrawThree);
}

TEST_F(HomeLayerTest, TheSpinCountIsNeverNegative)
{
    showStage();
    const Sheet pictures{"HomeLayer/HomeLayer.plist"};
    gameUser()->addWinNum(kCardPatternDrawOne, 25, false);
    gameUser()->setDidGameOver(true);
    // The two counts must be equal for the case to arise at all; the button then has to read 0/1.
    ASSERT_EQ(gameUser()->checkCanShowGameOverSpinLayer(), gameUser()->getAllWinNumCanShowSpinLayer());
    stage().getScene()->addChildAt(HomeSpinItem::create(nullptr), windowCenter());
    EXPECT_THAT(texts(), ElementsAre("0/1"));
}

TEST_F(HomeLayerTest, AnEventThatRunsOutTakesItsButtonAndThePassMovesUp)
{
    goHome(25);
    ASSERT_TRUE(find<MergeMainItemSprite>());
    // The place is noted while the button still exists, because the pass should stand there later.
    const Point eventRow = find<MergeMainItemSprite>()->getPosition();
    gameUser()->setActivityTime(1);
    // Moves the clock to one second past the event's end: an end at 1000 seen from 400 advances by
    // 601, to 1001.
    advanceClock(gameUser()->getActivityTime() - now() + 1);
    wait(1.5f);
    drive::settleAtHome(driver());
    EXPECT_FALSE(find<MergeMainItemSprite>());
    // A tap on the vanished button's place opens the pass, which shows that the pass has moved
    // there.
    tap(eventRow);
    EXPECT_TRUE(waitFor<RedudavuvPassLayer>(1));
}

TEST_F(HomeLayerTest, TheLeaguesCountdownRestsWhileItsButtonIsHidden)
{
    HomeLayer* home = goHome(25);
    NormalItme* league = nullptr;
    for (NormalItme* button : findAll<NormalItme>())
        league = button->getType() == kNormalItmeRankedMatch ? button : league;
    ASSERT_TRUE(league);
    // With 100 seconds left the hours are zero, so the clock can be found among the texts by its
    // leading 00:.
    advanceClock(gameUser()->getRankedMatchData()->getRankedMatchContinueTime() - now() - 100);
    const auto clockShown = [this] {
        const std::vector<std::string> shown = texts();
        const auto clock = std::ranges::find_if(shown, [](const std::string& text) { return text.starts_with("00:"); });
        return clock == shown.end() ? std::string() : *clock;
    };
    // It counts after the entrance, which kept the button hidden for a moment.
    wait(1.1f);
    const std::string early = clockShown();
    wait(2);
    // The clock has to be seen running first, or standing still while hidden would prove nothing.
    // The check for an empty text rules out that no clock was found.
    ASSERT_NE(clockShown(), early);
    ASSERT_FALSE(early.empty());

    const std::string beforeHiding = clockShown();
    league->setVisible(false);
    wait(3);
    league->setVisible(true);
    wait(0.1f);
    // Three seconds passed while the button was hidden, yet the text is the old one. Visibility
    // alone does not renew it; showLefItem does, at once, and the clock then runs on.
    EXPECT_EQ(clockShown(), beforeHiding);
    home->showLefItem();
    wait(0.1f);
    const std::string shownAgain = clockShown();
    EXPECT_NE(shownAgain, beforeHiding);
    wait(1);
    EXPECT_NE(clockShown(), shownAgain);
}

TEST_F(HomeLayerTest, TheFishComeAndGoWithTheBackground)
{
    goHome();
    // Background and number of fish. The order makes the number fall from 7 to 6 to 0, so fish
    // that no longer belong must leave as well.
    const std::pair<int, std::size_t> backgrounds[] = {{29, 7}, {28, 6}, {3, 0}};
    for (const auto& [background, fish] : backgrounds) {
        gameUser()->setGameBgID(background);
        // Background 28 arrives by the cloud's notice and the others by the ordinary one, so both
        // ways are covered.
        background == 28 ? restoreFromCloud() : notifications().post(kGameBgDidChanged);
        wait(20);  // every fish has crossed at least once
        EXPECT_EQ(find<GameBgFitSprite>()->getBgID(), background);
        EXPECT_EQ(findAll<FishSprite>().size(), fish);
        // Each is tagged by its slot, 1000 + slot.
        std::vector<int> tags, slots;
        for (const FishSprite* swimmer : findAll<FishSprite>())
            tags.push_back(swimmer->getTag());
        for (int slot = 1; slot <= static_cast<int>(fish); ++slot)
            slots.push_back(1000 + slot);
        // Sorted, because the order in which fish are found is not their slot order. Six fish must
        // give exactly 1001 to 1006, without a gap or a double.
        std::ranges::sort(tags);
        EXPECT_EQ(tags, slots);
    }
}

TEST_F(HomeLayerTest, AFishGreetsThePlayerAndOneThatIsTouchedStarts)
{
    gameUser()->setGameBgID(kFishbowlFishMap);
    goHome();
    EXPECT_TRUE(waitUntil([this] { return showsFrame("FishBubble"); }, 120));

    // No fish speaks again so soon, so a touch can only startle.
    const Rect openWater{{120, 380}, {240, 200}};
    // The condition itself does the touching, one fish at most each time it is asked. If no fish
    // was in the water or none started, it is asked again for up to nine seconds.
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const RefPtr<FishSprite> fish : findAll<FishSprite>()) {
                if (openWater.contains(fish->convertToWorldSpace(fish->getContentCenter()))) {
                    tap(fish);
                    return std::ranges::any_of(findAll<FishSprite>(), &FishSprite::getDidSelected);
                }
            }
            return false;
        },
        9));
}

TEST_F(HomeLayerTest, DeletingTheAccountStartsOverAndLetsGoOfTheOldScreens)
{
    // The reference keeps the old screen in memory through the restart, so that its parent can
    // still be asked for at the end.
    const RefPtr<HomeLayer> oldHome = goHome(25);
    DataSource::sharedDataSource()->deleteAccount();
    wait(1);
    notifications().post(kRestartAfterAccountDeleted);
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(gameUser()->getWinLevelNum(), 0);
    EXPECT_EQ(oldHome->getParent(), nullptr) << "the old root is still alive";
}

}  // namespace
