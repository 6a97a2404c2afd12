// Deals of every kind, from home or from the table itself to their result.

#include "JourneyTest.h"
#include "daily/challenge/DailyChallengeItem.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/missions/DailyMissionItem.h"
#include "daily/missions/MissionDialog.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "dialogs/result/GameOverLayer.h"
#include "themes/wheels/LuckySpinLayer.h"

namespace {

// Plays deals at the table and follows them to their score, reward or result. The plain tests
// cover scoring, undo and the offers that the stock brings. The mission tests leave an ordinary
// deal after one move and check whether it is replaced or resumed, and the win tests go through
// each mode at each speed. Coins start at zero unless a test sets them, so the expected sums are
// exactly what was paid.
constexpr int kAceOfHearts = cardCode(kCardSuitHearts, kCardNumAce);

class TableJourneysTest : public JourneyTest {
protected:
    using JourneyTest::JourneyTest;

    std::vector<int> topCards() const
    {
        std::vector<int> codes;
        for (const CardStackIndex pile : kTableStacks)
            codes.push_back(deal().getCardStackData(pile)->getLastCard()->getCardIndex());
        return codes;
    }
    std::pair<int, int> scoreAndMoves() const { return {deal().getScore(), deal().getMoves()}; }
    void play(int code)
    {
        card(code);
        // One tap can set off further moves, so the table must be at rest before score and moves
        // are read.
        ASSERT_TRUE(waitForTable());
    }
};

TEST_F(TableJourneysTest, TheFirstMovesAreScoredSavedAndUndone)
{
    const std::vector<int> opening{14, 15, 16, 17, 36, 38, 18};
    launch();
    returnToTable();
    EXPECT_EQ(topCards(), opening);
    play(kAceOfHearts);
    // One tap gives two moves, as the table adds one by itself. The three taps after it make one
    // move each and 45 points together, from 30 to 75.
    EXPECT_EQ(scoreAndMoves(), std::pair(30, 2));
    for (const int next : {2, 3, 4})
        play(kAceOfHearts + next);
    EXPECT_EQ(scoreAndMoves(), std::pair(75, 5));

    comeBack();
    sitDown();
    EXPECT_TRUE(showsText("75"));
    // The five undos come after a relaunch, so the history of moves must have been saved with the
    // deal.
    for (int undos = 0; undos < 5; ++undos)
        choose({"Btn_undo"});
    EXPECT_EQ(topCards(), opening);
    // An undo takes back the points but counts as a move itself: 5 + 5 = 10.
    EXPECT_EQ(scoreAndMoves(), std::pair(0, 10));
}

TEST_F(TableJourneysTest, TheBackKeyFindsTheFreeCoins)
{
    prepare(10);
    arrive();
    sitDown();
    drawUntilOffered("VideoGoldItem");
    ASSERT_TRUE(press("VideoGoldItem"));
    // Back is pressed again at each check while the dialog is open, and not once after it has
    // gone. A quit dialog would mean that a press had reached the table.
    ASSERT_TRUE(waitUntil([this] { return !find<WatchVideoLayer>() || (back(), false); }));
    EXPECT_FALSE(find<QuitGameLayer>());
    EXPECT_EQ(coins(), 80);

    // The wand's button offers a move for coins that the player does not have.
    choose({"btn_magicStick", "CommonResources/gold.png"});
    ASSERT_TRUE(find<WatchVideoLayer>());
    look("table-free-coins");
    back();
    wait(1);
    // Back closes only the uppermost dialog, and the one that offered the move stays.
    EXPECT_FALSE(find<WatchVideoLayer>());
    EXPECT_TRUE(find<NoMoreMovesLayer>());
}

TEST_F(TableJourneysTest, ALuckyPrizeIsPaidOnceThoughBackIsPressedDuringItsFlight)
{
    prepare(10);
    arrive();
    sitDown();
    drawUntilOffered("LuckySpinItem");
    look("table-offer");
    choose({"LuckySpinItem", "Btn_tap"});
    ASSERT_TRUE(waitUntil([this] { return showsButton("DailyMissionLayer_Claim"); }, 20));
    wait(1);
    // Read before claiming, while the layer is sure to exist.
    const int prize = find<LuckySpinLayer>()->getBonusNumber();
    ASSERT_TRUE(press("DailyMissionLayer_Claim"));
    for (int presses = 0; presses < 3; ++presses)
        wait(0.2f), back();
    wait(6);
    EXPECT_FALSE(find<QVAlertLayer>());
    EXPECT_FALSE(showsButton("LuckySpinItem"));
    // The prize may be coins or wands, and the player began with neither, so the sum fits both. A
    // second payment would double it.
    EXPECT_EQ(coins() + wands(), prize);
}

/// On a day of the mission event, and on one after it.
class MissionsAtTheTableTest : public TableJourneysTest, public testing::WithParamInterface<const char*> {
protected:
    MissionsAtTheTableTest() : TableJourneysTest({.clock = GetParam()}) {}

    /// The table opens the missions when it finds news of one that home has not told.
    void openMissionsOverADealInPlay()
    {
        prepare(14);
        arrive();
        sitDown();
        tapStock();
        // Held by reference, so that the deal can still be read after the table is left.
        ordinary = &deal();
        choose({"bottomLayer_btn_NewGame", "PauseLayer_Home"});
        drive::settleAtHome(driver());
        // Set only once home has settled, so that the table is the first to find the news.
        gameUser()->setDidFinshDailyMission(true);
        choose({"HomeBottomItem_Play"});
        ASSERT_TRUE(waitFor<MissionDialog>());
        wait(1);
    }
    void goToMission(int slot)
    {
        // Slots count from 1. An item without a button fails the test instead of being tapped in
        // vain.
        for (const drive::SeenNode& seen : drive::lookAt(findAll<DailyMissionItem>().at(slot - 1))) {
            if (seen.isButton())
                return tap(seen.box.center());
        }
        FAIL() << "the mission has no button";
    }

    RefPtr<GameData> ordinary;
};

TEST_P(MissionsAtTheTableTest, AMissionDealsAnewAndItsWinOpensTheBox)
{
    ASSERT_NO_FATAL_FAILURE(openMissionsOverADealInPlay());
    goToMission(1);
    wait(2);
    ASSERT_TRUE(waitForTable());
    EXPECT_FALSE(find<QVAlertLayer>());
    // The ordinary deal had one move, so 0 shows that a new one was dealt.
    EXPECT_EQ(deal().getMoves(), 0);
    win();
    choose({"GameOver_Ok"});
    drive::settleAtHome(driver());
    // The draw-one win pays 80 and the mission's box 150.
    EXPECT_EQ(coins(), 80 + 150);
}

TEST_P(MissionsAtTheTableTest, TheBackKeyFindsTheCalendar)
{
    ASSERT_NO_FATAL_FAILURE(openMissionsOverADealInPlay());
    goToMission(2);
    ASSERT_TRUE(waitFor<DailyChallengeLayer>());
    wait(1);
    back();
    wait(1);
    EXPECT_FALSE(find<QVAlertLayer>());
    tapStock();
    // One move from before the missions and one from this tap: the ordinary deal is back.
    EXPECT_EQ(deal().getMoves(), 2);
}

TEST_P(MissionsAtTheTableTest, AChallengeIsWonAndTheOrdinaryDealWaitsAsItWasLeft)
{
    ASSERT_NO_FATAL_FAILURE(openMissionsOverADealInPlay());
    // Noted before the challenge, to recognise the ordinary deal by its level and its single move
    // afterwards.
    const int level = ordinary->getLevelId();
    goToMission(2);
    wait(2);
    choose({"DailyChallenge_Begin_Btn"});
    ASSERT_TRUE(waitForTable());
    EXPECT_TRUE(deal().getIsChallenge());
    win();
    choose({"GameOver_Ok"});
    backOutTo<DailyChallengeLayer>();
    wait(6);
    EXPECT_TRUE(showsText("1/31"));
    drive::settleAtHome(driver());
    // A challenge win pays 100, and the box 150 on top.
    EXPECT_EQ(coins(), 100 + 150);

    sitDown();
    EXPECT_EQ(std::pair(deal().getLevelId(), deal().getMoves()), std::pair(level, 1));
}

// Both months have 31 days, which the calendar's "1/31" relies on.
INSTANTIATE_TEST_SUITE_P(Days, MissionsAtTheTableTest, testing::Values("2026-03-02T12:00:00", "2026-07-10T12:00:00"));

struct Style {
    GamePatternType mode;
    // The ending of the settings row's name. Its first letter also picks the expected speed and
    // goes into the seed, so each speed needs its own.
    const char* speed;
    bool leftHanded;
};

class WinJourneyTest : public JourneyTest, public testing::WithParamInterface<Style> {
protected:
    // Each has its own chance, and so its own styles of dealing and winning.
    WinJourneyTest() : JourneyTest({.seed = static_cast<unsigned>(GetParam().mode * 10 + GetParam().speed[0])}) {}
};

TEST_P(WinJourneyTest, ADealIsWonToItsResultAndPaidOnce)
{
    const auto [mode, speed, leftHanded] = GetParam();
    prepare(5);
    arrive();
    chooseSetting(format("SetLaley_Des_%s", speed));
    drive::settleAtHome(driver());
    // Slow is 0.3, Quick is 2 and Mid the plain 1.
    EXPECT_EQ(gameUser()->getActionSpeed(), speed[0] == 'S' ? 0.3f : speed[0] == 'Q' ? 2 : 1);
    if (leftHanded) {
        chooseSetting("SetLaley_Des_LeftHanded");
        drive::settleAtHome(driver());
    }
    if (mode == kGamePatternDailyChallenge)
        choose({"HomeBottomItem_Challenge", "DailyChallenge_Begin_Btn"});
    else
        choose(
            {mode == kGamePatternDrawThree ? "HomeBottomItem_3Card" : "HomeBottomItem_1Card", "HomeBottomItem_Play"});

    win();
    // A second result on top of the first could pay the deal twice.
    EXPECT_EQ(findAll<GameOverLayer>().size(), 1u);
    choose({"GameOver_Ok"});
    drive::settleAtHome(driver());
    EXPECT_EQ(coins(), mode == kGamePatternDailyChallenge ? 100 : mode == kGamePatternDrawThree ? 120 : 80);
    EXPECT_EQ(gameUser()->getWinLevelNum(), 6);
}

// Each mode meets each speed once, and the left hand takes one turn in every mode and at every
// speed. The mode and the speed alone make up the test's name, so that pair must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Styles, WinJourneyTest,
    testing::Values(Style{kGamePatternDrawOne, "Slow", true}, Style{kGamePatternDrawOne, "Mid", false},
                    Style{kGamePatternDrawOne, "Quick", false}, Style{kGamePatternDrawThree, "Slow", false},
                    Style{kGamePatternDrawThree, "Mid", true}, Style{kGamePatternDrawThree, "Quick", false},
                    Style{kGamePatternDailyChallenge, "Slow", false}, Style{kGamePatternDailyChallenge, "Mid", false},
                    Style{kGamePatternDailyChallenge, "Quick", true}),
    [](const auto& test) { return format("Mode%d%s", test.param.mode, test.param.speed); });

}  // namespace
