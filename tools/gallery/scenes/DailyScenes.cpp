/*
 * Registers the scenes for the daily challenge, the missions, the mission events and the pass.
 * Most bodies follow one path: fix the clock, write the needed state into the user's data, then
 * open the dialog, which reads it. Helpers take their values as template parameters, so that an
 * instance such as pass<5, 17> is a plain function for the scene tables. The late variants start
 * an event or season first and only then move the clock past its end.
 */
#include "daily/challenge/ChallengeHelpLayer.h"
#include "daily/challenge/ChallengeUnlockLayer.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/challenge/DailyChallengeTipLayer.h"
#include "daily/challenge/TrophyRoomLayer.h"
#include "daily/missions/DailyMissionActivityLayer.h"
#include "daily/missions/DailyMissionLayer.h"
#include "daily/missions/NewThemesLayer.h"
#include "daily/missions/StartMissionActivityLayer.h"
#include "daily/pass/Activity2EndClaimLayer.h"
#include "daily/pass/Activity2EndLayer.h"
#include "daily/pass/NewActivity2Layer.h"
#include "daily/pass/RedudavuvPassHelpLayer.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "drive/Players.h"
#include "gallery/Gallery.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"

namespace {

/// The mission events close for good on 22 June 2026, so their scenes keep to a day before that.
constexpr const char* kEventDay = "2026-03-02T12:00:00";

// The arguments must be usable as template parameters, such as flags, numbers and enum values. A
// dialog without arguments is written open<ChallengeHelpLayer>.
template <class Dialog, auto... arguments>
void open(Driver& driver)
{
    Node* felt = driver.showStage();
    Dialog::create(arguments...)->showInNode(felt);
}

/// Solves the first days of a month of 2025, long ago.
void solve(int month, int days)
{
    DailyChallengeData* calendar = gameUser()->getDailyChallengeData();
    for (int day = 1; day <= days; ++day) {
        calendar->setDailyChallengeItemOfIndex(2025, month, day);
        // The item is fetched back by the same date because the setter above is used without a
        // result. Clearing the flag sets these days apart from one that has just been solved.
        calendar->getDailyChallengeItemOfIndex(2025, month, day)->setIsTemp(false);
    }
}

void calendar(Driver& driver)
{
    // With the 20th as today and 12 days solved, the 13th to the 20th stay open in the calendar.
    driver.setClock("2025-03-20T12:00:00");
    solve(3, 12);
    open<DailyChallengeLayer, false>(driver);
}

void newSolve(Driver& driver)
{
    driver.setClock("2025-09-30T12:00:00");
    solve(9, 29);
    // The 30th is entered without the setIsTemp(false) that solve gives days 1 to 29, so it keeps
    // the flag as the setter leaves it. It must also be the clock's day.
    gameUser()->getDailyChallengeData()->setDailyChallengeItemOfIndex(2025, 9, 30);
    open<DailyChallengeLayer, true>(driver);
}

void trophies(Driver& driver)
{
    driver.setClock("2025-12-31T12:00:00");
    int month = 0;
    // month is raised before each call, so the first count belongs to January and the last to
    // December. The first four, 31, 28, 31 and 30, fill their months of 2025 completely; the
    // others leave gaps.
    for (int days : {31, 28, 31, 30, 24, 20, 22, 25, 12, 3, 10, 15})
        solve(++month, days);
    open<TrophyRoomLayer, kTrophyRoomFromHome, -1, -1>(driver);
}

/// The first missions are finished and paid, and the last one has that many wins.
template <class Dialog, int paid, int wins>
void missions(Driver& driver)
{
    // The clock is set before the missions are drawn, so they belong to the event day.
    driver.setClock(kEventDay);
    drive::becomeReturningPlayer(14);
    gameUser()->getDailyMissionData()->randDailyMissionCfg();
    for (const auto& [slot, mission] : gameUser()->getDailyMissionData()->getNowDayMissionDic()) {
        // Overwrites the drawn missions slot by slot. With paid = 1 and wins = 7, slot 1 is
        // finished with a count of 1, slot 2 stays at 0 and slot 3 holds 7. The wins only show
        // while paid is below 3.
        mission->setIsFinished(slot <= paid);
        mission->setFinishNum(slot <= paid ? 1 : slot == 3 ? wins : 0);
    }
    // Each paid mission is worth 100 here, so paid = 2 fills the box bar to 200. Kept in step with
    // the finished slots above.
    gameUser()->getDailyMissionData()->setBoxExp(100 * paid);
    open<Dialog>(driver);
}

/// Taps the box whose picture's name holds the word.
template <class Dialog>
void boxTip(Driver& driver, std::string_view box)
{
    // No mission is paid in this state, so the box bar stands at 0.
    missions<Dialog, 0, 3>(driver);
    // Gives the dialog time to open before the node tree is read, since the tap goes to the
    // position found there.
    driver.wait(1);
    for (const drive::SeenNode& seen : driver.tree()) {
        // The first node whose frame name contains the word wins, so the word must not also occur
        // in an earlier frame's name.
        if (seen.facts.frame.find(box) != std::string::npos)
            return driver.tap(seen.box.center());
    }
    // Throwing makes a renamed picture fail the scene instead of leaving it without a tip.
    throw std::runtime_error("no box " + std::string(box));
}

void doubledBox(Driver& driver)
{
    missions<DailyMissionLayer, 2, 10>(driver);
    // The x2 button is pressed only after this wait, which is as long as the number given to the
    // plain box scene.
    driver.wait(6);
    driver.press("x2");
    // Ends on the text itself rather than after a fixed time, so the scene continues from the
    // moment the doubled reward appears.
    driver.waitUntil([&] { return driver.showsText("+600"); });
}

void eventStart(Driver& driver)
{
    driver.setClock(kEventDay);
    gameUser()->getDailyMissionData()->setDailyMissionType(kDailyMissionFatherDay);
    // Called once the clock and the mission type are set, so that the event's time starts from the
    // fixed day.
    gameUser()->getDailyMissionData()->setActivityCoolTime();
    open<StartMissionActivityLayer>(driver);
}

/// A mission-event notice that opens after its event has run out.
void lateEventStart(Driver& driver)
{
    driver.setClock(kEventDay);
    gameUser()->getDailyMissionData()->setDailyMissionType(kDailyMissionFatherDay);
    gameUser()->getDailyMissionData()->setActivityCoolTime();
    // Moves the clock to 60 past the end of the event: with 3600 left it advances by 3660. The end
    // time must be read after setActivityCoolTime.
    driver.advanceClock(gameUser()->getDailyMissionData()->getCoolTime() - now() + 60);
    open<StartMissionActivityLayer>(driver);
}

// Starts a fresh season. The stage node is dropped here, since open asks for the stage itself.
void startSeason(Driver& driver)
{
    driver.showStage();
    activityData()->startNewActivity();
}

// Opens the pass at a given level with a given number of keys, on top of a new season.
template <int level, int keys>
void pass(Driver& driver)
{
    startSeason(driver);
    // Set before the layer is created; the guide scene goes through inSeason instead, which leaves
    // this flag alone.
    activityData()->getRedudavuvPassData()->setDisplayAllBonus(true);
    activityData()->setCurLv(level);
    activityData()->setActivityMonetaryNum(keys);
    // Items are counted from 0 and levels from 1, so level 5 changes item 4 and level 31 changes
    // item 30. A level below 1 would give a negative index.
    activityData()->changePassItemState(level - 1, 3);
    open<RedudavuvPassLayer>(driver);
}

// Opens a dialog of a running season. The end rewards are filled in for whichever dialog is
// opened, so the closing dialogs have amounts to show.
template <class Dialog, auto... arguments>
void inSeason(Driver& driver)
{
    startSeason(driver);
    activityData()->setEndGoldNum(100);
    activityData()->setEndMagicNum(1);
    open<Dialog, arguments...>(driver);
}

/// An announcement that opens after its season has run out.
void lateAnnouncement(Driver& driver)
{
    startSeason(driver);
    // The season must have started before its end is read; 60 is added so the clock lands past the
    // end and not on it.
    driver.advanceClock(activityData()->getActivityTime() - now() + 60);
    open<NewActivity2Layer, kActivityPass>(driver);
}

std::vector<gallery::Scene> themeNotices()
{
    std::vector<gallery::Scene> scenes;
    // Walks the enum from the first theme to the last, both included. This relies on their values
    // running without gaps, and a type added in between gets its scene by itself.
    for (int type = kDailyMissionFatherDay; type <= kDailyMissionMotherDay; ++type) {
        // type is captured by value because the scene runs after the loop has ended. The scene's
        // name carries the enum's number, so renumbering the enum renames the scenes.
        scenes.push_back({format("themes-%d", type), [type](Driver& driver) {
                              Node* felt = driver.showStage();
                              NewThemesLayer::create(static_cast<DailyMissionType>(type))->showInNode(felt);
                          }});
    }
    return scenes;
}

// crown and box run the same newSolve and differ only in the number after it. help-cups opens the
// same dialog as help, then presses a button in it.
const gallery::Scenes kChallenge("challenge", {
                                                  {"calendar", calendar},
                                                  {"crown", newSolve, 1.3f},
                                                  {"box", newSolve, 3.6f},
                                                  {"trophies", trophies},
                                                  {"unlock", open<ChallengeUnlockLayer>},
                                                  {"help", open<ChallengeHelpLayer>},
                                                  {"help-cups",
                                                   [](Driver& driver) {
                                                       open<ChallengeHelpLayer>(driver);
                                                       driver.wait(1);
                                                       driver.press("DailyChallengeGuide_btn2");
                                                   }},
                                                  {"invitation", open<DailyChallengeTipLayer>},
                                              });

// flight and box share one state, two paid missions and ten wins, and differ in the number after
// it; doubled goes on from that state by pressing x2.
const gallery::Scenes
    kMissions("missions",
              {
                  {"list", missions<DailyMissionLayer, 1, 7>},
                  {"tip", [](Driver& driver) { boxTip<DailyMissionLayer>(driver, "redBox"); }},
                  {"tip-first", [](Driver& driver) { boxTip<DailyMissionLayer>(driver, "brownBox"); }},
                  {"event-tip", [](Driver& driver) { boxTip<DailyMissionActivityLayer>(driver, "redBox"); }},
                  {"flight", missions<DailyMissionLayer, 2, 10>, 1.7f},
                  {"box", missions<DailyMissionLayer, 2, 10>, 6},
                  {"doubled", doubledBox, 0.2f},
                  {"event", missions<DailyMissionActivityLayer, 1, 7>},
                  {"event-box", missions<DailyMissionActivityLayer, 1, 10>, 6},
                  {"event-start", eventStart},
                  {"event-start-late", lateEventStart},
              });

const gallery::Scenes kEvents("event", themeNotices());

// The three pass instances cover level 5 of the track, level 30 and the step beyond it, 31, where
// no keys are left.
const gallery::Scenes kPass("pass", {
                                        {"guide", inSeason<RedudavuvPassLayer>},
                                        {"levels", pass<5, 17>, 5},
                                        {"last-lock", pass<30, 40>, 2},
                                        {"grand-prize", pass<31, 0>},
                                        {"help", open<RedudavuvPassHelpLayer>, 2},
                                        {"new-season", inSeason<NewActivity2Layer, kActivityPass>},
                                        {"new-season-late", lateAnnouncement},
                                        {"ended", inSeason<Activity2EndLayer, kActivityPass>},
                                        {"leftovers", inSeason<Activity2EndClaimLayer, kActivityPass>},
                                    });

}  // namespace
