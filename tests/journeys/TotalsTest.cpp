// Totals that stand at the most a saved profile keeps, and a win that would add to them.

#include "BuildSettings.h"
#include "JourneyTest.h"
#include "profile/Counting.h"
#include "profile/StatisticsData.h"
#include "support/SavedArchive.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

namespace {

/// The value at a path such as "/gameUser/GoldCoinsNum", which leaves out the envelopes of the coded records.
Json& at(Json& node, std::string_view path)
{
    Json& value = node.is_object() && node.contains("CodingValue") ? node["CodingValue"] : node;
    if (path.empty())
        return value;
    const std::size_t end = std::min(path.find('/', 1), path.size());
    return at(value[std::string(path.substr(1, end - 1))], path.substr(end));
}

/// Every number, by its path, but those of the deals and of their choice: a launch deals anew after a win.
void listNumbers(Json& node, const std::string& path, std::map<std::string, double>& numbers)
{
    Json& value = at(node, "");
    if (path.ends_with("Card") || path.ends_with("PlayedLevel"))
        return;
    if (value.is_number())
        numbers[path] = value.get<double>();
    else if (value.is_structured())
        for (auto& [key, child] : value.items())
            listNumbers(child, path + '/' + key, numbers);
}

std::map<std::string, double> savedNumbers()
{
    Json archive = savedArchive();
    std::map<std::string, double> numbers;
    listNumbers(archive, "", numbers);
    return numbers;
}

using TotalsTest = JourneyTest;

TEST_F(TotalsTest, AWinOnTheLargestTotalsIsReadBackAsItWasSaved)
{
    prepare(25);
    arrive();
    sitDown();
    tapStock();
    background();
    Json archive = savedArchive();
    // Each total that this win adds to, at the most that a read keeps; and the sums of a player of 60,000 wins.
    for (const char* path :
         {"/gameUser/GoldCoinsNum", "/gameUser/GoldChangeNum", "/gameUser/UserLevels", "/gameUser/UserExp",
          "/gameUser/WinCard1Num", "/gameUser/PlayLevelNum", "/gameUser/NewGameNum", "/gameUser/ShowGameOverNum",
          "/gameUser/WinNumOfDay", "/gameUser/AllWinNumOfDay", "/gameUser/m_nActivityWinDay",
          "/gameUser/PropDic/4/PropNumber", "/ActivityData2/WinNumOfDay2", "/gameUser/StatisticsData_Card1/AllGames",
          "/gameUser/StatisticsData_Card1/WinGames", "/gameUser/GameData_1Card/Score", "/gameUser/GameData_1Card/Moves",
          "/gameUser/GameData_1Card/PlayTime"})
        at(archive, path) = kLargestCount;
    at(archive, "/gameUser/StatisticsData_Card1/WinGames1") = 60'000;
    at(archive, "/gameUser/StatisticsData_Card1/AllScore1") = 99'999'000;
    ASSERT_TRUE(QVKeyedArchiver::writeJson(archive.dump(), kProfileArchiveKey, DataSource::getArchivePath()));

    relaunch();
    drive::settleAtHome(*this);
    sitDown();
    win();
    choose({"GameOver_Ok"});
    drive::settleAtHome(*this);
    background();
    const std::map<std::string, double> won = savedNumbers();
    comeBack();
    background();
    std::map<std::string, double> readAgain = savedNumbers();

    for (const auto& [path, number] : won)
        EXPECT_EQ(readAgain[path], number) << path;
    const StatisticsData& drawOne = *gameUser()->getStatisticsData_Nor_1();
    EXPECT_EQ(drawOne.getWinGames1(), 60'001);
    EXPECT_GT(drawOne.getAllScore(), 99'999'000);
    EXPECT_EQ(drawOne.getHighScore(), kLargestCount);
    EXPECT_EQ(coins(), kLargestCount);
}

}  // namespace
