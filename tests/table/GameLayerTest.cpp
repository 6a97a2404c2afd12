/*
 * Plays deals on the whole game screen and checks the profile, the scores and the open dialogs
 * afterwards. The fixture is the screen's delegate: a game-over call raises results, and
 * waitForResult() polls that counter. A test that awaits another result on the same screen must
 * set the counter back to 0 first. Most tests let the table settle before they act, then solve the
 * deal, call the screen's methods or press a button.
 */
#include "table/GameLayer.h"

#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/missions/DailyMissionActivityLayer.h"
#include "daily/missions/MissionDialog.h"
#include "dialogs/rescue/ShopLayer.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "settings/cloud/SaveProgressLoadingLayer.h"
#include "settings/options/SettingLayer.h"
#include "support/GameTest.h"
#include "table/cards/CardLayer.h"

namespace {

constexpr int kAceOfHearts = cardCode(kCardSuitHearts, kCardNumAce);
constexpr float kSlow = 0.3f;

class GameLayerTest : public GameTest, public GameLayerDelegate {
protected:
    /// Shows the profile's current deal, dealing it when it is new.
    void openTable()
    {
        Node* felt = showStage();
        gameUser()->setIsDidGuide(true);
        GameData* current = gameUser()->getGameData();
        // A deal already under way is shown as it stands, which lets a test reopen the table after
        // kill().
        if (current->getGameStatus() == kGameStatusNewDeal)
            current->gotoPlayNextLevel();
        // The pointer is replaced on each opening, so after kill() the table is opened again
        // before screen is used.
        screen = felt->addChild(GameLayer::create(current));
        screen->setDelegate(this);
        results = 0;
    }
    void start(const GameLayer::NextDeal& next)
    {
        screen->gotoPlayNextLevel(next);
        ASSERT_TRUE(waitForTable());
    }
    void startRanked()
    {
        league()->startNewActivity();
        league()->setPkAiId(2);
        start({.ranked = true});
    }
    bool waitForResult(float seconds = 40)
    {
        // Returns at the first result; a repeated one shows only when a test compares the counter
        // later.
        return waitUntil([this] { return results > 0; }, seconds);
    }
    GameData* deal() const { return screen->getGameData(); }
    static RankedMatchData* league() { return gameUser()->getRankedMatchData(); }

    void gameLayerDelegate_showHomeLayer() override {}
    void gameLayerDelegate_showGameOverLayer() override { ++results; }
    void gameLayerDelegate_updateGameData(GameData*) override {}

    GameLayer* screen = nullptr;
    int results = 0;
};

// The half second leaves the win unfinished when the game is killed. openTable() clears results,
// so the result awaited afterwards comes from the reopened table. A win entered twice would make
// the two counts 2 instead of 1.
TEST_F(GameLayerTest, AWinIsPaidOnceEvenWhenTheGameIsKilledDuringItsAnimation)
{
    openTable();
    ASSERT_TRUE(solve());
    wait(0.5f);
    kill();
    openTable();
    ASSERT_TRUE(waitForResult());
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 80);
    EXPECT_EQ(gameUser()->getWinNumOfDay(), 1);
    EXPECT_EQ(gameUser()->getWinLevelNum(), 1);
}

TEST_F(GameLayerTest, ChallengesAndMissionsLeaveTheOrdinaryDealAlone)
{
    openTable();
    ASSERT_TRUE(waitForTable());
    card(kAceOfHearts);
    ASSERT_TRUE(waitForTable());
    // The reference keeps the ordinary deal alive while the screen goes on to others, so that its
    // score can be read at the end.
    const RefPtr<GameData> ordinary = deal();

    start({.mission = kCardPatternDrawThree});
    EXPECT_EQ(deal()->getCardType(), kCardPatternDrawThree);
    // The ace earned 30 in the ordinary deal, and the mission has just begun.
    EXPECT_FALSE(showsText("30")) << "the bar still shows the deal that was left";

    gameUser()->getDailyChallengeData()->setLastDate(QVDate::now());
    start({.challenge = GameLayer::Day{2026, 3, 2}});
    ASSERT_TRUE(solve());
    ASSERT_TRUE(waitForResult());
    // The item is looked up by the same three numbers that started the challenge.
    EXPECT_NE(gameUser()->getDailyChallengeData()->getDailyChallengeItemOfIndex(2026, 3, 2), nullptr);
    EXPECT_EQ(ordinary->getScore(), 30);
    EXPECT_FALSE(ordinary->getIsChallenge());
}

TEST_F(GameLayerTest, ASolvedRankedDealCountsItsLastCardAtTheSlowSpeed)
{
    gameUser()->setActionSpeed(kSlow);
    openTable();
    startRanked();
    ASSERT_TRUE(solve());
    ASSERT_TRUE(waitForResult());
    // Read only once the result is in, so points that arrive too late for the result would be
    // missed here.
    EXPECT_GE(deal()->getPkScore(), 5200);
    EXPECT_EQ(gameUser()->getWinNumOfDay(), 1);
}

TEST_F(GameLayerTest, TheRaceRunsThoughTheMissionsOpenWhenTheRankedDealStarts)
{
    openTable();
    ASSERT_TRUE(waitForTable());
    // Set once the table has settled, so that the dialog opens together with the race and not
    // before it.
    gameUser()->setDidFinshDailyMission(true);
    startRanked();
    wait(1);
    EXPECT_TRUE(find<MissionDialog>());
    const int secondsLeft = deal()->getPkTime();
    wait(10);
    // The tolerance covers a tick at either edge: from 290, anything from 279 to 281 passes.
    EXPECT_NEAR(deal()->getPkTime(), secondsLeft - 10, 1);
    EXPECT_GT(deal()->getAiPkScore(), 0);
}

TEST_F(GameLayerTest, EveryRankedDealHasItsFullTimeAndEndsOnceWhenThatRunsOut)
{
    openTable();
    ASSERT_TRUE(waitForTable());
    // The 200 seconds in the background pass before the race begins and must not be taken from its
    // time.
    background();
    advanceClock(200);
    foreground();
    for (int round = 1; round <= 2; ++round) {
        // The second round would otherwise be satisfied by the first one's result.
        results = 0;
        startRanked();
        // No result for 295 seconds and one within the next 10 places the end of the race between
        // 295 and 305 seconds after the table settles.
        EXPECT_FALSE(waitForResult(295));
        ASSERT_TRUE(waitForResult(10));
        // Leaves time for a second report, which would make the counter 2.
        wait(5);
        EXPECT_EQ(results, 1);
        EXPECT_EQ(deal()->getPkStatus(), kGameStatusPkLost);
        EXPECT_EQ(gameUser()->getGoldChangeNum(), 0);
    }
}

TEST_F(GameLayerTest, TheWandIsSpentOnlyWhenItFindsAMove)
{
    // Chooses the plain wand, since the showcase would wait for a tap.
    gameUser()->setIsNewMagicStick(false);
    gameUser()->setPropNumber(kPropMagicStick, 2);
    openTable();
    ASSERT_TRUE(waitForTable());
    screen->cardLayerDelegate_usePropMagicStick();
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), 1);
    // An entry in the undo list shows that the wand really made a move.
    EXPECT_FALSE(deal()->isEmptyRegertCardStack());

    // With all piles empty there is no move to find: the count must stay at 1, and the table must
    // not stay locked.
    for (int pile = 0; pile < kCardStackCount; ++pile)
        deal()->getCardStackData(pile)->removeAllCards();
    screen->cardLayerDelegate_usePropMagicStick();
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), 1);
    EXPECT_FALSE(screen->getCardLayer()->getIsLock());
}

TEST_F(GameLayerTest, AWandThatADialogHasSpentComesBackWhenItFindsNoMove)
{
    gameUser()->setPropNumber(kPropMagicStick, 2);
    gameUser()->setDidShowMagic(true);
    for (int deals = 0; deals < 5; ++deals)
        gameUser()->addNewGameNum();
    openTable();
    ASSERT_TRUE(waitForTable());
    // Emptied before the dialog opens, so that the wand it offers is bound to fail.
    for (int pile = 0; pile < kCardStackCount; ++pile)
        deal()->getCardStackData(pile)->removeAllCards();
    screen->showNoMoreMovesLayer(false);
    wait(1);
    ASSERT_TRUE(press("MagicWand_TryNow"));
    wait(1);
    EXPECT_FALSE(find<QVAlertLayer>());
    // The wand spent by the dialog has to be given back, which brings the count to 2 again.
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), 2);
}

TEST_F(GameLayerTest, TheWinThatReachesTheThresholdIsTheLastWithoutAnAd)
{
    java("ShowInterstitialAdLevels", "1");
    openTable();
    // With the threshold at 1, the first win brings no ad and the second brings one call.
    for (const int ads : {0, 1}) {
        results = 0;
        ASSERT_TRUE(solve() && waitForResult());
        EXPECT_EQ(countCalls("showInterstitialAd"), ads);
        // Deals the next ordinary deal, so that the second pass has something to solve.
        start({});
    }
}

TEST_F(GameLayerTest, BackClosesTheDialogInFrontWhateverItsTag)
{
    gameUser()->setDidOpenChallengeUnlockLayer(false);  // or its help page comes first
    openTable();
    ASSERT_TRUE(waitForTable());
    screen->showDailyChallengeLayer();
    wait(2);
    back();
    wait(1);
    EXPECT_FALSE(find<QVAlertLayer>());

    // Kept so that the video's reward is measured by itself, whatever the profile already holds.
    const int coins = gameUser()->getGoldCoinsNum();
    screen->showWatchVideoLayer();
    wait(1);
    // Pressed one second in, before the payment; the longer wait afterwards lets the reward of 80
    // arrive.
    back();
    wait(10);
    EXPECT_FALSE(find<QVAlertLayer>()) << "the key asked to quit while the video was paying";
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 80);

    screen->showSettingLayer();
    // The waiting dialog lies over the settings, so the key must stop at it and leave the settings
    // open.
    SaveProgressLoadingLayer::create()->showInNode(screen);
    wait(1);
    back();
    wait(1);
    EXPECT_TRUE(find<SettingLayer>()) << "the key went past the waiting dialog";
}

TEST_F(GameLayerTest, TheMissionEventLeavesWhenItsDealStarts)
{
    drive::becomeReturningPlayer(25);
    gameUser()->setDidShowMagic(true);
    appInfo()->setDidRate(true);
    openTable();
    gameUser()->getAllDailyMissionTypeNew();
    ASSERT_TRUE(waitForTable());
    screen->showMissionLayer();
    wait(2);
    auto* missions = find<DailyMissionActivityLayer>();
    ASSERT_TRUE(missions);
    // Calls the table as the event's delegate would be called, without pressing anything in the
    // event; the table's answer has to take the event away.
    screen->DailyMissionActivityLayerDelegate_GotoPlay(missions, kLevelPatternNormal, kCardPatternDrawThree);
    wait(1);
    EXPECT_FALSE(find<DailyMissionActivityLayer>());
}

TEST_F(GameLayerTest, TheInvitationAndTheShopAnswerToTheTable)
{
    openTable();
    ASSERT_TRUE(waitForTable());
    gameUser()->addGoldCoinsNum(3850);
    // The purchase is judged by the difference of 9, so the starting count does not matter.
    const int wands = gameUser()->getPropNumber(kPropMagicStick);
    screen->showShopLayer();
    wait(1);
    ASSERT_TRUE(press("ShopLayer/magic3"));
    wait(6);
    EXPECT_FALSE(find<ShopLayer>());
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), wands + 9);

    screen->showDailyChallengeTipLayer();
    wait(1);
    ASSERT_TRUE(press("DailyChallengeTipLayer_Btn_Play"));
    EXPECT_TRUE(waitFor<DailyChallengeLayer>());
}

}  // namespace
