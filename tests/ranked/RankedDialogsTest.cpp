/*
 * Checks the ranked league's name table and drives its dialogs from a prepared season to what the
 * player sees. The fixture gives the opponents fixed points, and setPoints sets the player's total
 * plus a pending change, which RankedMatchLayer settles once it is open. Result tests feed a
 * finished deal through openResult and then look at the pending change, the coins or the shown
 * frames. Fixture and dialogs work on the same RankedMatchData and game user, so state is set
 * before a dialog is created and carries over between dialogs opened in one test.
 */
#include "common_ui/PlayNameCfg.h"
#include "dialogs/result/DailyWinLayer.h"
#include "dialogs/result/DailyWinPanel.h"
#include "drive/SceneView.h"
#include "model/GameData.h"
#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "ranked/league/LeagueTable.h"
#include "ranked/league/RankedMatchHelpLayer.h"
#include "ranked/league/RankedMatchLayer.h"
#include "ranked/league/RankedMatchLevelUpLayer.h"
#include "ranked/league/VersusPanel.h"
#include "ranked/result/RankedMatchOverLayer.h"
#include "ranked/season/NewRankedMatchStartLayer.h"
#include "ranked/season/RankedMatchEndLayer.h"
#include "support/DialogTest.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

class RankedDialogsTest : public DialogTest {
protected:
    /// The opponents hold 2, 4, ... 18 points.
    RankedDialogsTest()
    {
        league->startNewActivity();
        // Marking the help as shown keeps it from opening over the table. Opponent 2 is the one
        // that a later search has to replace.
        league->setDidShowHelp(true);
        league->setPkAiId(2);
        for (int id = 2; id <= kRankedEntrantCount; ++id)
            league->getPlayDataOfId(id)->setCurPoints(2 * (id - 1));
    }
    RankedMatchItemData* player() const { return league->getPlayDataOfId(kRankedPlayerId); }
    void setPoints(int points, int pending)
    {
        // addPoints takes a difference, so a player at 7 who should hold 9 gets 2. Only the
        // pending part is left for the dialog to settle.
        league->addPoints(points - player()->getCurPoints(), player());
        player()->setChangePoints(pending);
    }
    RankedMatchItem* playerRow() const { return find<RankedMatchItem>(); }

    RefPtr<RankedMatchOverLayer> openResult(GameStatus status, int score, int opponentScore, float seconds)
    {
        GameData* deal = gameUser()->getGameData();
        deal->setPkStatus(status);
        deal->setPkScore(score);
        deal->setAiPkScore(opponentScore);
        return open(RankedMatchOverLayer::create(deal), seconds);
    }

    RankedMatchData* league = gameUser()->getRankedMatchData();
};

TEST(PlayNameCfgTest, EveryCellHasANameOfItsOwnAndNothingElseHas)
{
    std::set<std::string> names;
    // An id is row * 10000 + column, so 10008 is column 8 of row 1. With 100 rows of 13 columns,
    // 1300 distinct entries mean that no insert met a duplicate.
    for (int row = 0; row < kRankedNameCount; ++row) {
        for (int column = 0; column < kRankedNameLanguageCount; ++column)
            names.insert(PlayNameCfg::getNameOfId(row * 10000 + column));
    }
    EXPECT_EQ(names.size(), 1300u);
    EXPECT_FALSE(names.contains(""));
    EXPECT_EQ(PlayNameCfg::getNameOfId(10008), "LombreRouge");
    for (const int id : {-1, -10000, 13, 100 * 10000})
        EXPECT_EQ(PlayNameCfg::getNameOfId(id), "") << id;
}

TEST_F(RankedDialogsTest, AGainMovesThePlayerUpAndAnotherOpponentIsFound)
{
    setPoints(9, 4);
    open(RankedMatchLayer::create(), 0.3f);
    // With 9 points the player stands sixth, behind 10, 12, 14, 16 and 18; with 13 only 14, 16 and
    // 18 stay ahead, which makes fourth. The first look comes before the climb, the second after
    // it.
    EXPECT_EQ(std::pair(playerRow()->getIndex(), playerRow()->getCurPoints()), std::pair(6, 9));
    wait(3.5f);
    EXPECT_EQ(std::pair(playerRow()->getIndex(), playerRow()->getCurPoints()), std::pair(4, 13));
    EXPECT_TRUE(showsText("Points to next rank: 7"));
    EXPECT_NE(league->getPkAiId(), 2);
    EXPECT_TRUE(showsButton("LeagueRush_StartBtn"));

    std::vector<RankedMatchItem*> rows = findAll<RankedMatchItem>();
    // Higher on the screen means a larger y, so rows ordered by falling y must show falling
    // points.
    std::ranges::sort(rows, std::greater(), &Node::getPositionY);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &RankedMatchItem::getCurPoints));
}

TEST_F(RankedDialogsTest, AClimbingRowSwellsAndCarriesItsNewTotalPastTheRowsItOvertakes)
{
    setPoints(9, 4);
    open(RankedMatchLayer::create(), 0);
    float largest = 0;
    // Steps one frame at a time and stops before the start button appears, so the peak scale in
    // the middle of the climb is caught.
    for (float waited = 0; waited < 2.45f; waited += 1 / 60.0f) {
        wait(1 / 60.0f);
        const RankedMatchItem* climber = playerRow();
        largest = std::max(largest, climber->getScale());
        for (const RankedMatchItem* row : findAll<RankedMatchItem>()) {
            if (row->getPositionY() < climber->getPositionY()) {
                // A row below the climber may not hold more than the total the climber shows at
                // that moment, so the count has to rise before the row passes.
                ASSERT_LE(row->getCurPoints(), climber->getCurPoints()) << waited;
            }
        }
    }
    EXPECT_NEAR(largest, 1.1f, 0.001f);
    EXPECT_FALSE(showsButton("LeagueRush_StartBtn"));
}

TEST_F(RankedDialogsTest, AFigureThatNoPlayMakesStaysOnItsBadge)
{
    setPoints(kLargestCount, 0);
    open(RankedMatchLayer::create(), 0.3f);
    std::optional<Rect> badge, figure;
    for (const drive::SeenNode& seen : drive::lookAt(playerRow())) {
        if (seen.facts.frame == "RankedMatchLayer/numIcon.png")
            badge = seen.box;
        else if (dynamic_cast<QVLabelSpriteFrame*>(seen.node))
            figure = seen.box;
    }
    ASSERT_TRUE(badge && figure);
    // The intersection equals the figure only if the figure lies wholly inside the badge.
    EXPECT_EQ(badge->intersection(*figure), *figure) << figure->right() << " past " << badge->right();
}

TEST_F(RankedDialogsTest, ASentenceMayEndOnItsNumber)
{
    QVLanguageHelper::setCurrentLanguage(kQVLanguageRussian);  // its second half is empty on purpose
    setPoints(13, 0);
    open(RankedMatchLayer::create(), 0.3f);
    EXPECT_TRUE(showsText("Очков до повышения: 7"));
}

TEST_F(RankedDialogsTest, ALossIsTakenAtOnceAndAnArrowTellsOfIt)
{
    setPoints(9, 0);
    const auto screen = open(RankedMatchLayer::create());
    EXPECT_FALSE(showsFrame("RankedMatchLayer/down"));
    ASSERT_TRUE(backOutOf(screen));

    setPoints(9, -2);
    open(RankedMatchLayer::create());
    // 9 - 2 = 7 stands right after opening, without the further wait that a gain needs.
    EXPECT_EQ(playerRow()->getCurPoints(), 7);
    EXPECT_TRUE(showsFrame("RankedMatchLayer/down"));
}

TEST_F(RankedDialogsTest, BackCannotSkipThePromotion)
{
    for (const int points : {15, 49}) {  // climbing the table, and staying at its top
        // 15 becomes 21 and 49 becomes 55, and each brings a promotion. The second pass plays
        // against the opponents that the first one left behind.
        setPoints(points, 6);
        const auto screen = open(RankedMatchLayer::create(), 0);
        ASSERT_TRUE(waitUntil([&] {
            screen->onBackKey();
            return find<RankedMatchLevelUpLayer>();
        }));
        ASSERT_TRUE(backOutOf(screen));
        // After a promotion the opponents all stand above the settled total, so the player begins
        // the new rank in last place.
        for (int id = 2; id <= kRankedEntrantCount; ++id)
            EXPECT_GT(league->getPlayDataOfId(id)->getCurPoints(), points + 6);
    }
}

TEST_F(RankedDialogsTest, ThePlayersRowStaysInViewWhereverTheListIsScrolled)
{
    // No points puts the row last and 19 puts it first, ahead of 18; each is dragged the way that
    // would carry it out of view.
    for (const auto& [points, pull] : {std::pair{0, -200.0f}, {19, 200.0f}}) {
        setPoints(points, 0);
        const auto screen = open(RankedMatchLayer::create(), 4);
        const float offset = find<QVScrollLayer>()->getContentOffset().y;
        drag(windowCenter(), windowCenter() + Point{0, pull});
        wait(2);
        EXPECT_NE(find<QVScrollLayer>()->getContentOffset().y, offset);
        EXPECT_GE(playerRow()->getWorldBox().bottom(), find<VersusPanel>()->getPositionY() - 0.1f);
        EXPECT_LE(playerRow()->getWorldBox().top(), find<LeagueTable>()->getWorldBox().top() + 0.1f);
        ASSERT_TRUE(backOutOf(screen));
    }
}

TEST_F(RankedDialogsTest, TheHelpOpensByItselfOnceAndMustBeSeenOut)
{
    league->setDidShowHelp(false);
    const auto screen = open(RankedMatchLayer::create(), 1.2f);
    // This early tap must not dismiss the help. The back key then closes the help alone and leaves
    // the screen below it open.
    tap(windowCenter());
    wait(1);
    ASSERT_TRUE(find<RankedMatchHelpLayer>());
    screen->onBackKey();
    wait(1);
    EXPECT_FALSE(find<RankedMatchHelpLayer>());
    ASSERT_TRUE(screen->getParent() && backOutOf(screen));

    open(RankedMatchLayer::create(), 1.2f);
    EXPECT_FALSE(find<RankedMatchHelpLayer>());
}

TEST_F(RankedDialogsTest, AVideoDoublesThePointsAndNotTheCoins)
{
    gameUser()->setGameOVerAdDidShow(true);
    setPoints(0, 3);
    // Equal scores show that the crown follows the status rather than a comparison.
    const auto result = openResult(kGameStatusPkWon, 5200, 5200, 3);
    EXPECT_TRUE(showsFrame("crown"));
    ASSERT_TRUE(press("RankedMatchOverAdItem"));
    ASSERT_TRUE(backOutOf(result));
    EXPECT_EQ(player()->getChangePoints(), 6);
    EXPECT_EQ(gameUser()->getGoldChangeNum(), 0);
}

TEST_F(RankedDialogsTest, AnAbandonedOrMissingVideoDoublesNothingAndALaterOneStillDoes)
{
    gameUser()->setGameOVerAdDidShow(true);
    setPoints(0, 3);
    const auto result = openResult(kGameStatusPkWon, 5200, 100, 3);
    setVideosComplete(false);
    ASSERT_TRUE(press("RankedMatchOverAdItem"));
    wait(6);
    ASSERT_TRUE(result->getParent());
    EXPECT_EQ(player()->getChangePoints(), 3);

    java("isVideoAdAvailable", "false");
    ASSERT_TRUE(press("RankedMatchOverAdItem"));
    EXPECT_TRUE(showsText("Loading_Btn"));
    java("isVideoAdAvailable", "true");
    wait(1);

    setVideosComplete(true);
    // The finished video doubles the untouched 3 to 6 and closes the screen, which neither of the
    // tries before it did.
    ASSERT_TRUE(press("RankedMatchOverAdItem"));
    ASSERT_TRUE(waitUntil([&] { return !result->getParent(); }));
    EXPECT_EQ(player()->getChangePoints(), 6);
}

TEST_F(RankedDialogsTest, ALossBelowTheWinningScoreDoesNotPayTheMilestoneAgain)
{
    const int before = gameUser()->getGoldCoinsNum();
    gameUser()->setWinNumOfDay(3);
    // Both deals are lost. 5100 adds nothing to the day's count, while 5200 counts, opens the box
    // and pays 30. The coins in before are read once, so the second total covers both passes.
    for (const auto& [score, count, paid] : {std::tuple{5100, "3/3", 0}, {5200, "2/3", 30}}) {
        const auto result = openResult(kGameStatusPkLost, score, 5300, 1.7f);
        EXPECT_TRUE(showsText(count));
        wait(4);
        EXPECT_EQ(find<DailyWinLayer>() != nullptr, paid > 0);
        ASSERT_TRUE(backOutOf(result));
        EXPECT_EQ(gameUser()->getGoldCoinsNum(), before + paid);
    }
}

TEST_F(RankedDialogsTest, TheDanComesInAsOnePairAfterTheTitleWaits)
{
    setPoints(0, 3);
    const auto widthOfDan = [this](std::string_view part) {
        for (const auto& seen : tree()) {
            if (seen.facts.frame.starts_with(part) || seen.facts.key == part)
                return seen.box.size.width;
        }
        // -1 tells a part that is absent from one that is there with width 0.
        return -1.0f;
    };
    openResult(kGameStatusPkWon, 5200, 4300, 0.75f);
    EXPECT_EQ(widthOfDan("RankedMatchDan/"), 0);
    EXPECT_EQ(widthOfDan("LeagueRush_Newbie"), 0);
    wait(0.35f);
    EXPECT_GT(widthOfDan("RankedMatchDan/"), 0);
    EXPECT_GT(widthOfDan("LeagueRush_Newbie"), 0);
}

TEST_F(RankedDialogsTest, AGiveUpHasNeitherBoxNorDouble)
{
    setPoints(0, -1);
    const auto result = openResult(kGameStatusPkGiveUp, 800, 1500, 1.8f);
    EXPECT_FALSE(find<DailyWinPanel>() || showsButton("RankedMatchOverAdItem") || showsFrame("crown"));
    ASSERT_TRUE(press("GameOver_Ok"));
    EXPECT_FALSE(result->getParent());
}

TEST_F(RankedDialogsTest, ASeasonIsAnnouncedOnceWithItsTimeLeft)
{
    // Moves the clock to 5 h 7 min 9.5 s before the end. The half second keeps the shown second at
    // 09 while the dialog opens.
    advanceClock(league->getRankedMatchContinueTime() - now() - (5 * 3600 + 7 * 60 + 9.5));
    const auto notice = open(NewRankedMatchStartLayer::create());
    EXPECT_TRUE(showsText("05:07:09"));
    // Showing the notice uses up the flag, so the same season is not announced twice.
    EXPECT_FALSE(league->getNewRankedMatchStart());
    ASSERT_TRUE(press("LeagueRush_StartBtn"));
    EXPECT_TRUE(notice->getIsYes());
    EXPECT_EQ(codes, std::vector{NewRankedMatchStartLayer::kCodeStart});
}

TEST_F(RankedDialogsTest, TheSeasonsEndIsSeenOutBeforeATapClosesIt)
{
    league->activityEnd(kRankedMatchDanGold2);
    open(RankedMatchEndLayer::create(), 2);
    EXPECT_TRUE(showsText("Gold II"));
    EXPECT_FALSE(league->getActivityEnd());
    for (const bool stays : {true, false}) {
        tap(windowCenter());
        wait(1);
        EXPECT_EQ(find<RankedMatchEndLayer>() != nullptr, stays);
    }
}

}  // namespace
