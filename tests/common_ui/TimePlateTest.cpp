/*
 * Checks what the time plate writes, first alone on a stage and then inside the notices that carry
 * it. The second test starts a real event in the profile, moves the clock to a chosen distance
 * from its end and only then opens the notice. Each notice is thus seen with hours left, at the
 * very end and after it.
 */
#include "common_ui/TimePlate.h"
#include "daily/missions/StartMissionActivityLayer.h"
#include "daily/pass/NewActivity2Layer.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "merge/dialogs/MergeUnlockLayer.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "ranked/season/NewRankedMatchStartLayer.h"
#include "support/GameTest.h"
#include "themes/events/ActivityThemesViewLayer.h"
#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

class TimePlateTest : public GameTest {
protected:
    // A fixed start makes whatever the events work out from the date the same on each run.
    TimePlateTest() : GameTest({.clock = "2026-07-10T12:00:00"}) {}

    /// What the plate reads once it has stood for that long.
    std::string shownAfter(float seconds)
    {
        // The plate is looked up only after the wait, so one that is absent by then gives a text
        // that a case can expect.
        wait(seconds);
        const TimePlate* plate = find<TimePlate>();
        return plate ? plate->getLabel()->getText() : "no plate";
    }
};

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

TEST_F(TimePlateTest, CountsDownEverySecondAndStopsAtZero)
{
    // At 2 h, 3 min and 4.5 s the fraction is cut and the plate reads 02:03:04; two seconds later
    // 2.5 s are over the minute and it reads 02:03:02. The half seconds keep these readings clear
    // of the moment when the digit changes.
    const struct {
        double left;
        float after;
        const char* shown;
    } cases[] = {
        {2 * kHour + 3 * 60 + 4.5, 0, "02:03:04"},
        {2 * kHour + 3 * 60 + 4.5, 2, "02:03:02"},
        {kDay, 0, "1d"},
        {kDay + 5 * kHour, 0, "1d 5h"},
        {3, 5, "00:00:00"},  // an end on the second shows nought, not the second before it
        {2.5, 5, "00:00:00"},
        {0, 0, "00:00:00"},
        {-kDay, 0, "00:00:00"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.left << " s left, after " << each.after << " s");
        showStage()->addChildAt(TimePlate::create(now() + each.left), windowCenter());
        EXPECT_EQ(shownAfter(each.after), each.shown);
    }
}

/// Every notice that tells the time left on the shared plate, with what it tells for a time already past,
/// and in which size and colour it writes the time.
TEST_F(TimePlateTest, EachNoticeTellsTheTimeLeftAndNoneOnceItHasRunOut)
{
    const struct {
        const char* name;
        double (*start)();  // the event, and when it ends
        QVAlertLayer* (*create)();
        // An empty text means that the plate stands but says nothing; the discount has no plate at
        // all once its event is over.
        const char* whenPast;
        TimePlateLook look = {};
    } notices[] = {
        {"ranked season start",
         [] {
             gameUser()->getRankedMatchData()->startNewActivity();
             return gameUser()->getRankedMatchData()->getRankedMatchContinueTime();
         },
         []() -> QVAlertLayer* { return NewRankedMatchStartLayer::create(); }, "00:00:00"},
        {"merge event start",
         [] {
             gameUser()->setActivityTime(2);
             return gameUser()->getActivityTime();
         },
         []() -> QVAlertLayer* { return MergeUnlockLayer::create(); }, "00:00:00"},
        {"mission event start",
         [] {
             gameUser()->getDailyMissionData()->setDailyMissionType(kDailyMissionFatherDay);
             gameUser()->getDailyMissionData()->setActivityCoolTime();
             return gameUser()->getDailyMissionData()->getCoolTime();
         },
         []() -> QVAlertLayer* { return StartMissionActivityLayer::create(); }, "00:00:00"},
        {"pass season start",
         [] {
             activityData()->startNewActivity();
             return activityData()->getActivityTime();
         },
         []() -> QVAlertLayer* { return NewActivity2Layer::create(kActivityPass); }, ""},
        {"pass screen",
         [] {
             activityData()->startNewActivity();
             return activityData()->getActivityTime();
         },
         []() -> QVAlertLayer* { return RedudavuvPassLayer::create(); }, "00:00:00", TimePlate::kSmallLook},
        {"event theme discount",  // the discount, and its time, end with the event
         [] {
             gameUser()->getDailyMissionData()->setDailyMissionType(kDailyMissionFatherDay);
             gameUser()->getDailyMissionData()->setActivityCoolTime();
             return gameUser()->getDailyMissionCoolTime();
         },
         []() -> QVAlertLayer* { return ActivityThemesViewLayer::create(kDailyMissionFatherDay, false); }, "no plate",
         TimePlate::kThemesLook},
    };
    // One time well ahead, one exactly at the end and one ten minutes past it.
    const struct {
        double left;
        const char* shown;  // null: what the notice tells for a time past
    } times[] = {{5 * kHour + 3 * 60 + 2.5, "05:03:02"}, {0, nullptr}, {-10 * 60, nullptr}};

    for (const auto& notice : notices) {
        for (const auto& time : times) {
            SCOPED_TRACE(testing::Message() << notice.name << ", " << time.left << " s left");
            Node* felt = showStage();
            // The event's start gives its end, and the clock jumps by what lies between, less the
            // time to be left. With an end 100 h away and 5 h to be left it moves 95 h; for minus
            // ten minutes it lands ten minutes after the end.
            advanceClock(notice.start() - now() - time.left);
            // Made after the jump, so the notice opens with the wanted time left.
            notice.create()->showInNode(felt);
            // The half second waited here comes off the 2.5 s, which still reads as 02.
            EXPECT_EQ(shownAfter(0.5f), time.shown ? time.shown : notice.whenPast);
            if (const TimePlate* plate = find<TimePlate>()) {
                // The size is compared with that of another label made for the same look, so
                // whatever QVLabel does to a requested size affects both sides alike.
                EXPECT_EQ(plate->getLabel()->getFontSize(),
                          QVLabel::createWithText("0", notice.look.size)->getFontSize());
                EXPECT_EQ(plate->getLabel()->getColor(), notice.look.color);
            }
        }
    }
}

}  // namespace
