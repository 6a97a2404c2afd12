/*
 * Tests the three daily missions and the limited event that goes with them. Missions are drawn
 * once the player has enough wins, each win is then counted against those it suits, and a new day
 * starts them over. The event runs on the clock instead: it has a length of its own and a final
 * closing date, whichever comes first.
 */
#include "profile/features/daily/DailyMissionData.h"
#include "model/GameData.h"

#include "FeatureTest.h"

class DailyMissionDataTest : public FeatureTest {
protected:
    bool win(LevelPatternType pattern)
    {
        gameUser()->setLevelPatternType(pattern);
        return missions_->checkMission(GameData::create());
    }
    DailyMissionItemData* slot(int number) const { return missions_->getDailyMissionDataItemOfIndex(number); }

    DailyMissionData* missions_ = gameUser()->getDailyMissionData();
};

TEST_F(DailyMissionDataTest, MissionsAreDrawnFromTheFourteenthWin)
{
    addWins(13);
    missions_->randDailyMissionCfg();
    EXPECT_EQ(slot(1), nullptr);

    addWins(1);
    std::set<std::array<int, 3>> drawn;
    for (int day = 0; day < 30; ++day) {
        missions_->resetAllData();
        drawn.insert({slot(1)->getCfgId(), slot(2)->getCfgId(), slot(3)->getCfgId()});
    }
    // The first and third slots are fixed; the draw decides between missions 2 and 3 for the
    // second.
    EXPECT_EQ(drawn, (std::set<std::array<int, 3>>{{1, 2, 4}, {1, 3, 4}}));
}

TEST_F(DailyMissionDataTest, WinsCountForTheirOwnMissionsUntilAllAreDone)
{
    addWins(14);
    EXPECT_TRUE(win(kLevelPatternDailyChallenge));
    EXPECT_EQ(slot(1)->getFinishNum(), 0);
    slot(2)->setIsFinished(true);
    EXPECT_TRUE(win(kLevelPatternNormal));
    slot(1)->setIsFinished(true);

    // The challenge win counted for the second slot alone, so the third stands at 1 after one
    // normal win. Eight more bring it to 9, and the tenth finishes it, which is when checkMission
    // returns true.
    for (int wins = 2; wins < 10; ++wins)
        EXPECT_FALSE(win(kLevelPatternNormal));
    EXPECT_TRUE(win(kLevelPatternNormal));
    EXPECT_TRUE(missions_->getAllFinished());
    EXPECT_FALSE(win(kLevelPatternNormal));
    EXPECT_EQ(slot(3)->getFinishNum(), 10);

    // Box experience stops at 300, so 350 is cut down.
    missions_->addBoxExp(350);
    EXPECT_EQ(missions_->getBoxExp(), 300);
    passDays(1);
    EXPECT_TRUE(win(kLevelPatternNormal));
    EXPECT_EQ(slot(3)->getFinishNum(), 1);
    EXPECT_EQ(missions_->getBoxExp(), 0);
}

TEST_F(DailyMissionDataTest, TheEventOpensOnceForFourteenDays)
{
    EXPECT_TRUE(missions_->CanOpenNewActivity());
    EXPECT_TRUE(gameUser()->getDailyMissionTypeNew(kDailyMissionFatherDay));
    passDays(13);
    EXPECT_FALSE(missions_->CanOpenNewActivity());
    // The cool time is the moment the event ends, not the time left: 13 days in, it lies one day
    // ahead. Once the event is over it is 0.
    EXPECT_EQ(missions_->getCoolTime(), now() + kSecondsPerDay);
    passDays(1);
    EXPECT_FALSE(missions_->CanOpenNewActivity());
    EXPECT_EQ(missions_->getCoolTime(), 0);
    EXPECT_FALSE(missions_->CanOpenNewActivity());
}

TEST_F(DailyMissionDataTest, TheEventClosesForGoodOn22June2026)
{
    setDate(2026, 6, 21);
    EXPECT_TRUE(missions_->CanOpenNewActivity());
    setDate(2026, 6, 22);
    // The event opened just a day earlier, so the closing date cuts its fourteen days short.
    EXPECT_FALSE(missions_->CanOpenNewActivity());
    EXPECT_EQ(missions_->getCoolTime(), 0);
    setDate(2027, 1, 1);
    EXPECT_FALSE(DailyMissionData::create()->CanOpenNewActivity());
}
