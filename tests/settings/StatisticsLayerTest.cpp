/*
 * Fills the profile's game records with known games and checks the figures that the statistics
 * screen draws from them. The records are prepared first, then openStatistics goes through the
 * settings list to the screen, and the tests read its texts or press its buttons. One test skips
 * the screen and works out a GameTally directly.
 */
#include "settings/SettingsTest.h"

#include "profile/StatisticsData.h"
#include "settings/statistics/ItemNode.h"
#include "settings/statistics/StatisticsLayer.h"
#include "settings/statistics/WarningLayer.h"
#include "toolkit/core/language/QVLanguageHelper.h"

namespace {

class StatisticsLayerTest : public SettingsTest {
protected:
    // The total is set and not counted up, so the games beyond the wins are the losses: 3 games
    // with 2 wins leave 1.
    static void play(StatisticsData* record, int games, int wins, float seconds = 100)
    {
        record->setAllGames(games);
        for (int win = 0; win < wins; ++win)
            record->recordWin(500, seconds, 120);
    }

    void openStatistics()
    {
        openSettings();
        ASSERT_TRUE(chooseRow("SetLaley_Des_Statistics"));
    }
};

TEST_F(StatisticsLayerTest, EachTabShowsItsOwnMode)
{
    play(gameUser()->getStatisticsData_Nor_3(), 3, 2, 3599);
    play(gameUser()->getStatisticsData_Ch_1(), 5, 3, 3600);
    openStatistics();
    // The times sit on either side of an hour: 3599 seconds read 59:59, and 3600 switch to the
    // form with hours. The one-card record stays empty, so its tab shows zeros.
    const std::pair<const char*, std::vector<const char*>> tabs[] = {
        {"StatisticsLayer_Title_1Card", {"0%(0)", "00:00"}},
        {"StatisticsLayer_Title_3Card", {"66.7%(2)", "33.3%(1)", "66.7%", "59:59"}},
        {"StatisticsLayer_Title_Challenge", {"60%(3)", "40%(2)", "60.0%", "01:00:00"}},
    };
    for (const auto& [tab, figures] : tabs) {
        ASSERT_TRUE(choose(tab));
        for (const char* figure : figures)
            EXPECT_GT(std::ranges::count(texts(), figure), 0) << figure;
    }
}

TEST_F(StatisticsLayerTest, TheRingsCaptionsStandAtOneSizeInEveryLanguage)
{
    for (int language = kQVLanguageEnglish; language <= kQVLanguageVietnamese; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
        openStatistics();
        std::map<std::string, Rect> boxes;
        for (const drive::SeenNode& seen : tree())
            boxes[seen.facts.key] = seen.box;
        // Looking the captions up with at makes a missing one an error, where [] would compare two
        // empty boxes as equal.
        EXPECT_NEAR(boxes.at("StatisticsLayer_Wins").size.height, boxes.at("StatisticsLayer_Losses").size.height,
                    0.01f);
    }
}

TEST_F(StatisticsLayerTest, TheHeldDealIsNoLossAndNeverHidesAWin)
{
    StatisticsData* record = StatisticsData::create();
    play(record, 3, 2);
    // Of three games one is still held, which leaves two, both won, so nothing is lost.
    EXPECT_EQ(GameTally(*record, 1).lossPercent(), 0);
    // Now taking the held deal off would leave 1 game for 2 wins; the total must not fall below
    // the wins.
    record->setAllGames(2);
    EXPECT_EQ(GameTally(*record, 1).total, 2);
}

TEST_F(StatisticsLayerTest, OnlyAConfirmedResetClearsAndItClearsAllModes)
{
    play(gameUser()->getStatisticsData_Nor_1(), 4, 1);
    play(gameUser()->getStatisticsData_Nor_3(), 3, 2);
    play(gameUser()->getStatisticsData_Ch_1(), 5, 3);
    openStatistics();
    ASSERT_TRUE(choose("StatisticsLayer_Btn_Reset"));
    goBack();
    EXPECT_FALSE(find<WarningLayer>());
    EXPECT_TRUE(showsText("33.3%(1)")) << "one of the four games is the deal that the profile holds";

    ASSERT_TRUE(choose("StatisticsLayer_Btn_Reset") && choose("Btn_Blue_small"));
    EXPECT_FALSE(showsText("33.3%(1)"));
    // These modes are not on the open tab, so their records are read from the profile.
    EXPECT_EQ(gameUser()->getStatisticsData_Nor_3()->getAllGames(), 0);
    EXPECT_EQ(gameUser()->getStatisticsData_Ch_1()->getAllGames(), 0);
}

TEST_F(StatisticsLayerTest, TheBackKeyReturnsToTheSettingsAndTheCrossDoesNot)
{
    openStatistics();
    goBack();
    EXPECT_FALSE(find<StatisticsLayer>());
    // The row can be pressed at once because the back key closed only the statistics. The cross
    // closes the settings along with them.
    ASSERT_TRUE(choose("SetLaley_Des_Statistics") && choose("CommonResources/close"));
    EXPECT_FALSE(showsDialog());
}

}  // namespace
