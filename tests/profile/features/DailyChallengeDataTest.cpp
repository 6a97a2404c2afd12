/*
 * Tests the calendar of daily challenges: which day comes up next, what earns a cup, and how
 * solved days survive a save or the packed cloud string. The tests solve days and move the
 * fixture's clock, which the expected values put on 10 March 2025. A solved day is identified by
 * its unpadded year-month-day key, and days before 2021 are not accepted.
 */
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
        // The last date is taken from the clock, so the clock visits the chosen day and then
        // passes the exact difference, which is negative if that day lies ahead. Today is thus the
        // same before and after.
        const double today = now();
        setDate(year, month, day);
        calendar_->setLastDate(QVDate::now());
        passSeconds(today - now());
    }

    RefPtr<DailyChallengeData> calendar_ = DailyChallengeData::create();
};

TEST_F(DailyChallengeDataTest, ADayIsSolvedOnceAndIsFreshUntilTheNextLaunch)
{
    // The repeated 11 January counts once, so the history is 2. 11 January and 1 November share
    // the digits 2021111; the separators in the key keep them apart.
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

    // Today is now solved too, so the search goes forwards from the 7th, past the 8th, to the 9th.
    // Once that is solved, nothing is left up to today and it turns back to the 6th; with days 1
    // to 10 all solved it stays there.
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
    // A date made by changing just the month of 31 March would roll over, since February 2025 ends
    // on the 28th.
    setDate(2025, 3, 31);
    select(2025, 2, 27);
    QVDate* next = calendar_->getNewDate();
    EXPECT_EQ(next->getMonth(), 2);
    EXPECT_EQ(next->getDay(), 28);
}

TEST_F(DailyChallengeDataTest, AMonthOpensOnItsBestUnsolvedDay)
{
    EXPECT_EQ(calendar_->getBtnNewDay(2025, 3), 10);
    // With the 10th and 9th solved, the latest unsolved day up to today is the 8th. A selected day
    // that is unsolved, such as the 2nd below, goes before it.
    solve(2025, 3, {9, 10});
    EXPECT_EQ(calendar_->getBtnNewDay(2025, 3), 8);
    select(2025, 3, 2);
    EXPECT_EQ(calendar_->getBtnNewDay(2025, 3), 2);
    // This solves the whole month, so no unsolved day is left and the month opens on its last day,
    // the 29th in a leap year.
    calendar_->setDailyChallengeCfg(2024, 2);
    EXPECT_EQ(calendar_->getBtnNewDay(2024, 2), 29);
}

TEST_F(DailyChallengeDataTest, TheCalendarBeginsIn2021)
{
    // A clock set before 2021 counts as 1 January 2021.
    setDate(2019, 6, 15);
    EXPECT_TRUE(DailyChallengeData::isIntraday(2021, 1, 1));
    setDate(2021, 6, 15);
    EXPECT_TRUE(DailyChallengeData::isIntraday(2021, 6, 15));
}

TEST_F(DailyChallengeDataTest, CupsGoByMonthAndSolvedDays)
{
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 11, 9), "");
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 11, 10), "AlertLayer/cup/2021_3_1.png");
    // Thirty days complete November but leave December one short, hence the endings 3 and 2.
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 11, 30), "AlertLayer/cup/2021_3_3.png");
    EXPECT_EQ(calendar_->getCupNameOfDate(2024, 12, 30), "AlertLayer/cup/2021_4_2.png");

    // Nine days earn no cup, and November's two calls share one, so the count is 1.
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
    // Years are split by semicolons, months by commas, and days follow their month after hyphens
    // in ascending order, whatever order they were solved in. Day 0 stands for the whole month, as
    // for January 2021; the day in 2172 is left out.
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
        // A day that is no number is none, not the first nor the whole month.
        {"0|0|2021:3-5--7", 2, 0},
        {"0|0|2021:3-5-x-7", 2, 0},
        {"0|0|2021:3-0x,4-null", 0, 0},
        {"0|0|2021:3- 5-7 ", 2, 0},
    };
    // One calendar serves all the cases, so the 9 days read after the full 31 also show that a
    // restore replaces the earlier days. Repeated days count once: ten times the 1st is one day
    // and no cup. In 2023 the 28th of February stays, while the 29th and 30th are dropped.
    for (const auto& [packed, days, cups] : cases) {
        calendar_->setChallengeData(packed);
        EXPECT_EQ(calendar_->getHistoryCont(), days) << packed;
        EXPECT_EQ(calendar_->getCupNum(), cups) << packed;
    }
}

TEST_F(DailyChallengeDataTest, ASolvedDayIsTheDayItsKeyNames)
{
    // One record, under a key: the day it is read as, or none where neither the key nor the record names one.
    const struct {
        const char* key;
        const char* fields;
        int year, month, day;  // 0: none
    } cases[] = {
        {"2025-2-3", R"("Year":2025,"Month":2,"Day":3)", 2025, 2, 3},
        {"2025-2-3", "", 2025, 2, 3},
        {"2025-2-3", R"("Year":2025,"Day":3)", 2025, 2, 3},
        {"2025-2-3", R"("Month":2,"Day":3)", 2025, 2, 3},
        {"2025-2-3", R"("Year":2025,"Month":2)", 2025, 2, 3},
        {"2025-2-3", R"("Year":2025,"Month":"x","Day":null)", 2025, 2, 3},
        {"2025-2-3", R"("Year":-1,"Month":13,"Day":2147483647)", 2025, 2, 3},
        {"2025-2-3", R"("Year":2024,"Month":3,"Day":7)", 2025, 2, 3},
        {"2025-02-03", R"("Year":2025,"Month":2,"Day":3)", 2025, 2, 3},
        {"2025-2-3", R"("Year":2025,"Month":2,"Day":3,"DailyItemType":1,"BtnItemType":1)", 2025, 2, 3},
        {"x", R"("Year":2025,"Month":2,"Day":3)", 2025, 2, 3},
        {"2025-2-29", R"("Year":2025,"Month":2,"Day":3)", 2025, 2, 3},
        {"3-2-2025", R"("Year":2025,"Month":2,"Day":3)", 2025, 2, 3},
        {"x", R"("Year":2025,"Month":2)", 0, 0, 0},
        {"x", R"("Year":2025,"Month":2.5,"Day":3)", 0, 0, 0},
        {"x", R"("Year":2025,"Month":true,"Day":3)", 0, 0, 0},
        {"2020-2-3", R"("Year":2020,"Month":2,"Day":3)", 0, 0, 0},
    };
    for (const auto& [key, fields, year, month, day] : cases) {
        SCOPED_TRACE(format("%s: {%s}", key, fields));
        DailyChallengeData* read = fromJson<DailyChallengeData>(
            format(R"({"HistoryCont":1,"DailyDataItemDic":{"%s":{"CodingClass":"QVCoder","CodingValue":{%s}}}})", key,
                   fields));
        // What the game writes of it is what it writes of that day solved in play: key and date agree.
        RefPtr<DailyChallengeData> solved = DailyChallengeData::create();
        if (day)
            solved->setDailyChallengeItemOfIndex(year, month, day);
        // The saved count is kept even where no day could be read, so the expected record carries
        // the same 1.
        solved->setHistoryCont(1);
        EXPECT_EQ(toJson(read), toJson(solved));
    }
}

TEST_F(DailyChallengeDataTest, RecordsThatLackTheirDatesStayOnTheirOwnDays)
{
    const DailyChallengeData* read = fromJson<DailyChallengeData>(
        R"({"HistoryCont":4,"DailyDataItemDic":{"2025-2-3":{"CodingClass":"QVCoder","CodingValue":{}},)"
        R"("2025-2-4":{"CodingClass":"QVCoder","CodingValue":{}},)"
        R"("2025-3-1":{"CodingClass":"QVCoder","CodingValue":{"Year":2025,"Month":2,"Day":3}},)"
        R"("2025-3-2":{"CodingClass":"QVCoder","CodingValue":{"Year":2025,"Month":3}}}})");
    EXPECT_EQ(read->getPassNumOfDate(2025, 2), 2);
    EXPECT_EQ(read->getPassNumOfDate(2025, 3), 2);
    // A record without a date would default to 18 January 2021, so a day counted here would mean
    // that the key had been ignored. Likewise the record under 2025-3-1 must not follow its fields
    // to 3 February, which is already taken.
    EXPECT_EQ(read->getPassNumOfDate(2021, 1), 0);
    EXPECT_EQ(read->getChallengeData(), "0|0|2025:2-3-4,3-1-2");
}
