/*
 * Checks that feature records come back from their archives unchanged, and that damaged archives
 * still give usable records. Most of the work is in one helper, which serializes a played record,
 * replaces its values one by one and hands each result to a check written for that feature. Each
 * test therefore first plays until its record holds something worth damaging. The ranked league
 * gets further tests, because its standing is stored twice, in the league and in the player's own
 * row, and the two must agree after reading.
 */
#include "profile/Counting.h"
#include "profile/features/PuzzleLayerData.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/ranked/RankedMatchData.h"

#include "FeatureTest.h"

#include <regex>

class FeatureArchiveTest : public FeatureTest {
protected:
    /// Checks that the record survives a relaunch unchanged; then damages its archive one value at a time, and
    /// expects what is read from each copy to be sound.
    template <class T>
    static void expectSoundAfterAnyDamage(T* record, auto isSound)
    {
        const std::string json = toJson(record);
        EXPECT_EQ(toJson(reloaded(record)), json);

        // The group captures what follows a colon, either a quoted string or a run up to the next
        // comma or brace. A nested object begins with a brace and so is not replaced whole, but
        // the values inside it are matched in turn.
        const std::regex plainValue(R"(:("[^"]*"|[^,{}"]+))");
        for (std::sregex_iterator value(json.begin(), json.end(), plainValue), end; value != end; ++value) {
            // These cover both ends of int, a number far beyond it, small values that may be out
            // of range, and three wrong types.
            for (const char* damage : {"-2147483648", "2147483647", "1e300", "-7", "0", "77", R"("x")", "null", "{}"}) {
                // Each round edits a fresh copy, so one value at a time is wrong. The original
                // must stay untouched, since the regex iterator still points into it.
                const std::string damaged = std::string(json).replace(value->position(1), value->length(1), damage);
                // A failed ASSERT leaves this helper at the first bad copy and prints its JSON.
                ASSERT_TRUE(isSound(*fromJson<T>(damaged))) << damaged;
            }
        }
    }

    // Both ends are included, and NaN lies outside every range because its comparisons are false.
    static bool within(double value, double low, double high) { return value >= low && value <= high; }
};

TEST_F(FeatureArchiveTest, MissingKeysHaveTheirOwnDefaults)
{
    EXPECT_TRUE(fromJson<PuzzleLayerData>("{}")->getDidShowHelp());
    EXPECT_EQ(fromJson<ThemesData>("{}")->getRefreshNumOfDay(), 5);
    EXPECT_EQ(fromJson<MergeGameData>("{}")->getMergePlayNum(), 5);
    EXPECT_EQ(fromJson<RankedMatchData>("{}")->getPlayDataOfId(1), nullptr);
    // Missing fields do not simply become zero: an empty day reads as 18 January 2021, and an
    // empty entrant has an old index of -1.
    EXPECT_EQ(toJson(fromJson<DailyChItemData>("{}")),
              R"({"Year":2021,"Month":1,"Day":18,"DailyItemType":1,"BtnItemType":1})");
    EXPECT_EQ(toJson(fromJson<RankedMatchItemData>("{}")),
              R"({"RankedId":0,"RankedOldIndex":-1,"RankedNameId":1,"m_eCurDanIndex":0,"m_nCurPoints":0,)"
              R"("m_nChangePoints":0,"RankedHeadId":1,"RankedNameIdLanguage":1})");
}

TEST_F(FeatureArchiveTest, TheLeagueKeepsTenEntrantsWithRealFaces)
{
    RankedMatchData* played = RankedMatchData::create();
    // Opening comes before the lookup of row 1, as a league read from an empty record has no such
    // row to give points to.
    played->checkCanOpen();
    played->addPoints(120, played->getPlayDataOfId(1));
    played->setRankedMatchOpenUiTime(now() - 5000);
    expectSoundAfterAnyDamage(played, [](RankedMatchData& league) {
        // Sorting comes first, so the checks look at the table after the league has updated it.
        const auto table = league.sortAndUpdatePlayData(true);
        const auto isSound = [&](RankedMatchItemData* entrant) {
            // Comparing pointers shows that the entrant is filed under its own id. Name 0 is
            // reserved for the player; opponents start from 1.
            return league.getPlayDataOfId(entrant->getId()) == entrant && within(entrant->getHeadId(), 1, 15) &&
                   within(entrant->getNameId(), entrant->isPlayer() ? 0 : 1, 100) &&
                   within(entrant->getNameIdLanguage(), 1, 13) && within(entrant->getCurDanIndex(), 0, 28) &&
                   entrant->getCurPoints() >= 0;
        };
        return table.size() == 10 && std::ranges::all_of(table, isSound) && within(league.getHeadId(), 1, 15) &&
               within(league.getCurDanIndex(), 0, 28) && within(league.getBestDanIndex(), 0, 28) &&
               within(league.getRankedMatchContinueTime(), 0, 1e10);
    });
}

TEST_F(FeatureArchiveTest, ARankBelowItsPointsRisesToWhereTheyLead)
{
    struct Case {
        int dan, points, read;
    };
    // Below the top ten a dan ends where its need begins; from there on it is the place that counts, not the points.
    constexpr Case kCases[] = {
        {0, 500, 10},  {0, 19, 0},     {0, 20, 1},  {3, 149, 3},  {3, 150, 4},    {5, 1999, 18},
        {5, 2000, 19}, {18, 9999, 19}, {12, 3, 12}, {19, 40, 19}, {28, 9999, 28}, {25, 0, 25},
    };
    for (const Case& saved : kCases) {
        SCOPED_TRACE(format("dan %d with %d points", saved.dan, saved.points));
        const std::string player =
            format(R"({"RankedId":1,"RankedNameId":0,"m_eCurDanIndex":%d,"m_nCurPoints":%d})", saved.dan, saved.points);
        // League and row get the same values here, so that the result depends on the points alone
        // and not on which copy is believed.
        const RankedMatchData* league = fromJson<RankedMatchData>(
            format(R"({"m_eCurDanIndex":%d,"m_eBestDanIndex":%d,"m_nCurPoints":%d,"m_nHeadId":3,)"
                   R"("m_pAllPlayData":{"1":{"CodingClass":"QVCoder","CodingValue":%s}}})",
                   saved.dan, saved.dan, saved.points, player.c_str()));

        EXPECT_EQ(league->getCurDanIndex(), saved.read);
        EXPECT_EQ(league->getBestDanIndex(), saved.read);
        EXPECT_EQ(league->getPlayDataOfId(1)->getCurDanIndex(), saved.read);
        EXPECT_EQ(league->getCurPoints(), saved.points);
        if (saved.read < kRankedMatchDanTop10) {
            EXPECT_GT(league->getUpdateNeed(), 0) << "the league's own line, Points to next rank";
        }
    }
}

TEST_F(FeatureArchiveTest, TheLeagueAndThePlayersRowAgreeOnOneStanding)
{
    // The player's row is believed, unless only the league's own copy was saved as play writes it. Null: no key.
    struct Case {
        const char *rowDan, *rowPoints, *leagueDan, *leaguePoints;
        RankedMatchDan dan;
        int points;
    };
    // A row at 0 points is valid and beats the league's 120, whereas 0.5, -1 or a missing key
    // falls back to the league. The row's 500 points at dan 3 are accepted and then lift the dan
    // to Platinum1. Where both copies are 1e30 neither can be believed, and the values end at
    // their upper limits.
    constexpr Case kCases[] = {
        {"3", "120", "3", "120", kRankedMatchDanBronze3, 120},
        {"3", "1e30", "3", "120", kRankedMatchDanBronze3, 120},
        {"3", "-1", "3", "120", kRankedMatchDanBronze3, 120},
        {"3", "0.5", "3", "120", kRankedMatchDanBronze3, 120},
        {"3", "\"x\"", "3", "120", kRankedMatchDanBronze3, 120},
        {"3", nullptr, "3", "120", kRankedMatchDanBronze3, 120},
        {"3", "120", "3", "1e30", kRankedMatchDanBronze3, 120},
        {"3", "120", "3", nullptr, kRankedMatchDanBronze3, 120},
        {"3", "120", "3", "0", kRankedMatchDanBronze3, 120},
        {"3", "0", "3", "120", kRankedMatchDanBronze3, 0},
        {"3", "500", "3", "120", kRankedMatchDanPlatinum1, 500},
        {"40", "120", "3", "120", kRankedMatchDanBronze3, 120},
        {"true", "120", "3", "120", kRankedMatchDanBronze3, 120},
        {"3", "120", "-1", "120", kRankedMatchDanBronze3, 120},
        {"5", "120", "3", "120", kRankedMatchDanSilver2, 120},
        {"1e30", "1e30", "1e30", "1e30", kRankedMatchDanTop1, kLargestCount},
    };
    // Each field brings its own trailing comma, or nothing at all for null. That is why the JSON
    // below puts them ahead of a fixed key: a comma at the end of an object would not parse.
    const auto field = [](const char* key, const char* value) {
        return value ? format(R"("%s":%s,)", key, value) : std::string();
    };
    for (const Case& saved : kCases) {
        SCOPED_TRACE(format("row %s at %s, league %s at %s", saved.rowPoints, saved.rowDan, saved.leaguePoints,
                            saved.leagueDan));
        const std::string player = field("m_eCurDanIndex", saved.rowDan) + field("m_nCurPoints", saved.rowPoints);
        const RankedMatchData* league = fromJson<RankedMatchData>(format(
            R"({%s%s"m_nHeadId":3,"m_pAllPlayData":{"1":{"CodingClass":"QVCoder","CodingValue":{%s"RankedId":1}}}})",
            field("m_eCurDanIndex", saved.leagueDan).c_str(), field("m_nCurPoints", saved.leaguePoints).c_str(),
            player.c_str()));
        const RankedMatchItemData* row = league->getPlayDataOfId(kRankedPlayerId);
        EXPECT_EQ(league->getCurDanIndex(), saved.dan);
        EXPECT_EQ(row->getCurDanIndex(), saved.dan);
        EXPECT_EQ(league->getCurPoints(), saved.points);
        EXPECT_EQ(row->getCurPoints(), saved.points);
    }
}

TEST_F(FeatureArchiveTest, ARowThatNamesAnotherEntrantLeavesThatOnesStandingAlone)
{
    const auto row = [](int key, int id, int points) {
        return format(R"("%d":{"CodingClass":"QVCoder","CodingValue":{"RankedId":%d,"m_eCurDanIndex":3,)"
                      R"("m_nCurPoints":%d}})",
                      key, id, points);
    };
    // Before the player's own row, and after it.
    for (const std::string& rows : {row(1, 1, 120) + ',' + row(5, 1, 4), row(5, 1, 4) + ',' + row(1, 1, 120)}) {
        SCOPED_TRACE(rows);
        const RankedMatchData* league = fromJson<RankedMatchData>(
            R"({"m_eCurDanIndex":3,"m_nCurPoints":120,"m_nHeadId":3,"m_pAllPlayData":{)" + rows + "}}");
        EXPECT_EQ(league->getCurPoints(), 120);
        EXPECT_EQ(league->getPlayDataOfId(kRankedPlayerId)->getCurPoints(), 120);
        EXPECT_NE(league->getPlayDataOfId(5), nullptr) << "an opponent is seated where the damaged row stood";
    }
}

TEST_F(FeatureArchiveTest, TheMergeBoardKeepsRealItemsOnRealTiles)
{
    MergeGameData* played = MergeGameData::create();
    played->setMergeGameStatus(kMergeGameStatusRunning);
    // The two items differ in type, tile and last argument, and one has a waiting time, so the
    // archive offers varied values to damage.
    played->addMergeItemData(3, 4, kMergeItemBase6, true)->addWaitingTime(2.5f);
    played->addMergeItemData(1, 0, kMergeItemGem2, false);
    expectSoundAfterAnyDamage(played, [](MergeGameData& game) {
        const auto isSound = [](const auto& tile) {
            const auto& [index, item] = tile;
            // The key in the map must match the index the item reports, so a damaged position may
            // not leave an item filed under another tile.
            return within(item->getPosX(), 0, 4) && within(item->getPosY(), 0, 4) && index == item->getItemIndex() &&
                   !item->getFileStr().empty() && item->getWaitingTime() >= 0;
        };
        return !game.getAllMergeItemsDic().empty() && std::ranges::all_of(game.getAllMergeItemsDic(), isSound) &&
               within(game.getHighItemTypes(), 0, 10) && within(game.getMergeGameStatus(), 1, 5) &&
               game.getMergePlayNum() >= 0;
    });
}

TEST_F(FeatureArchiveTest, MissionsStayClaimable)
{
    // Missions are drawn from the fourteenth win on; with fewer, the archive would hold none to
    // damage.
    addWins(14);
    DailyMissionData* played = DailyMissionData::create();
    played->randDailyMissionCfg();
    played->CanOpenNewActivity();
    expectSoundAfterAnyDamage(played, [](DailyMissionData& missions) {
        const auto isSound = [](const auto& entry) {
            const auto& [slot, mission] = entry;
            // The target is looked up from the mission id as it was read, so progress has to fit
            // the mission that the damaged record now names.
            const int target = DailyMissionData::getDailyMissionConfig(mission->getCfgId()).needNum;
            return within(slot, 1, 3) && within(mission->getFinishNum(), 0, target);
        };
        return std::ranges::all_of(missions.getNowDayMissionDic(), isSound) && within(missions.getBoxExp(), 0, 300) &&
               within(missions.getDailyMissionType(), 0, 10);
    });
}

TEST_F(FeatureArchiveTest, ThePassStaysOnItsLevels)
{
    ActivityData2* played = ActivityData2::create();
    played->startNewActivity();
    played->changePassItemState(1, 3);
    played->addActivityMonetaryNum(9);
    expectSoundAfterAnyDamage(played, [](ActivityData2& season) {
        // Ending the season first makes the checks cover the closing payout as well. Its limit of
        // 1615 is the free gold of the whole pass, as summed in the table test.
        season.activityEnd();
        return within(season.getCurLv(), 0, 31) && within(season.getPassCanClaimNum(), 0, 30) &&
               within(season.getEndGoldNum(), 0, 1615) && season.getActivityProgress() >= 0;
    });
}

TEST_F(FeatureArchiveTest, TheCalendarKeepsOnlyDaysThatPackAndRestore)
{
    DailyChallengeData* played = DailyChallengeData::create();
    // 29 February 2024 exists because of the leap year, so damage to its year, month or day easily
    // makes an impossible date.
    played->setChallengeData("1|1|2024:2-29,3-1");
    expectSoundAfterAnyDamage(played, [](DailyChallengeData& calendar) {
        DailyChallengeData* restored = DailyChallengeData::create();
        restored->setChallengeData(calendar.getChallengeData());
        // A day that packed but was refused on restore would make the second string differ from
        // the first.
        return restored->getChallengeData() == calendar.getChallengeData() && calendar.getHistoryCont() >= 0;
    });
}
