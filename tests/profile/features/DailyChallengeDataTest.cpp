#include "profile/features/daily/DailyChallengeData.h"

#include "FeatureTest.h"

class DailyChallengeDataTest : public FeatureTest {
protected:
    void solve(int year, int month, std::initializer_list<int> days)
    {
        for (int day : days)
            calendar_->setDailyChallengeItemOfIndex(year, month, day);
    }

    void select(int year, int month, int day)
    {
        const double today = now();
        setDate(year, month, day);
        calendar_->setLastDate(QVDate::now());
        passSeconds(today - now());
    }

    RefPtr<DailyChallengeData> calendar_ = DailyChallengeData::create();
};

TEST_F(DailyChallengeDataTest, ADayIsSolvedOnceAndIsFreshUntilTheNextLaunch)
{
    solve(2021, 1, {11, 11});
    solve(2021, 11, {1});
    EXPECT_TRUE(calendar_->getIsFistPass(2021, 1, 11));

    DailyChallengeData* next = reloaded(calendar_.get());
    EXPECT_EQ(next->getHistoryCont(), 2);
    EXPECT_EQ(next->getPassNumOfDate(2021, 1), 1);
    EXPECT_EQ(next->getDailyChallengeItemOfIndex("2021-11-1")->getBtnItemType(), kBtnItemAgain);
    EXPECT_FALSE(next->getIsFistPass(2021, 1, 11));
    EXPECT_EQ(next->getLastDate()->getDay(), 10);
}

TEST_F(DailyChallengeDataTest, TheSelectionMovesToTodayThenForwardsThenBackwards)
{
    EXPECT_EQ(calendar_->getNewDate(), nullptr);
    select(2025, 3, 7);
    solve(2025, 3, {7});
    EXPECT_EQ(calendar_->getNewDate()->getDay(), 10);

    solve(2025, 3, {8, 10});
    select(2025, 3, 7);
    EXPECT_EQ(calendar_->getNewDate()->getDay(), 9);
    solve(2025, 3, {9});
    EXPECT_EQ(calendar_->getNewDate()->getDay(), 6);
    solve(2025, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(calendar_->getNewDate()->getDay(), 6);
}

TEST_F(DailyChallengeDataTest, SelectingInAShortMonthWorksOnTheThirtyFirst)
{
    setDate(2025, 3, 31);
    select(2025, 2, 27);
    QVDate* next = calendar_->getNewDate();
    EXPECT_EQ(next->getMonth(), 2);
    EXPECT_EQ(next->getDay(), 28);
}

TEST_F(DailyChallengeDataTest, AMonthOpensOnItsBestUnsolvedDay)
{
    EXPECT_EQ(calendar_->getBtnNewDay(2025, 3), 10);
    solve(2025, 3, {9, 10});
    EXPECT_EQ(calendar_->getBtnNewDay(2025, 3), 8);
    select(2025, 3, 2);
    EXPECT_EQ(calendar_->getBtnNewDay(2025, 3), 2);
    calendar_->setDailyChallengeCfg(2024, 2);
    EXPECT_EQ(calendar_->getBtnNewDay(2024, 2), 29);
}

TEST_F(DailyChallengeDataTest, TheCalendarBeginsIn2021)
{
    setDate(2019, 6, 15);
    EXPECT_TRUE(DailyChallengeData::isIntraday(2021, 1, 1));
    setDate(2021, 6, 15);
    EXPECT_TRUE(DailyChallengeData::isIntraday(2021, 6, 15));
}

TEST_F(DailyChallengeDataTest, CupsGoByMonthAndSolvedDays)
{
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 11, 9), "");
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 11, 10), "AlertLayer/cup/2021_3_1.png");
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 11, 30), "AlertLayer/cup/2021_3_3.png");
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 12, 30), "AlertLayer/cup/2021_4_2.png");

    calendar_->setCupLevelOfPassNum(2024, 10, 9);
    calendar_->setCupLevelOfPassNum(2024, 11, 10);
    calendar_->setCupLevelOfPassNum(2024, 11, 20);
    EXPECT_EQ(reloaded(calendar_.get())->getCupNum(), 1);
    EXPECT_EQ(reloaded(calendar_.get())->getCupLevelOfDate(2024, 11), "1");
}

TEST_F(DailyChallengeDataTest, PacksForTheCloudAndBack)
{
    EXPECT_EQ(calendar_->getChallengeData(), "0|0|");
    calendar_->setFirstShowCup(true);
    solve(2022, 3, {5});
    solve(2021, 2, {17, 3});
    solve(2172, 1, {1});
    calendar_->setDailyChallengeCfg(2021, 1);
    const std::string packed = "0|1|2021:1-0,2-3-17;2022:3-5";
    EXPECT_EQ(calendar_->getChallengeData(), packed);

    DailyChallengeData* restored = DailyChallengeData::create();
    restored->setChallengeData(packed);
    restored->setChallengeData("");
    EXPECT_EQ(restored->getChallengeData(), packed);
}

TEST_F(DailyChallengeDataTest, ARestoreKeepsRealDaysAndEveryEarnedCup)
{
    const struct {
        const char* packed;
        int days;
        int cups;
    } cases[] = {
        {"0|0|2021:3-0", 31, 1},
        {"0|0|2021:3-1-2-3-4-5-6-7-8-9", 9, 0},
        {"0|0|2021:3-1-2-3-4-5-6-7-8-9-10-11-12", 12, 1},
        {"0|0|2021:3-1-1-1-1-1-1-1-1-1-1", 1, 0},
        {"0|0|2023:2-28-29-30,13-0,0-5,99999999999-1", 1, 0},
        {"0|0|-5:1-3;2021-1-3;:1-3;2021:1:2;2021:;2021:4", 0, 0},
        {"0|0|2147483647:3-0;2020:3-0;0:5-2", 0, 0},
        {"garbage", 0, 0},
    };
    for (const auto& [packed, days, cups] : cases) {
        calendar_->setChallengeData(packed);
        EXPECT_EQ(calendar_->getHistoryCont(), days) << packed;
        EXPECT_EQ(calendar_->getCupNum(), cups) << packed;
    }
}

TEST_F(DailyChallengeDataTest, ASolvedDayWhoseDateIsDamagedKeepsTheDateOfItsKey)
{
    solve(2025, 3, {7});
    const std::string saved = toJson(calendar_);
    for (const auto& [field, damage] : {std::pair{"\"Year\":2025", "\"Year\":-1"},
                                        {"\"Year\":2025", "\"Year\":0"},
                                        {"\"Year\":2025", "\"Year\":2147483647"},
                                        {"\"Month\":3", "\"Month\":13"},
                                        {"\"Day\":7", "\"Day\":2147483647"},
                                        {"\"Day\":7", "\"Day\":0"}}) {
        std::string damaged = saved;
        ASSERT_NE(damaged.find(field), std::string::npos) << saved;
        damaged.replace(damaged.find(field), std::string_view(field).size(), damage);
        DailyChallengeData* read = fromJson<DailyChallengeData>(damaged);
        EXPECT_TRUE(read->getDailyChallengeItemOfIndex(2025, 3, 7)) << damage;
        EXPECT_EQ(toJson(read), saved) << damage;
    }
}
