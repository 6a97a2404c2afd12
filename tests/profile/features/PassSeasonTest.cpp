/*
 * Follows a pass season from its start conditions through levels and claims to its end, payout and
 * pause. checkCurActivityType is the step that starts, ends and restarts a season, so the tests
 * change wins, claims or the clock first and then call it. Claims are kept per level as combined
 * bits and are archived as texts.
 */
#include "profile/features/pass/ActivityData2.h"

#include "FeatureTest.h"

class PassSeasonTest : public FeatureTest {
protected:
    // Claim bits of one level, joined with |, so a state of 3 means that both rewards were taken.
    static constexpr int kFree = 1;
    static constexpr int kVideo = 2;

    void startSeason()
    {
        addWins(21);
        season_->addWinNumOfDay();
        ASSERT_EQ(season_->checkCurActivityType(), kActivityPass);
    }

    ActivityData2* season_ = activityData();
};

TEST_F(PassSeasonTest, StartsWithTwentyOneWinsAndOneTodayOnADeviceWithMemory)
{
    addWins(20);
    season_->addWinNumOfDay();
    EXPECT_EQ(season_->checkCurActivityType(), kActivityNone);
    addWins(1);
    // Clears the day's wins but not the total, so 21 wins alone do not start the season.
    season_->checkEveryDayTime();
    EXPECT_EQ(season_->checkCurActivityType(), kActivityNone);
    season_->addWinNumOfDay();
    // A size of 2048 blocks the start although both win conditions are met, while 0 below does
    // not.
    gameUser()->setMemoryTotalSize(2048);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityNone);

    gameUser()->setMemoryTotalSize(0);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityPass);
    EXPECT_EQ(season_->getCurLv(), 1);
    EXPECT_TRUE(season_->getNewActivityDialog());
    // 1,209,600 seconds are 14 days.
    EXPECT_EQ(season_->getActivityTime(), now() + 1209600);
}

TEST_F(PassSeasonTest, AnExpiredSeasonPaysWhatWasLeftAndPausesForADay)
{
    startSeason();
    season_->setCurLv(5);
    season_->addActivityProgressNum(7);
    season_->addActivityMonetaryNum(5);  // with the progress, just enough for level 6
    season_->changePassItemState(1, kFree);
    season_->changePassItemState(2, kVideo);
    season_->getRedudavuvPassData()->setDisplayAllBonus(true);
    EXPECT_EQ(season_->getPassCanClaimNum(), 5);

    passDays(14);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityNone);
    EXPECT_TRUE(season_->getShowActivityEndLayer());
    EXPECT_EQ(season_->getEndActivityType(), kActivityPass);
    EXPECT_EQ(season_->getEndGoldNum(), 90);
    EXPECT_EQ(season_->getEndMagicNum(), 1);

    // The pause is exactly 86,400 seconds: one second short of it the season is still closed.
    passSeconds(86399);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityNone);
    passSeconds(1);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityPass);
    EXPECT_EQ(season_->getCurLv(), 0);
    EXPECT_EQ(season_->getPassItemState(1), 0);
    EXPECT_EQ(season_->getPassCanClaimNum(), 0);
    // The restart clears claims but keeps the amounts owed from the season before.
    EXPECT_EQ(season_->getEndGoldNum(), 90);
}

TEST_F(PassSeasonTest, ClaimingEverythingEndsTheSeasonAtOnce)
{
    startSeason();
    season_->setCurLv(31);
    EXPECT_EQ(season_->getPassCanClaimNum(), 30);
    for (int level = 1; level <= 30; ++level)
        season_->changePassItemState(level, kFree | kVideo);
    season_->changePassItemState(31, kFree);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityPass);

    // Taking the last open reward lets the next check end the season early: its end time becomes
    // the present and no gold is left to pay out.
    season_->changePassItemState(31, kVideo);
    EXPECT_EQ(season_->checkCurActivityType(), kActivityNone);
    EXPECT_EQ(season_->getActivityTime(), now());
    EXPECT_EQ(season_->getEndGoldNum(), 0);
}

TEST_F(PassSeasonTest, KeysAreWonOnlyWhileLevelsAreLeft)
{
    // Keys won outside a season are dropped.
    season_->addActivityMonetaryChangeNum(3);
    EXPECT_EQ(season_->getActivityMonetaryChangeNum(), 0);
    startSeason();
    season_->setCurLv(30);
    season_->addActivityMonetaryChangeNum(3);
    // Level 31 is the last, so these 4 keys are refused and the count stays at 3 instead of 7.
    season_->setCurLv(31);
    season_->addActivityMonetaryChangeNum(4);
    EXPECT_EQ(season_->getActivityMonetaryChangeNum(), 3);
}

TEST_F(PassSeasonTest, KeysCountedTowardsTheNextLevelSurviveARelaunch)
{
    startSeason();
    season_->addActivityProgressNum(3);
    EXPECT_EQ(reloaded(season_)->getActivityProgress(), 3);
}

TEST_F(PassSeasonTest, ClaimsAreStoredAsTexts)
{
    season_->changePassItemState(1, kFree | kVideo);
    season_->changePassItemState(2, kFree);
    EXPECT_EQ(toJson(season_->getRedudavuvPassData()),
              R"({"PassDisplayAllBonus":false,"SPassAllItemStateDic":{"1":"3","2":"1"}})");
    // A bare number in place of the text reads as nothing claimed.
    EXPECT_EQ(fromJson<RedudavuvPassData>(R"({"SPassAllItemStateDic":{"1":3}})")->getItemState(1), 0);
}
