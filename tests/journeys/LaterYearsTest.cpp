// The game on a clock past January 2038, when seconds since 1970 no longer fit in an int.

#include "JourneyTest.h"
#include "model/GameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/pass/RedudavuvPassData.h"
#include "profile/features/ranked/RankedMatchData.h"

#include <gmock/gmock.h>

#include <regex>

using testing::ElementsAre;

namespace {

class LaterYearsTest : public JourneyTest {
protected:
    LaterYearsTest() : JourneyTest({.clock = "2040-03-02T12:00:00"}) {}

    static RankedMatchData* league() { return gameUser()->getRankedMatchData(); }
};

TEST_F(LaterYearsTest, TheRankedClockLosesTheTimeAwayAndNoMore)
{
    prepare(25);
    league()->startNewActivity();
    league()->setDidShowHelp(true);
    arrive();
    choose({"rankedMatchHomeIcon", "LeagueRush_StartBtn"});
    returnToTable();
    tapStock();
    wait(5);
    const RefPtr<GameData> race = &deal();
    const int before = race->getPkTime();
    ASSERT_TRUE(race->getIsPkLevel() && before > 0);

    background();
    advanceClock(60);
    foreground();
    wait(1.5f);
    look("ranked-after-a-minute-away");
    EXPECT_EQ(race->getPkStatus(), kGameStatusNone) << "still under way";
    EXPECT_NEAR(before - race->getPkTime(), 61, 1);
}

TEST_F(LaterYearsTest, CountdownsAndTheCalendarKeepTheirDays)
{
    prepare(40);
    league()->startNewActivity();
    gameUser()->checkCurActivityType();
    activityData()->getRedudavuvPassData()->setDisplayAllBonus(true);  // its first guide holds the back key
    arrive();
    const auto countdowns = [this] {
        std::vector<std::string> shown;
        std::ranges::copy_if(texts(), std::back_inserter(shown), [](const std::string& text) {
            return std::regex_match(text, std::regex(R"(\d+d \d+h)"));
        });
        std::ranges::sort(shown);
        return shown;
    };
    // The league's season and the pass end in two weeks, the event of the home's left side in thirty days.
    EXPECT_THAT(countdowns(), ElementsAre("13d 23h", "13d 23h", "29d 23h"));

    background();
    advanceClock(kSecondsPerDay);
    foreground();
    drive::settleAtHome(*this);
    wait(1.5f);  // a countdown follows the clock each second
    EXPECT_THAT(countdowns(), ElementsAre("12d 23h", "12d 23h", "28d 23h"));

    look("home-a-day-later");
    choose({"HomeBottomItem_Challenge"});
    look("calendar-a-day-later");
    for (const char* shown : {"March", "2040", "03"})
        EXPECT_TRUE(showsText(shown)) << shown;
}

}  // namespace
