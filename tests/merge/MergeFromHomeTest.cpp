/*
 * Reaches the merge event from the home screen and checks how it starts, ends and survives a
 * relaunch, together with the puzzle collection. Most event tests go through openBoardWith, which
 * launches a returning player, edits the live profile and then opens the panel. Prizes are
 * measured as differences in coins and wands. Where the saved state matters, the game is sent to
 * the background before it is relaunched or its archive is read.
 */
#include "BuildSettings.h"
#include "dialogs/result/GameOverLayer.h"
#include "drive/Players.h"
#include "merge/board/MergeBoard.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/dialogs/MergeNotEnoughLayer.h"
#include "merge/dialogs/MergeUnlockLayer.h"
#include "merge/guide/GuideLayer.h"
#include "merge/panel/MergeLayer.h"
#include "merge/puzzle/PuzzleHelpLayer.h"
#include "merge/puzzle/PuzzleLayer.h"
#include "profile/DataSource.h"
#include "shell/home/HomeLayer.h"
#include "support/GameTest.h"
#include "support/SavedArchive.h"
#include "table/GameLayer.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

namespace {

struct MergeFromHomeTest : GameTest {
    static MergeGameData* game() { return gameUser()->getMergeGameData(); }

    void openPanel()
    {
        ASSERT_TRUE(press("MergeMainItemSprite"));
        wait(1);
    }
    /// A player with 8 wins and no plays, on a board that holds these items in its top row.
    void openBoardWith(const std::vector<int>& types)
    {
        drive::becomeReturningPlayer(8);
        drive::launchToHome(driver());
        game()->addHighItemTypes(kMergeItemBase2);
        // Brings the plays to exactly zero. These edits come after the launch, which loads the
        // profile, and before the panel is opened and builds its board.
        game()->addMergePlayNum(-game()->getMergePlayNum());
        for (int x = 0; x < std::ssize(types); ++x)
            game()->addMergeItemData(x, 0, static_cast<MergeItemTypes>(types[x]), false);
        openPanel();
    }
    void dragItem(MergeCell from, MergeCell to)
    {
        // Both cells must hold a piece, since the positions are taken from the pieces themselves.
        const MergeBoard* board = find<MergeBoard>();
        drag(board->getItem(from)->getWorldPosition(), board->getItem(to)->getWorldPosition());
    }
    void tapAnnouncementAway()
    {
        ASSERT_TRUE(waitFor<MergeNewItemLayer>());
        // Gives the announcement time to come in before the tap, and the wait after it lets what
        // follows play out.
        wait(1.2f);
        tap(windowCenter());
        wait(2);
    }
};

TEST_F(MergeFromHomeTest, AFirstMergeSurvivesARelaunchAndNoGuideRunsAgain)
{
    drive::becomeReturningPlayer(8);
    launch();
    ASSERT_TRUE(waitFor<MergeUnlockLayer>(20));
    wait(1);
    ASSERT_TRUE(press("LeagueRush_StartBtn"));
    drive::playMergeGuide(driver());

    background();
    relaunch();
    drive::settleAtHome(driver());
    openPanel();
    EXPECT_FALSE(find<GuideLayer>());
    // The guided merge leaves one item of the next type; a guide that ran again or a lost save
    // would show in the count, the cell or the type.
    ASSERT_EQ(findAll<MergeItemSprite>().size(), 1u);
    EXPECT_EQ(find<MergeItemSprite>()->getCell(), kGuidedLeftCell);
    EXPECT_EQ(find<MergeItemSprite>()->getMergeItemType(), kMergeItemBase1);
}

TEST_F(MergeFromHomeTest, TheEndUnderADialogClosesThePanelAndPaysTheBoardOnce)
{
    openBoardWith({101, 103, 204, 202});
    // Without plays this opens the dialog under which the event is to end.
    ASSERT_TRUE(press("Merge_Use"));
    ASSERT_TRUE(waitFor<MergeNotEnoughLayer>());
    const int coins = gameUser()->getGoldCoinsNum();
    const int wands = gameUser()->getPropNumber(kPropMagicStick);

    // Moves the clock to one second past the end of the event.
    advanceClock(gameUser()->getActivityTime() - now() + 1);
    tapAnnouncementAway();
    EXPECT_FALSE(find<MergeLayer>());
    drive::settleAtHome(driver());
    // Counted after home has settled, so a second payment on the way there would show. The coin
    // items bring 66 coins and the 204 one wand.
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 66);
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), wands + 1);
}

TEST_F(MergeFromHomeTest, CompletingTheChainEndsTheEvent)
{
    // Two items of type 9 make a 10, the last of the chain. Once its announcement is tapped away,
    // neither the panel nor a second announcement may remain.
    openBoardWith({9, 9});
    dragItem({0, 0}, {1, 0});
    tapAnnouncementAway();
    EXPECT_FALSE(find<MergeLayer>());
    EXPECT_FALSE(find<MergeNewItemLayer>());
    EXPECT_EQ(gameUser()->getCurActivityType(), kActivityNone);
}

TEST_F(MergeFromHomeTest, ADamagedLevelOrStateNeitherPaysThePrizeNorWipesTheBoard)
{
    openBoardWith({3, 5, 2});
    // With 53 plays the number can be looked for on the panel as well as in the profile.
    game()->addMergePlayNum(53);
    background();
    const Json played = savedArchive();
    const int coins = gameUser()->getGoldCoinsNum();
    // A level of 11 lies one past the end of the chain, 1e30 fits no integer, and 7 and -1 stand
    // for states that must be turned down.
    const std::pair<const char*, Json> damages[] = {
        {"HighItemTypes", 11}, {"HighItemTypes", 1e30}, {"MergeGameStatus", 7}, {"MergeGameStatus", -1}};
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(std::string(key) + " " + value.dump());
        // A fresh copy each round, so that one value at a time is damaged.
        Json damaged = played;
        damaged["gameUser"]["CodingValue"]["MergeGameData"]["CodingValue"][key] = value;
        ASSERT_TRUE(QVKeyedArchiver::writeJson(damaged.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
        relaunch();
        EXPECT_EQ(std::ranges::count(drive::settleAtHome(driver()), "MergeNewItemLayer"), 0);
        openPanel();
        EXPECT_EQ(findAll<MergeItemSprite>().size(), 3u);
        // The level must come out as that of the highest piece on the board, the 5 among 3, 5 and
        // 2.
        EXPECT_EQ(game()->getHighItemTypes(), kMergeItemBase5);
        EXPECT_EQ(game()->getMergePlayNum(), 53);
        EXPECT_TRUE(showsText("53"));
        EXPECT_FALSE(find<MergeNewItemLayer>());
        EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins);
        EXPECT_EQ(gameUser()->getCurActivityType(), kActivityMerge);
    }
}

TEST_F(MergeFromHomeTest, WithoutPlaysTheWayLeadsToACardGame)
{
    openBoardWith({});
    ASSERT_TRUE(press("Merge_Use"));
    wait(1);
    ASSERT_TRUE(press("Help_Begin_Btn"));
    EXPECT_TRUE(waitFor<GameLayer>());
    wait(2);
    EXPECT_FALSE(find<MergeLayer>());
}

TEST_F(MergeFromHomeTest, TheCollectionOpensByItselfOnceWithFiveChips)
{
    drive::becomeReturningPlayer(18);
    launch();
    ASSERT_TRUE(waitFor<PuzzleHelpLayer>(20));
    EXPECT_TRUE(showsText("5/48"));
    drive::settleAtHome(driver());

    background();
    relaunch();
    // The collection must not open by itself a second time, but its button still leads to it, now
    // without the help.
    EXPECT_EQ(std::ranges::count(drive::settleAtHome(driver()), "PuzzleLayer"), 0);
    ASSERT_TRUE(press("PuzzleItem"));
    wait(3);
    EXPECT_TRUE(showsText("5/48"));
    EXPECT_FALSE(find<PuzzleHelpLayer>());
}

TEST_F(MergeFromHomeTest, TheChipsOfAWonDealUncoverThePicture)
{
    drive::becomeReturningPlayer(18);
    gameUser()->setFirstShowPuzzle(false);
    // One chip short of the 48 that complete the picture.
    gameUser()->setPuzzleChip(47);
    gameUser()->getPuzzleLayerData()->setTempChipDic({});
    drive::launchToHome(driver());
    // A won deal need not bring a chip, so up to five are played, and the loop stops as soon as
    // the number changes.
    for (int deals = 0; deals < 5 && gameUser()->getChipNum() == 47; ++deals) {
        ASSERT_TRUE(press("HomeBottomItem_Play") && solve() && waitFor<GameOverLayer>(30));
        wait(5);
        // Looks for home first and goes back one step when it is not there, so no back press
        // follows once home is reached.
        ASSERT_TRUE(waitUntil([this] { return find<HomeLayer>() || (back(), false); }));
        drive::settleAtHome(driver());
    }
    ASSERT_TRUE(press("PuzzleItem"));
    // The screen opens with the old count and adds the new chip before the player's eyes, so 47
    // has to be checked before waiting for 48 and the picture.
    EXPECT_TRUE(showsText("47/48"));
    EXPECT_TRUE(waitUntil([this] { return showsText("48/48") && showsFrame("Puzzle_1.webp"); }));
}

}  // namespace
