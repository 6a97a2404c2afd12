/*
 * Checks how the daily and the event mission dialogs turn finished missions into box rewards,
 * without playing a deal. Each test writes mission progress straight into the player's data, opens
 * a dialog on a bare stage and compares the wallet with what it held at that moment. Since open()
 * marks the wallet again, a second open() in a test counts from zero. Progress has to be in place
 * before the dialog opens. Some tests kill the game halfway or move the clock, to show that a box
 * is neither lost nor paid twice.
 */
#include "common_ui/TimePlate.h"
#include "daily/DailyTest.h"
#include "daily/missions/DailyMissionActivityLayer.h"
#include "daily/missions/DailyMissionItem.h"
#include "daily/missions/DailyMissionLayer.h"
#include "daily/missions/MissionBoxReward.h"
#include "daily/missions/NewThemesLayer.h"
#include "daily/missions/StartMissionActivityLayer.h"
#include "drive/Players.h"

namespace {

// The fixture is itself the dialog's delegate, so a request to play lands in asked instead of
// starting a deal.
class MissionsTest : public DailyTest, public DailyMissionLayerDelegate {
protected:
    MissionsTest() : DailyTest({.clock = "2026-07-10T12:00:00"})
    {
        drive::becomeReturningPlayer(14);
        data()->randDailyMissionCfg();
    }

    static DailyMissionData* data() { return gameUser()->getDailyMissionData(); }
    static DailyMissionItemData* mission(int slot) { return data()->getDailyMissionDataItemOfIndex(slot); }
    // Raises each mission's count to the number its configuration asks for, but does not mark it
    // finished; that step and the rewards are left to the dialog.
    static void fulfil(std::initializer_list<int> slots)
    {
        for (int slot : slots)
            mission(slot)->setFinishNum(DailyMissionData::getDailyMissionConfig(mission(slot)->getCfgId()).needNum);
    }

    void dailyMissionLayerDelegate_GotoPlay(QVAlertLayer*, LevelPatternType level, CardPatternType) override
    {
        asked.push_back(level);
    }

    std::vector<LevelPatternType> asked;
};

TEST_F(MissionsTest, GoAsksForTheMissionsKindOfDeal)
{
    fulfil({3});
    // Marked finished by hand while the box experience is still behind, so the dialog has to add
    // the missing 100 by itself, and without paying coins.
    mission(3)->setIsFinished(true);
    open<DailyMissionLayer>()->setDailyMissionDelegate(this);
    back();  // while it opens
    wait(1);
    EXPECT_EQ(find<DailyMissionItem>()->getOpacity(), 255);
    EXPECT_EQ(data()->getBoxExp(), 100) << "experience catches up with the finished mission";
    EXPECT_EQ(coinsGained(), 0);

    ASSERT_TRUE(press("DailyMissionLayer_Go"));
    EXPECT_EQ(asked, std::vector{kLevelPatternDailyChallenge});
}

TEST_F(MissionsTest, ABoxsTipHidesNeitherTheTitleNorTheCloseButton)
{
    for (const bool isEvent : {false, true}) {
        SCOPED_TRACE(isEvent ? "event" : "daily");
        // The two dialogs have different types, so one branch is cast to the base they share; the
        // conditional could not otherwise settle on one pointer type.
        isEvent ? static_cast<QVAlertLayer*>(open<DailyMissionActivityLayer>()) : open<DailyMissionLayer>();
        wait(1);
        for (const char* box : {"brownBox", "blueBox", "redBox"}) {
            SCOPED_TRACE(box);
            std::map<std::string, Rect> boxes;
            // Places are noted before the tap, under frame and key joined together, so that a
            // search can match either part. Of nodes with the same name the last one stays.
            for (const drive::SeenNode& seen : tree())
                boxes[seen.facts.frame + seen.facts.key] = seen.box;
            const auto drawn = std::ranges::find_if(
                boxes, [&](const auto& seen) { return seen.first.find(box) != std::string::npos; });
            ASSERT_NE(drawn, boxes.end());
            tap(drawn->second.center());
            wait(0.3f);

            Rect tip;
            for (const drive::SeenNode& seen : tree()) {
                if (seen.facts.frame == "CommonResources/TipBg.png")
                    tip = seen.box;
            }
            // An absent tip would be an empty box that meets nothing, and the checks below would
            // pass without testing anything.
            ASSERT_FALSE(tip.isEmpty());
            EXPECT_FALSE(tip.intersects(boxes.at("bottomLayer_btn_DailyMission")));
            const auto close = std::ranges::find_if(
                boxes, [](const auto& seen) { return seen.first.find("close") != std::string::npos; });
            ASSERT_NE(close, boxes.end());
            EXPECT_FALSE(tip.intersects(close->second));
            EXPECT_FALSE(tip.intersects(drawn->second)) << "the box itself stays in sight";
            wait(4);
        }
    }
}

TEST_F(MissionsTest, MissionsFinishedTogetherPayTheirBoxesInTurn)
{
    fulfil({1, 2, 3});
    open<DailyMissionLayer>();
    // Running totals: 150 for the first box, 200 more for the second and 300 more for the third.
    for (int total : {150, 350, 650}) {
        ASSERT_TRUE(pressWhenReady("DailyMissionLayer_Claim"));
        EXPECT_EQ(coinsGained(), total);
    }
    // No back key here: the dialog has to close by itself after its last box.
    ASSERT_TRUE(waitUntil([this] { return !isOpen(); }));
    EXPECT_EQ(wandsGained(), 1);
    EXPECT_EQ(goldNews, 3);

    open<DailyMissionLayer>();
    wait(8);
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(MissionsTest, OnlyACompletedVideoDoublesABoxAndBackCannotForfeitIt)
{
    fulfil({1, 2});
    open<DailyMissionLayer>();
    // A video broken off leaves the box at its plain 150, and x2 can still be pressed.
    setVideosComplete(false);
    ASSERT_TRUE(pressWhenReady("x2"));
    wait(5);
    EXPECT_EQ(coinsGained(), 150);

    // With no video to show, the button turns to loading; once one is available it must take
    // presses again.
    java("isVideoAdAvailable", "false");
    ASSERT_TRUE(press("x2"));
    EXPECT_TRUE(showsFrame("LoadingIcon"));
    java("isVideoAdAvailable", "true");
    wait(1);

    setVideosComplete(true);
    ASSERT_TRUE(press("x2"));
    ASSERT_TRUE(backOut());
    // 150 already held, 150 more for the completed video, and 200 for the second box, which
    // backing out must still pay: 500 in all.
    EXPECT_EQ(coinsGained(), 2 * 150 + 200);
}

TEST_F(MissionsTest, YesterdaysMissionsDoNotFillTheNewDaysBar)
{
    fulfil({1});
    open<DailyMissionLayer>();
    // The day changes under the open dialog. The box earned yesterday still pays its 150, but its
    // experience must not be written into the new day.
    advanceClock(86400);
    gameUser()->checkTimeOfDay();
    ASSERT_TRUE(backOut());
    EXPECT_EQ(coinsGained(), 150);
    EXPECT_EQ(data()->getBoxExp(), 0);
}

TEST_F(MissionsTest, TheEventSavesItsProgressAndKeepsWaitingMissionsForNextTime)
{
    fulfil({1, 2});
    open<DailyMissionActivityLayer>();
    ASSERT_TRUE(waitFor<MissionBoxReward>());
    // Lets go of the fixture's own reference, so that it does not hold the dialog across the kill.
    dialog = nullptr;
    kill();
    // Killed at the first box, the event has counted one mission and paid 150. The second mission
    // waits, and pays its 200 at the next opening.
    EXPECT_EQ(data()->getBoxExp(), 100);
    EXPECT_TRUE(mission(1)->getIsFinished());
    EXPECT_EQ(coinsGained(), 150);

    open<DailyMissionActivityLayer>();
    ASSERT_TRUE(backOut());
    EXPECT_EQ(coinsGained(), 200);
}

TEST_F(MissionsTest, WheneverTheEventIsKilledEveryBoxPaysOnce)
{
    // The experience at which the kill comes: at once, twice on the way to the first box, and with
    // its 100 reached.
    for (const int shownExp : {0, 40, 90, 100}) {
        data()->resetAllData();
        fulfil({1, 2});
        // Noted by hand, because the second open() marks the wallet anew and the sum has to span
        // both visits: 350 whenever the kill comes.
        const int before = gameUser()->getGoldCoinsNum();
        open<DailyMissionActivityLayer>();
        ASSERT_TRUE(waitUntil([shownExp] { return data()->getBoxExp() >= shownExp; }));
        dialog = nullptr;
        kill();

        open<DailyMissionActivityLayer>();
        ASSERT_TRUE(backOut());
        EXPECT_EQ(gameUser()->getGoldCoinsNum() - before, 150 + 200) << shownExp;
        EXPECT_EQ(data()->getBoxExp(), 200) << shownExp;
    }
}

TEST_F(MissionsTest, TheEventNoticeCountsDownWithColonsAndTellsHowItWasClosed)
{
    data()->setActivityCoolTime();
    // Leaves 3726.5 seconds of the fourteen days. open() waits one second before it makes the
    // notice, so 3725.5 remain, shown as 01:02:05. The half second keeps both readings away from a
    // tick.
    advanceClock(14 * 86400 - 3726.5);
    // Held here so that the notice can still be asked how it was closed after it has left the
    // stage.
    const RefPtr<StartMissionActivityLayer> notice = open<StartMissionActivityLayer>();
    EXPECT_TRUE(showsText("01:02:05"));
    wait(1.1f);
    EXPECT_TRUE(showsText("01:02:04"));
    ASSERT_TRUE(press("close"));
    EXPECT_TRUE(notice->getDidColse());
    EXPECT_EQ(NewThemesLayer::create(kDailyMissionNone), nullptr);
}

}  // namespace
