/*
 * Plays a league of one player and nine opponents through points, promotions, absences and the
 * change of season. The fixture calls checkCanOpen before each test, which opens the season and
 * fills the ten places. The tests then set dans and points directly, run one step of the league
 * and read the entries back. The player's standing is held both in the league and in the player's
 * own entry, so the two have to be set together.
 */
#include "profile/features/ranked/RankedMatchData.h"

#include "FeatureTest.h"

class RankedMatchDataTest : public FeatureTest {
protected:
    RankedMatchDataTest() { league_->checkCanOpen(); }

    RankedMatchItemData* entrant(int id) const { return league_->getPlayDataOfId(id); }
    RankedMatchItemData* player() const { return entrant(kRankedPlayerId); }

    // Writes the same dan and points to the league and to the player's entry, so that a following
    // step starts from one consistent standing.
    void placePlayer(int dan, int points)
    {
        league_->setCurDanIndex(RankedMatchDan(dan));
        league_->setCurPoints(points);
        player()->setCurDanIndex(RankedMatchDan(dan));
        player()->setCurPoints(points);
    }

    // A set drops duplicates, so a size of 10 means that no two entrants share a head or a name.
    void expectDistinctFaces() const
    {
        std::set<int> heads;
        std::set<int> names;
        for (int id = 1; id <= 10; ++id) {
            heads.insert(entrant(id)->getHeadId());
            names.insert(entrant(id)->getNameId());
        }
        EXPECT_EQ(heads.size(), 10u);
        EXPECT_EQ(names.size(), 10u);
        EXPECT_EQ(player()->getHeadId(), league_->getHeadId());
    }

    RefPtr<RankedMatchData> league_ = RankedMatchData::create();
};

TEST_F(RankedMatchDataTest, TheCatalogueAnswersForAnyDan)
{
    // Dan 28 is the last one with its own name; an index outside the range falls back to the first
    // dan. Icon numbers are 1001 plus the dan, so 28 gives 1029.
    EXPECT_EQ(RankedMatchData::getRankedMatchDanTextName(28), "LeagueRush_Top1");
    EXPECT_EQ(RankedMatchData::getRankedMatchDanTextName(29), "LeagueRush_Newbie");
    EXPECT_EQ(RankedMatchData::getRankedMatchDanIconName(28), "RankedMatchDan/1029.png");
    EXPECT_EQ(RankedMatchData::getRankedMatchDanIconName(-1), "RankedMatchDan/1001.png");
    EXPECT_EQ(RankedMatchData::getRankedMatchCfgOfDan(35).needPoints, 3900);
    // Rows hold a dan, a state and the points. Stakes rise with the dan: state 1 pays 3 in dan 9,
    // 5 in dan 15 and 7 in dan 16, where state 4 begins to cost points.
    const int results[][3] = {{9, 1, 3},  {9, 3, 1},  {9, 4, 0},   {10, 2, -1},
                              {15, 1, 5}, {16, 1, 7}, {16, 4, -2}, {5, 0, 0}};
    for (const auto& [dan, state, points] : results)
        EXPECT_EQ(RankedMatchData::getPointsOfDanIndex(dan, RankedMatchState(state)), points) << dan << ' ' << state;
}

TEST_F(RankedMatchDataTest, ASeasonRunsThirtyDaysAndTheNextFollows)
{
    expectDistinctFaces();
    // Cleared here so that the flag found set later can only come from the new season.
    league_->setNewRankedMatchStart(false);
    league_->addPoints(60, player());
    passDays(29);
    EXPECT_TRUE(league_->checkCanOpen());
    EXPECT_EQ(league_->getCurPoints(), 60);

    // Day 31 is past the end. With no pause on record, the same call starts the next season and
    // marks no end.
    passDays(2);
    EXPECT_TRUE(league_->checkCanOpen());
    EXPECT_TRUE(league_->getNewRankedMatchStart());
    EXPECT_FALSE(league_->getActivityEnd());
    EXPECT_EQ(player()->getCurPoints(), 0);
    EXPECT_EQ(league_->getCurDanIndex(), kRankedMatchDanNewbie);
}

TEST_F(RankedMatchDataTest, WithAPauseOnRecordTheEndOfASeasonIsMarked)
{
    placePlayer(7, 310);
    passDays(31);
    // Puts a pause on record after the season has run out, so the league stays closed until the
    // pause is over and then reports the end with the dan reached.
    league_->setRankedMatchCoolTime();
    EXPECT_FALSE(league_->checkCanOpen());
    passDays(2);
    EXPECT_TRUE(league_->checkCanOpen());
    EXPECT_TRUE(league_->getActivityEnd());
    EXPECT_EQ(league_->getEndDanIndex(), 7);
}

TEST_F(RankedMatchDataTest, PointsLeadUpToTheTopTen)
{
    // 18 + 3 = 21 reaches dan 1, and 49 + 3 = 52 reaches dan 2 in one step. Points do not fall
    // below 0. However many there are, a climb from a lower dan stops at 19: even 4003 points go
    // no further in one call.
    const struct {
        int dan, points, added, newDan, newPoints;
    } cases[] = {{0, 16, 3, 0, 19},       {0, 18, 3, 1, 21},      {0, 49, 3, 2, 52},     {3, 0, -2, 3, 0},
                 {18, 1995, 7, 19, 2002}, {5, 2098, 3, 19, 2101}, {5, 4000, 3, 19, 4003}};
    for (const auto& c : cases) {
        placePlayer(c.dan, c.points);
        EXPECT_EQ(league_->addPoints(c.added, player()), c.newDan > c.dan) << c.points;
        EXPECT_EQ(league_->getCurDanIndex(), c.newDan) << c.points;
        EXPECT_EQ(league_->getCurPoints(), c.newPoints);
    }
}

TEST_F(RankedMatchDataTest, TheBestDanOutlastsAFallAndANewSeason)
{
    // From dan 19 on, the place in the table decides: 2207 points lead it and give the top dan.
    // With an opponent on 2206, falling to 2205 means second place, and the call returns false
    // because the dan did not rise.
    placePlayer(19, 2200);
    EXPECT_TRUE(league_->addPoints(7, player()));
    EXPECT_EQ(league_->getCurDanIndex(), kRankedMatchDanTop1);
    entrant(2)->setCurPoints(2206);
    EXPECT_FALSE(league_->addPoints(-2, player()));
    EXPECT_EQ(league_->getCurDanIndex(), kRankedMatchDanTop2);

    league_->startNewActivity();
    EXPECT_TRUE(league_->addPoints(20, player()));
    EXPECT_EQ(league_->getBestDanIndex(), kRankedMatchDanTop1);
}

TEST_F(RankedMatchDataTest, AnOpponentAboutToRiseMakesWayForANewcomer)
{
    // 16 + 3 = 19 points would not lift the player out of dan 0, but an opponent this close is
    // replaced. The newcomer keeps the id and gets the player's dan 2, 50 points, a new name and
    // no old place.
    placePlayer(2, 60);
    entrant(4)->setCurPoints(16);
    entrant(4)->setOldIndex(3);
    const int oldName = entrant(4)->getNameId();
    league_->addPoints(3, entrant(4));
    EXPECT_NE(entrant(4)->getNameId(), oldName);
    EXPECT_EQ(entrant(4)->getOldIndex(), -1);
    EXPECT_EQ(entrant(4)->getCurDanIndex(), 2);
    EXPECT_EQ(entrant(4)->getCurPoints(), 50);
    expectDistinctFaces();
}

TEST_F(RankedMatchDataTest, APromotionBringsOpponentsWhoAreAhead)
{
    placePlayer(4, 152);
    league_->levelUpAiRankedMatchData();
    const auto table = league_->sortAndUpdatePlayData(false);
    EXPECT_LT(table.front()->getCurPoints(), 199);
    EXPECT_EQ(table.back().get(), player());
    expectDistinctFaces();

    placePlayer(22, 2600);
    league_->levelUpAiRankedMatchData();
    for (int id = 2; id <= 10; ++id) {
        // The opponents take the dans from 19 to 28, leaving out the player's 22: ids 2 to 4 get
        // 19 to 21 and ids 5 to 10 get 23 to 28. Only the first three have fewer points than the
        // player.
        EXPECT_EQ(entrant(id)->getCurDanIndex(), id < 5 ? 17 + id : 18 + id);
        EXPECT_EQ(entrant(id)->getCurPoints() < 2600, id < 5);
    }
    const std::string filled = toJson(league_);
    // A second call with the same standing must change nothing, which comparing the whole archive
    // shows.
    league_->levelUpAiRankedMatchData();
    EXPECT_EQ(toJson(league_), filled);
}

TEST_F(RankedMatchDataTest, OpponentsMoveWhileThePlayerIsAway)
{
    // Seconds away and the point changes allowed for them: five minutes move nobody, three hours
    // cost 1 or bring 5, and 25 hours move an opponent by 3 either way.
    const std::pair<double, std::set<int>> absences[] = {{300, {0}}, {3 * 3600, {-1, 5}}, {25 * 3600, {-3, 3}}};
    placePlayer(12, 600);
    // The opponent of the last match is left out of the drift, so entrant 2 must keep its 620
    // points.
    league_->setPkAiId(2);
    for (const auto& [seconds, expected] : absences) {
        for (int id = 2; id <= 10; ++id) {
            entrant(id)->setCurDanIndex(kRankedMatchDanPlatinum3);
            entrant(id)->setCurPoints(620);
        }
        // Dates the last visit back instead of moving the clock, so the season does not age
        // between rounds.
        league_->setRankedMatchOpenUiTime(now() - seconds);
        league_->sortAndUpdatePlayData(true);
        for (int id = 3; id <= 10; ++id)
            EXPECT_TRUE(expected.contains(entrant(id)->getCurPoints() - 620)) << seconds;
        EXPECT_EQ(entrant(2)->getCurPoints(), 620);
        EXPECT_EQ(player()->getCurPoints(), 600);
    }
}

TEST_F(RankedMatchDataTest, ANewSeasonAfterALongAbsenceKeepsItsDealtPointsUntilTimePassesInIt)
{
    // The last visit falls in the old season. The 45 days since then must not count as absence in
    // the new one, or the points just dealt would drift at once.
    league_->setRankedMatchOpenUiTime(now());
    passDays(45);
    ASSERT_TRUE(league_->checkCanOpen());
    std::map<int, int> dealt;
    for (int id = 2; id <= 10; ++id)
        dealt[id] = entrant(id)->getCurPoints();

    league_->sortAndUpdatePlayData(true);
    for (int id = 2; id <= 10; ++id)
        EXPECT_EQ(entrant(id)->getCurPoints(), dealt[id]) << id;

    // Within the season the drift goes on: 25 hours away move everyone by 3, but for the last opponent.
    for (int id = 2; id <= 10; ++id)
        entrant(id)->setCurPoints(10);
    passSeconds(25 * 3600);
    league_->setPkAiId(2);
    league_->sortAndUpdatePlayData(true);
    EXPECT_EQ(entrant(2)->getCurPoints(), 10);
    for (int id = 3; id <= 10; ++id)
        EXPECT_EQ(std::abs(entrant(id)->getCurPoints() - 10), 3) << id;
}

TEST_F(RankedMatchDataTest, GivingUpIsPendingForThePlayerAndPaysTheOpponent)
{
    placePlayer(12, 600);
    league_->setPkAiId(5);
    entrant(5)->setCurPoints(0);
    league_->pkEndPointsChange(kRankedMatchStateGaveUp);
    // The player's loss is only noted as a pending change, so the 600 points still stand, while
    // the opponent is paid at once.
    EXPECT_EQ(player()->getChangePoints(), -1);
    EXPECT_EQ(player()->getCurPoints(), 600);
    EXPECT_EQ(entrant(5)->getCurPoints(), 5);
}
