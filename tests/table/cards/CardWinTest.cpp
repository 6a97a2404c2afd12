/*
 * Plays deals to their end on a table whose dialogs are stubbed out, and checks what the end
 * leaves behind: the status and score of a ranked match, and the single call that ends the
 * celebration of a win.
 */
#include "CardTableTest.h"

#include "profile/features/ranked/RankedMatchData.h"

namespace {

using RankedWinTest = CardTableTest;

TEST_F(RankedWinTest, AtTheSlowSpeedTheLastCardScoresBeforeTheWinIsBooked)
{
    gameUser()->setActionSpeed(0.3f);
    gameUser()->getRankedMatchData()->startNewActivity();
    Piles piles{{kCardStackTable6, {clubs(13)}}};
    // The other 51 cards go to the piles of their suits in rising order, so the king of clubs,
    // code 13, is the one card left to play. With the whole pack named, the stock stays empty.
    for (int code = 1; code <= kCardsInPack; ++code) {
        if (code != clubs(13))
            piles[kSuitStacks[suitOfCode(code) - kCardSuitClubs]].push_back(code);
    }
    openPosition(piles);
    deal().setIsPkLevel(true);
    deal().setPkScore(5100);

    card(clubs(13));  // the longest flight there is
    wait(2);
    EXPECT_EQ(deal().getPkStatus(), kGameStatusPkWon);
}

TEST_F(RankedWinTest, TheFirstToFinishGetsABonus)
{
    gameUser()->getRankedMatchData()->startNewActivity();
    gameUser()->getRankedMatchData()->setPkAiId(2);
    openNewDeal();
    screen_->gotoPlayNextLevel({.ranked = true});
    ASSERT_TRUE(solve());

    EXPECT_EQ(deal().getPkStatus(), kGameStatusPkWon);
    EXPECT_GE(deal().getPkScore(), 5200 + 1000);
}

using WinSkipTest = CardTableTest;

TEST_F(WinSkipTest, ATapSkipsTheCelebrationAfterItsFirstSecond)
{
    openNewDeal();
    ASSERT_TRUE(solve());
    tap(windowSize().center());
    EXPECT_EQ(screen_->winsEnded, 0);
    wait(1.1f);
    tap(windowSize().center());
    EXPECT_EQ(screen_->winsEnded, 1);
    wait(20);
    EXPECT_EQ(screen_->winsEnded, 1);
}

}  // namespace
