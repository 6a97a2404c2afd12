#include "SavedProfile.h"

#include "engine/java/Java.h"
#include "model/GameData.h"
#include "profile/Counting.h"
#include "profile/StatisticsData.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/core/QVDateKitHelper.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Has every ad at hand, and notes the revenue events.
struct GenerousJava : JavaSide {
    // Any method whose name ends in "AdAvailable" is answered with true, and the rest get an empty
    // value. An event's name is its first argument, which has to be a string or `std::get` throws.
    JavaValue callStatic(const JavaCall& call) override
    {
        if (call.method == "postUserTotalRevenue")
            events.push_back(std::get<std::string>(call.arguments[0]));
        return call.method.ends_with("AdAvailable") ? JavaValue(true) : JavaValue();
    }

    std::vector<std::string> events;
};

class GameUserTest : public SavedProfileTest {
protected:
    // A win is told twice, since the rules of the day and the lifetime statistics count it
    // separately.
    static void win(int deals = 1)
    {
        for (int i = 0; i < deals; ++i) {
            gameUser()->addWinNumOfDay();
            gameUser()->setStatisticsData(kCardPatternDrawOne, 500, 100, 100, false);
        }
    }

    // Moving the clock rolls nothing over until the user checks the time. A negative number sets
    // the clock back.
    void passDays(int days)
    {
        clock_ += days * kSecondsPerDay;
        gameUser()->checkTimeOfDay();
    }
};

TEST_F(GameUserTest, TheDayRollsOverOnceAtMidnightWhenTheClocksChange)
{
    setTimeZone("America/New_York");
    clock_ = 1741453200;  // 8 March 2025, 12:00; the next day has 23 hours
    EXPECT_TRUE(gameUser()->checkTimeOfDay());
    // What is saved is the next midnight, 43200 seconds after noon.
    EXPECT_EQ(savedUser()["TimeCoolTimeOfDay"], 1741496400);

    std::vector<double> rollOvers;
    // Steps of a minute over almost 41 hours, which takes in two midnights.
    for (; clock_ < 1741600000; clock_ += 60)
        if (gameUser()->checkTimeOfDay())
            rollOvers.push_back(clock_);
    // The second midnight comes 23 hours after the first; adding a plain day would roll over an
    // hour late. With the first check that makes three days logged.
    EXPECT_THAT(rollOvers, ElementsAre(1741496400, 1741496400 + 23 * 3600));
    EXPECT_EQ(gameUser()->getLogDayNum(), 3);
}

TEST_F(GameUserTest, OnlyANewDayClearsTheDaysCounts)
{
    GameUser* user = gameUser();
    user->checkTimeOfDay();
    win(8);
    user->isBestTime(90);
    user->addShowLuckyThemeLayerNum();
    user->addMergeWatchVideoNum(11);

    notifications().post(kNotificationQVDateKitDidLoadServerTime, QVDate::createWithSecondsSizeNow(3600));
    EXPECT_TRUE(user->canCollectDailyBonus());
    EXPECT_EQ(user->getServerLocalTime(), 3600);
    // A clock set back is no new day: the eight wins, the best time of 90 and the used-up offers
    // all stay.
    passDays(-2);
    EXPECT_FALSE(user->isMergeVideoForGetMagic());
    EXPECT_EQ(user->getWinNumOfDay(), 8);
    EXPECT_FALSE(user->isBestTime(91));
    EXPECT_FALSE(user->checkCanShowLuckyThemeLayer());

    notifications().post(kNotificationQVDateKitLoadServerTimeFailed);
    EXPECT_FALSE(user->canCollectDailyBonus());
    // Seven days on from there is five days after the start. The whole gap counts as one more day
    // logged, from 1 to 2, and the day's counts are cleared.
    passDays(7);
    EXPECT_EQ(user->getLogDayNum(), 2);
    EXPECT_TRUE(user->isMergeVideoForGetMagic());
    EXPECT_EQ(user->getWinNumOfDay(), 0);
    EXPECT_TRUE(user->isBestTime(91));
    win(3);
    EXPECT_TRUE(user->checkCanShowLuckyThemeLayer());
}

TEST_F(GameUserTest, InterstitialsKeepFifteenSecondsApart)
{
    EXPECT_TRUE(gameUser()->checkCanShowInterstitialAd()) << "no ad at hand, so no cool-down starts";
    setJavaSide(std::make_shared<GenerousJava>());
    // Asking is what starts the cool-down. The refused question after 14 seconds must not start it
    // again, or the one at 15 would be refused too.
    EXPECT_TRUE(gameUser()->checkCanShowInterstitialAd());
    clock_ += 14;
    EXPECT_FALSE(gameUser()->checkCanShowInterstitialAd());
    clock_ += 1;
    EXPECT_TRUE(gameUser()->checkCanShowInterstitialAd());
}

TEST_F(GameUserTest, TheWalletNeitherGoesNegativeNorWrapsAround)
{
    GameUser* user = gameUser();
    user->addGoldCoinsNum(300);
    user->addGoldCoinsNum(-500);
    EXPECT_EQ(user->getGoldCoinsNum(), 0);
    user->addGoldCoinsNum(INT_MAX);
    // Added to INT_MAX this would overflow an int, so the sum has to be held at the limit.
    user->addGoldCoinsNum(80);
    EXPECT_EQ(user->getGoldCoinsNum(), kLargestCount) << "no more than a read keeps";
    user->addPropNumber(kPropMagicStick, 3);
    EXPECT_EQ(user->addPropNumber(kPropMagicStick, -5), 0);
    EXPECT_EQ(GameUser::getShopConfig(kShopConfigPack5).price, 1950);
    // A type outside the table gives a pack of nothing.
    EXPECT_EQ(GameUser::getShopConfig(static_cast<ShopConfigType>(6)).count, 0);
}

TEST_F(GameUserTest, LevelsHaveTheirNeedsTitlesAndRewards)
{
    GameUser* user = gameUser();
    user->addUserExperience(79);
    EXPECT_FALSE(user->checkIsUserLevelUp());
    // 79 + 1000 is 1079, and the first level needs 80, which leaves 999. That would pay for more
    // levels, but one call takes only one.
    user->addUserExperience(1000);
    EXPECT_TRUE(user->checkIsUserLevelUp());
    EXPECT_EQ(user->getUserExperience(), 999);

    // The reward is five coins a level up to 500: level 31 gives 155, while 150 gets no more than
    // 100 does. The title stops at 14 in the same way.
    for (const auto& [level, need, title, coins] : {std::array{2, 160, 1, 10},
                                                    {30, 1280, 7, 150},
                                                    {31, 1325, 7, 155},
                                                    {100, 5430, 14, 500},
                                                    {150, 5500, 14, 500}}) {
        user->addUserLevel(level - user->getUserLevel());
        EXPECT_EQ(user->getNextUserLevelExperienceNum(), need);
        EXPECT_EQ(user->getTitleIdOfUserLevel(level), title);
        EXPECT_EQ(user->getGoldOfLevels(), coins);
    }
}

TEST_F(GameUserTest, AWinPaysByModeTimeAndMoves)
{
    GameData* deal = dealNext(kCardPatternDrawThree);
    deal->addPlayTime(41);
    deal->addMoves(71);
    EXPECT_EQ(gameUser()->getGameSuccessBonusExpNum(), 130);
    EXPECT_EQ(gameUser()->getGoldBonusForPattern(), 120);

    std::vector<int> milestones;
    while (gameUser()->getWinNumOfDay() < 60) {
        win();
        if (gameUser()->getGoldBonusForWinNum(true) > 0)
            milestones.push_back(gameUser()->getWinNumOfDay());
    }
    // The gaps between rewarded wins grow by five: 5, 10, 15 and 20.
    EXPECT_THAT(milestones, ElementsAre(3, 8, 18, 33, 53));

    float faster = 99.9f;
    // The times run from 45 to 425 seconds. Each slower one must beat strictly fewer players, and
    // the last is the 36.4 checked below.
    for (int seconds = 45; seconds < 430; seconds += 10) {
        const float beaten = GameUser::getBeatPlauers(seconds);
        EXPECT_LT(beaten, faster) << seconds;
        faster = beaten;
    }
    EXPECT_NEAR(faster, 36.4, 1);
}

TEST_F(GameUserTest, StatisticsFollowTheWinsAndAResetClosesNoFeature)
{
    GameUser* user = gameUser();
    dealNext(kCardPatternDrawThree);
    user->addAllGameNum();
    // The same deal is reported twice but counts as one game.
    user->addAllGameNum();
    const StatisticsData* record = user->getStatisticsData_Nor_3();
    EXPECT_EQ(record->getAllGames(), 1);

    user->setStatisticsData(kCardPatternDrawThree, 800, 95.5f, 120, false);
    user->setStatisticsData(kCardPatternDrawThree, 600, 104.5f, 101, false);
    user->setStatisticsData(kCardPatternDrawThree, 1, 1, 1, true);
    // 1400 is 800 + 600, with a mean of 700; 200 is 95.5 + 104.5, with a mean of 100; 221 is 120 +
    // 101, with a mean of 110.5. The third win went to the challenge record and leaves no trace
    // here.
    EXPECT_EQ(record->getStatisticsData(),
              "2;0;2;800;600;120;101;1400.00;200.00;221.00;104.50;95.50;100.00;700.00;110.50;|");

    user->resetStatisticsData(kCardPatternDrawThree, false);
    EXPECT_EQ(user->getStatisticsData_Nor_3()->getWinGames(), 0);
    EXPECT_EQ(user->getStatisticsData_Ch_1()->getWinGames(), 1);
    // Features open by this count, so it keeps all three wins although one record was cleared.
    EXPECT_EQ(user->getWinLevelNum(), 3);
}

TEST_F(GameUserTest, ASumIsKeptWhereItsWinsCanReachItAndWinsNeverTakeItFurther)
{
    struct Case {
        const char* wins;
        const char* sum;
        float read;
    };
    // Packed as the cloud carries a record: the wins its sums cover are the third figure, the score's sum the eighth.
    for (const Case& stored : {Case{"60000", "100000504", 100'000'504}, Case{"0", "5000000", 5'000'000},
                               Case{"10", "1000000000", 1e9f}, Case{"10", "1000000128", 0}, Case{"3", "-1", 0}}) {
        // Ten wins may add up to 1000000000, but 1000000128 is more than they can reach and reads
        // as 0, as does a negative sum. With no wins at all, 5000000 is still kept.
        SCOPED_TRACE(std::string(stored.wins) + " wins of " + stored.sum);
        StatisticsData* record = StatisticsData::create();
        record->setStatisticsData(format("0;0;%s;0;0;0;0;%s;", stored.wins, stored.sum));
        EXPECT_EQ(record->getAllScore(), stored.read);
    }

    StatisticsData* record = StatisticsData::create();
    record->setStatisticsData(format("0;0;%d;0;0;0;0;1e16;1e16;1e16;", kLargestCount));
    // One more win on a record that is already full. The count and the mean must stay at the
    // limit, and the sums must stay where a read accepts them, or they would come back as 0.
    record->recordWin(kLargestCount, kLargestCount, kLargestCount);
    EXPECT_EQ(record->getWinGames1(), kLargestCount);
    EXPECT_EQ(record->getMidScore(), kLargestCount);
    const std::string sent = record->getStatisticsData();
    record->setStatisticsData(sent);
    EXPECT_EQ(record->getStatisticsData(), sent);
}

TEST_F(GameUserTest, FeaturesOpenWithTheWins)
{
    GameUser* user = gameUser();
    user->setDCGuideTest(true);
    // The checks run before the next win is added, so each feature is asked both one win short of
    // its threshold and exactly at it.
    for (int wins = 0; wins <= 26; ++wins, win()) {
        SCOPED_TRACE(wins);
        EXPECT_EQ(user->checkCanEnterDailyChallenge(), wins >= 5);
        EXPECT_EQ(user->checkCanShowLuckyThemeLayer(), wins >= 8);
        EXPECT_EQ(user->checkCurActivityType() != kActivityNone, wins >= 8);
        EXPECT_EQ(user->checkUnlockMission(), wins >= 14);
        EXPECT_EQ(user->checkCanShowPuzzle(), wins >= 18);
        EXPECT_EQ(user->checkOpenRankedMatch(), wins >= 25);
    }
    // The wins are enough by now, so it is the small memory that closes the ranked match again.
    user->setMemoryTotalSize(2048);
    EXPECT_FALSE(user->checkOpenRankedMatch());
}

TEST_F(GameUserTest, SpinsGrowRarerThroughTheDay)
{
    // The answer is the number of wins still wanted: 8 for a new player, and 0 when a spin may be
    // shown.
    EXPECT_EQ(gameUser()->checkCanShowGameOverSpinLayer(), 8);
    win(8);
    EXPECT_EQ(gameUser()->checkCanShowGameOverSpinLayer(), 0);
    passDays(1);

    std::vector<int> spins;
    for (int wins = 1; wins <= 30; ++wins) {
        win();
        // While spins are stopped none is due, and asking must not use up the one that the next
        // question may find.
        gameUser()->setDidStopSpin(true);
        EXPECT_GT(gameUser()->checkCanShowGameOverSpinLayer(), 0);
        gameUser()->setDidStopSpin(false);
        if (gameUser()->checkCanShowGameOverSpinLayer() == 0)
            spins.push_back(wins);
    }
    // The waits grow from 3 wins to 4, 5 and then 8.
    EXPECT_THAT(spins, ElementsAre(1, 4, 8, 13, 21, 29));
}

TEST_F(GameUserTest, AwardBoxesComeEverySecondOrThirdDealAndFiveADay)
{
    setJavaSide(std::make_shared<GenerousJava>());
    const auto dealsWithABox = [] {
        std::vector<int> deals;
        for (int deal = 0; deal < 20; ++deal) {
            gameUser()->resetGameData(false);
            // Ten questions for each deal. A second box in the same deal would be listed again and
            // fail the check on gaps below.
            for (int tap = 0; tap < 10; ++tap)
                if (gameUser()->checkCanShowAwardBox())
                    deals.push_back(deal);
        }
        return deals;
    };
    // Nine wins are one too few, and the tenth opens the boxes.
    win(9);
    EXPECT_THAT(dealsWithABox(), ElementsAre());
    win();
    const std::vector<int> deals = dealsWithABox();
    ASSERT_EQ(deals.size(), 5u);
    EXPECT_EQ(deals[0], 0);
    for (std::size_t i = 1; i < deals.size(); ++i)
        EXPECT_THAT(deals[i] - deals[i - 1], testing::AnyOf(2, 3));
    passDays(1);
    EXPECT_EQ(dealsWithABox().size(), 5u);
}

TEST_F(GameUserTest, MergeAndSpinEventsTakeTurnsAndStartOnlyAfterAWin)
{
    GameUser* user = gameUser();
    win(8);
    EXPECT_EQ(user->checkCurActivityType(), kActivityMerge);
    user->addActivityChangeNum(2);
    // The merge event lasts 14 days: it still runs after 13 and is over one day later, when its
    // count is cleared too.
    passDays(13);
    EXPECT_EQ(user->checkCurActivityType(), kActivityMerge);
    EXPECT_EQ(user->getActivityChangeNum(), 2);
    passDays(1);
    EXPECT_EQ(user->checkCurActivityType(), kActivityNone);
    EXPECT_EQ(user->getActivityChangeNum(), 0);

    // The next event starts with this win and not when the last one ended, so its seven days are
    // counted from now.
    win();
    EXPECT_EQ(user->checkCurActivityType(), kActivitySpin);
    EXPECT_EQ(user->getActivityTime(), clock_ + 7 * kSecondsPerDay);
    user->activityEnd();
    EXPECT_EQ(user->checkCurActivityType(), kActivityNone);
    win();
    EXPECT_EQ(user->checkCurActivityType(), kActivityMerge);
}

TEST_F(GameUserTest, FishSpeakTenSecondsApartAndNeverAtTheTable)
{
    GameUser* user = gameUser();
    user->setFishBubbleType(kFishBubbleBgChanged);
    // Asked twice with the same answer, since a bubble that has not ended does not block itself.
    // The thousands of its index give the kind, here 4.
    EXPECT_TRUE(user->checkFishBubbleStrIndex());
    EXPECT_TRUE(user->checkFishBubbleStrIndex());
    EXPECT_EQ(user->getFishBubbleStrIndex() / 1000, 4);
    EXPECT_EQ(user->getTouchFishBubbleStrIndex(), 0);
    // The quiet time starts when the bubble ends. Nine seconds later a new one is still refused.
    user->setShowFishBubbleEndTime(true);

    user->setFishBubbleType(kFishBubbleBgChanged);
    clock_ += 9;
    EXPECT_FALSE(user->checkFishBubbleStrIndex());
    // The idle bubble waits longer: it is refused after 9 + 110 = 119 seconds and allowed after
    // 121.
    clock_ += 110;
    EXPECT_FALSE(user->checNoOperationFishBubbleStr());
    clock_ += 2;
    EXPECT_TRUE(user->checNoOperationFishBubbleStr());
    user->setIsGameLayer(true);
    EXPECT_FALSE(user->checNoOperationFishBubbleStr());
    EXPECT_FALSE(user->checkFishBubbleStrIndex());

    // Positions are given as shares of the window, so the answers do not hang on its size.
    const auto hasRoom = [](Point at, float direction, bool keepInside) {
        return GameUser::checkCanShowFishBubbleStr(windowSize().at(at), direction, keepInside);
    };
    EXPECT_TRUE(hasRoom({0.05, 0.5}, 1, false));
    EXPECT_FALSE(hasRoom({0.05, 0.5}, 1, true));
    EXPECT_TRUE(hasRoom({0.8, 0.5}, -1, true));
    EXPECT_FALSE(hasRoom({0.8, 0.5}, 1, true));
    EXPECT_FALSE(hasRoom({0.8, 0.3}, -1, true));
}

class AppInfoTest : public SavedProfileTest {};

TEST_F(AppInfoTest, RatingPromptsGrowRarerAndEndWithARating)
{
    std::vector<int> prompts;
    for (int wins = 0; wins < 100; ++wins) {
        if (!appInfo()->checkShowRateUs(wins))
            continue;
        prompts.push_back(wins);
        // Moves on to the next threshold; the waits are 10, 11, 12 and 13 wins. The rating given
        // at 51 ends the prompts for the rest of the loop.
        appInfo()->setNextShowRateUsLevelIndex();
        appInfo()->setDidRate(wins > 50);
    }
    EXPECT_THAT(prompts, ElementsAre(5, 15, 26, 38, 51));
}

TEST_F(AppInfoTest, EachRevenueMilestoneIsReportedOnceADay)
{
    const auto java = std::make_shared<GenerousJava>();
    setJavaSide(java);
    const auto eventsOf = [&](double amount) {
        java->events.clear();
        appInfo()->checkUserStartGameTime();
        appInfo()->addUserAdRevenue(amount);
        return java->events;
    };
    const std::string total = "Total_Ads_Revenue_001";

    EXPECT_THAT(eventsOf(0.006), ElementsAre());
    // NAN must be turned away, since once added it would spoil each later sum. The two payments of
    // 0.006 then make 0.012, enough for the first total.
    EXPECT_THAT(eventsOf(NAN), ElementsAre());
    EXPECT_THAT(eventsOf(0.006), ElementsAre(total));
    EXPECT_THAT(eventsOf(2), ElementsAre("AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top50Percent", total));
    // Both milestones of the day have been reported, so only the total is sent. On the next day
    // the amount starts again, and 1 reaches the lower milestone alone.
    EXPECT_THAT(eventsOf(0.5), ElementsAre(total));
    clock_ += kSecondsPerDay;
    EXPECT_THAT(eventsOf(1), ElementsAre("AdLTV_OneDay_Top50Percent", total));
}

}  // namespace
