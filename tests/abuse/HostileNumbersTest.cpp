// Numbers that no play makes, in a saved profile, and the screens that show them.

#include "Figures.h"

#include "BuildSettings.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/pass/RedudavuvPassData.h"
#include "support/GameTest.h"
#include "support/SavedArchive.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

namespace {

/// Fields of the archive, and the screen that shows them: opened by that button from home, or home itself.
struct Shown {
    const char* button;
    std::vector<std::string> fields;  // "/record/key", where * stands for every entry
};

// These two leave home for a screen of their own; the others open a dialog on it.
constexpr std::string_view kPlay = "HomeBottomItem_Play", kMerge = "MergeMainItemSprite";

const Shown kShown[] = {
    {nullptr, {"/gameUser/GoldCoinsNum"}},
    {"HomeLayer/statistics", {"/gameUser/StatisticsData_Card1/*"}},
    {kPlay.data(),
     {"/gameUser/GameData_1Card/PlayTime", "/gameUser/GameData_1Card/Score", "/gameUser/GameData_1Card/Moves",
      "/gameUser/PropDic/4/PropNumber"}},
    {"rankedMatchHomeIcon",
     {"/gameUser/RankedMatchData/m_nCurPoints", "/gameUser/RankedMatchData/m_eCurDanIndex",
      "/gameUser/RankedMatchData/m_pAllPlayData/*/m_nCurPoints",
      "/gameUser/RankedMatchData/m_pAllPlayData/*/m_nChangePoints"}},
    {"HomeLayer/redudavuvPassHomeIcon",
     {"/ActivityData2/m_nCurActivityLv2", "/ActivityData2/Activity2MonetaryNum", "/ActivityData2/ActivityProgress"}},
    {"HomeLayer/missionIcon",
     {"/gameUser/DailyMissionData/BoxExp", "/gameUser/DailyMissionData/NowDayMissionDic/*/FinishNum"}},
    {kMerge.data(),
     {"/gameUser/MergeGameData/MergePlayNum", "/gameUser/MergeGameData/RemaindBonusNum",
      "/gameUser/MergeGameData/HighItemTypes", "/gameUser/MergeGameData/MergeGameStatus"}},
    {"HomeBottomItem_Challenge", {"/gameUser/DailyChallengeData/HistoryCont"}},
};

const Json kHostile[] = {1e30, -5e12, -1, 2147483647, -2147483648LL, 99999999999LL, 1e300, 0.5};

/// Gives every number at the path that value. Coded records are entered through their envelopes.
void setNumbers(Json& node, std::string_view path, const Json& value)
{
    if (node.is_object() && node.contains("CodingValue"))
        return setNumbers(node["CodingValue"], path, value);
    if (path.empty() || path == "/*") {
        if (node.is_number())
            node = value;
        else if (node.is_structured())
            std::ranges::for_each(node, [&](Json& child) { setNumbers(child, {}, value); });
        return;
    }
    const std::size_t end = path.find('/', 1);
    const std::string key(path.substr(1, end == path.npos ? path.npos : end - 1));
    const std::string_view rest = end == path.npos ? std::string_view() : path.substr(end);
    ASSERT_TRUE(node.is_object()) << key;
    if (key == "*") {
        for (Json& child : node)
            setNumbers(child, rest, value);
        return;
    }
    ASSERT_TRUE(node.contains(key)) << key;
    setNumbers(node[key], rest, value);
}

class HostileNumbersTest : public GameTest {
protected:
    static constexpr int kWins = 25;

    /// A player for whom every screen is open and has been seen once.
    Json played()
    {
        drive::becomeReturningPlayer(kWins);
        drive::launchToHome(driver());
        activityData()->getRedudavuvPassData()->setDisplayAllBonus(true);  // its first guide holds the back key
        for (const Shown& screen : kShown) {
            if (screen.button && screen.button != kPlay && screen.button != kMerge && press(screen.button))
                drive::settleAtHome(driver());
        }
        // The guide leaves an item on the board, which no damaged number may take away.
        press(kMerge);
        drive::playMergeGuide(driver());
        background();
        // A deal that is under way, which the table resumes with its score, moves and time.
        relaunch();
        drive::settleAtHome(driver());
        drive::startADealAndDraw(driver(), 3);
        wait(5);
        background();
        return savedArchive();
    }
};

TEST_F(HostileNumbersTest, EveryScreenShowsASoundFigureAndTheRestOfTheProfileStays)
{
    const Json before = played();
    for (const Shown& screen : kShown) {
        for (const Json& value : kHostile) {
            SCOPED_TRACE(std::string(screen.button ? screen.button : "home") + " with " + value.dump());
            Json damaged = before;
            for (const std::string& field : screen.fields)
                setNumbers(damaged, field, value);
            ASSERT_TRUE(QVKeyedArchiver::writeJson(damaged.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
            relaunch();
            drive::settleAtHome(driver());
            if (screen.button) {
                ASSERT_TRUE(press(screen.button));
                wait(2);
            }
            for (const std::string& text : texts())
                EXPECT_FALSE(isGarbage(text)) << text;
            EXPECT_EQ(gameUser()->getWinLevelNum(), kWins);
            EXPECT_FALSE(gameUser()->getMergeGameData()->getAllMergeItemsDic().empty());
        }
    }
}

}  // namespace
