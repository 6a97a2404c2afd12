/*
 * Checks calendar arithmetic in local time and the fetching of the time from servers. The date
 * tests switch the process to a chosen time zone and move a QVDate across days on which the clocks
 * change. The network tests start small local servers with canned replies, let the helper ask them
 * in order and run frames until it has finished. Its results arrive as notifications, which the
 * fixture collects.
 */
#include "support/EngineTest.h"

#include "support/OneShotServer.h"
#include "toolkit/core/QVDateKitHelper.h"

namespace {

using namespace std::chrono_literals;

constexpr double kHour = 3600;
/// Noon on Saturday 8 March 2025 in New York, the day before the clocks go forward.
constexpr double kEveOfClockChange = 1741453200;

// The time zone is state of the whole process, so the destructor has to put back what the
// constructor changed, or later tests would run in New York.
class DateTest : public EngineTest {
protected:
    DateTest() { setZone("America/New_York"); }
    ~DateTest() override { zoneBefore_ ? setenv("TZ", zoneBefore_->c_str(), 1) : unsetenv("TZ"); }

    static void setZone(const char* zone) { setenv("TZ", zone, 1); }

private:
    // Members are initialised before the constructor's body calls setZone, so this holds the zone
    // from outside. Empty means TZ was not set, and it is then removed again.
    std::optional<std::string> zoneBefore_ = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(DateTest, MidnightIsRightAroundAClockChange)
{
    // Noon plus 13 hours is one o'clock on Sunday, an hour before the clocks change.
    const double sundayNight = kEveOfClockChange + 13 * kHour;
    QVDate* date = QVDate::createWithSecondsSince1970(sundayNight + 0.75);
    EXPECT_EQ(date->getWeekday(), 7);
    // 22 hours and not 23, because the hour from two to three does not exist that day.
    const double midnight = sundayNight + 22 * kHour;
    EXPECT_EQ(date->getNextMidnight(), midnight);

    // Setting the fields one by one must reach the same moment, without the 0.75 seconds the date
    // started with.
    date->setDay(date->getDay() + 1);
    date->setHour(0);
    date->setMinute(0);
    date->setSecond(0);
    EXPECT_EQ(date->getSecondsSince1970(), midnight);
}

// Each case crosses a clock change in one call. A setter that kept the offset of the old day would
// read 11:00 or 13:00 and not noon.
TEST_F(DateTest, EachSetterFindsTheClockOfItsNewDay)
{
    constexpr double kSundayMidnight = 1741496400;  // still winter time; summer time begins at two
    constexpr double kSundayNoon = 1741536000;
    struct Case {
        double start;
        void (QVDate::*set)(int);
        int value;
    };
    const Case cases[] = {{kEveOfClockChange, &QVDate::setDay, 10},
                          {kEveOfClockChange, &QVDate::setMonth, 4},
                          {kSundayNoon, &QVDate::setYear, 2024},  // summer time began a day later that year
                          {kSundayMidnight, &QVDate::setHour, 12}};
    for (const Case& c : cases) {
        QVDate* date = QVDate::createWithSecondsSince1970(c.start);
        (date->*c.set)(c.value);
        EXPECT_EQ(std::tuple(date->getHour(), date->getMinute()), std::tuple(12, 0)) << c.value;
    }
}

TEST_F(DateTest, FieldsRollOverAndDaysCountAlikeInEveryZone)
{
    for (const char* zone : {"America/New_York", "Australia/Sydney"}) {
        setZone(zone);
        QVDate* date = QVDate::createWithSecondsSince1970(kEveOfClockChange);
        date->setHour(0);
        date->setMonth(6);
        // June has 30 days, so day 31 rolls over to 1 July.
        date->setDay(31);
        EXPECT_EQ(std::tuple(date->getMonth(), date->getDay(), date->getHour()), std::tuple(7, 1, 0)) << zone;
        // 1 July 2025 is 20270 days after 1 January 1970. Midnight in Sydney still falls on 30
        // June in UTC, so the count must follow the local date.
        EXPECT_EQ(date->getDayNumber(), 20270) << zone;
    }
}

TEST_F(DateTest, NoMomentBreaksTheCalendar)
{
    setZone("UTC");
    // A moment outside the calendar's range reads as 1970, while a setter that cannot reach its
    // year leaves the date as it was.
    EXPECT_EQ(QVDate::createWithSecondsSince1970(1e300)->getYear(), 1970);
    QVDate* date = QVDate::createWithSecondsSince1970(kEveOfClockChange);
    date->setYear(std::numeric_limits<int>::min());
    EXPECT_EQ(date->getSecondsSince1970(), kEveOfClockChange);
}

class NetworkTimeTest : public EngineTest {
protected:
    NetworkTimeTest()
    {
        // Keeps a proxy configured on the machine from taking requests meant for the local
        // servers.
        setenv("no_proxy", "127.0.0.1", 1);
        scene()->observe(kNotificationQVDateKitLoadServerTimeFailed, [this] { ++failures; });
        scene()->observe(kNotificationQVDateKitDidLoadServerTime,
                         [this](Object* date) { times.push_back(static_cast<QVDate*>(date)->getSecondsSince1970()); });
    }

    static std::string reply(const std::string& body)
    {
        return format("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n%s", body.size(), body.c_str());
    }

    // Runs one request to its end. The second call, made while the first is loading, must not add
    // a result of its own, which the counts in the tests would show.
    static void ask(const QVDateKitHelper::Addresses& addresses)
    {
        QVDateKitHelper* kit = QVDateKitHelper::sharedDateKitHelper();
        kit->setAddresses(addresses);
        kit->requestServerTime(1);
        if (kit->isLoadingServerTime())
            kit->requestServerTime(60);
        // The servers answer in real time, so each frame sleeps first. The limit allows at least
        // 20 seconds before the wait is given up.
        for (int frame = 0; kit->isLoadingServerTime() && frame < 10000; ++frame) {
            std::this_thread::sleep_for(2ms);
            runFrames(1);
        }
        EXPECT_FALSE(kit->isLoadingServerTime());
    }

    int failures = 0;
    std::vector<double> times;
};

TEST_F(NetworkTimeTest, AsksEachServerInTurn)
{
    // The first server sends nothing and the second no JSON; neither counts as a failure while
    // another is left. The third gives milliseconds, so 1741453200123 becomes 1741453200.123
    // seconds.
    const OneShotServer silent(""), garbled(reply("<html>")), good(reply(R"({"servertimestamp":1741453200123})"));
    ask({silent.url, garbled.url, good.url});
    EXPECT_EQ(times, std::vector{1741453200.123});
    EXPECT_EQ(failures, 0);
}

TEST_F(NetworkTimeTest, FailsOnceWhenNoServerIsOfUse)
{
    // A quoted number, an empty address and a time beyond the calendar are all of no use, yet
    // together they make one failure. An empty list adds the second.
    const OneShotServer quoted(reply(R"({"servertimestamp":"1"})")), absurd(reply(R"({"servertimestamp":1e300})"));
    ask({quoted.url, "", absurd.url});
    EXPECT_EQ(failures, 1);
    ask({});
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(times.empty());
}

}  // namespace
