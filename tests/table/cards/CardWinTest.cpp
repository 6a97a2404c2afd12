#include "CardTableTest.h"

#include "profile/features/ranked/RankedMatchData.h"

namespace {

struct Setting {
    GamePatternType mode;
    float speed;
    bool leftHanded;
};

class CardWinTest : public CardTableTest, public testing::WithParamInterface<Setting> {
protected:
    // Each setting has its own chance, and so its own styles of dealing and winning.
    CardWinTest() : CardTableTest({.seed = static_cast<unsigned>(GetParam().mode * 10 + GetParam().speed * 4)}) {}
};

TEST_P(CardWinTest, ADealIsWonByTouchAndTheCelebrationEndsOnce)
{
    const auto [mode, speed, leftHanded] = GetParam();
    gameUser()->setActionSpeed(speed);
    gameUser()->setCardPatternType(mode == kGamePatternDrawThree ? kCardPatternDrawThree : kCardPatternDrawOne);
    appSetting()->setLeftHandEnable(leftHanded);
    openNewDeal();
    if (mode == kGamePatternDailyChallenge) {
        screen_->gotoPlayNextLevel({.challenge = GameLayer::Day{2026, 3, 2}});
        ASSERT_TRUE(waitForTable());
    }
    ASSERT_TRUE(spritesMatchModel());

    ASSERT_TRUE(solve());
    EXPECT_TRUE(waitUntil([this] { return screen_->winsEnded > 0; }, 30));
    tap(windowSize().center());
    wait(10);
    EXPECT_EQ(screen_->winsEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CardWinTest,
    testing::Values(Setting{kGamePatternDrawOne, 0.3f, true}, Setting{kGamePatternDrawOne, 1, false},
                    Setting{kGamePatternDrawOne, 2, false}, Setting{kGamePatternDrawThree, 0.3f, false},
                    Setting{kGamePatternDrawThree, 1, true}, Setting{kGamePatternDrawThree, 2, false},
                    Setting{kGamePatternDailyChallenge, 0.3f, false}, Setting{kGamePatternDailyChallenge, 1, false},
                    Setting{kGamePatternDailyChallenge, 2, true}));

using RankedWinTest = CardTableTest;

TEST_F(RankedWinTest, AtTheSlowSpeedTheLastCardScoresBeforeTheWinIsBooked)
{
    gameUser()->setActionSpeed(0.3f);
    gameUser()->getRankedMatchData()->startNewActivity();
    Piles piles{{kCardStackTable6, {clubs(13)}}};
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
