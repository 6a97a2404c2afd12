/*
 * Holds a table of rules, each a pattern for the damaged path and one for the changed path, and
 * answers whether a change is accounted for. The table is built once, on first use. One rule must
 * match both paths, and any such rule is enough, so overlapping rules add up and their order does
 * not alter the answer. The two lists after it hold plain paths, not patterns.
 */
#include "Consequences.h"

#include <algorithm>

const std::vector<Consequence>& consequences()
{
    static const std::vector<Consequence> all = [] {
        std::vector<Consequence> list;
        const auto add = [&](const char* damaged, const char* changes, std::string_view why) {
            // The default ECMAScript grammar is needed, as the first rule uses a lookahead: it
            // leaves out GameStatus and CardType, so damage to either accounts for no other
            // change. `why` is only a view, so pass a literal; a temporary string would leave it
            // dangling.
            list.push_back({std::regex(damaged), std::regex(changes), why});
        };
        // Its state and its draw are mended where they stand, and never cost the deal.
        add("^/gameUser/GameData_1Card/(?!(GameStatus|CardType)$)", "^/gameUser/(GameData_1Card/.*|NewGameNum)$",
            "a deal that is not one whole deck, or says it is a daily challenge, is dealt anew and counted");
        // The outer group makes both anchors hold for each alternative. Without it, `^` would bind
        // to the first alone and `$` to the last alone.
        add("^/gameUser/TimeCoolTimeOfDay$",
            "^/(ActivityData2/WinNumOfDay2|gameUser/(AllWinNumOfDay|AwardBoxNum|BestScore|LogDayNum|WinNumOfDay|"
            "m_nActivityWinDay|DailyMissionData/.*))$",
            "a day stamp that no clock shows begins a new day");
        add("^/gameUser/DailyMissionData/(Year|Month|Day)$", "^/gameUser/DailyMissionData/",
            "the missions of a day that no calendar shows are over, and the day's are drawn");
        // The mission number captured here is not carried over to the change, so damage to mission
        // 0 also accounts for a change under mission 2.
        add("^/gameUser/DailyMissionData/NowDayMissionDic/(\\d+)/(CfgId|MissionId)$",
            "^/gameUser/DailyMissionData/NowDayMissionDic/", "a mission that this version lacks is drawn anew");
        // CfgId is matched by the rule above as well, so damage to it may both redraw missions and
        // move the box and the coins.
        add("^/gameUser/DailyMissionData/NowDayMissionDic/\\d+/(CfgId|FinishNum|IsFinished)$",
            "^/gameUser/(DailyMissionData/(BoxExp|NowDayMissionDic/\\d+/IsFinished)|GoldCoinsNum)$",
            "a count at its goal, on a mission not marked finished or of another kind, finishes it, which fills the "
            "box");
        add("^/gameUser/DailyMissionData/DailyMissionType$", "^/gameUser/DailyMissionData/CoolTime$",
            "a mission event of a kind that this version lacks is closed");
        add("^/gameUser/GoldChangeNum$", "^/gameUser/GoldCoinsNum$", "coins on their way reach the balance");
        add("^/gameUser/MagicChangeNum$", "^/gameUser/PropDic/4/PropNumber$", "wands on their way reach the count");
        add("^/gameUser/MergeGameData/TempMergePlayNum$", "^/gameUser/MergeGameData/MergePlayNum$",
            "plays on their way reach the count");
        add("^/gameUser/MergeGameData/MergeItemsDic/\\d+/(MergeItemTypes|PosX|PosY)$",
            "^/gameUser/MergeGameData/MergeItemsDic/",
            "an item of a kind that this version lacks leaves the board, and one off the board moves onto it");
        add("^/gameUser/DailyChallengeData/DailyDataItemDic/",
            "^/gameUser/DailyChallengeData/(HistoryCont|CupDateDic/.*)$",
            "the count of solved days and the month's cups follow the days");
        add("^/gameUser/FirstShowPuzzle$", "^/gameUser/(PuzzleLayerData/.*|GameData_1Card/TempChipNum)$",
            "the puzzle shown for the first time puts its chips on the deal");
        // The optional group takes in damage to the whole dictionary as well as to an entry. The
        // change side ends in a slash, so it matches what lies under TempChipDic, not that path
        // itself.
        add("^/gameUser/PuzzleLayerData/ChipDic(/.*)?$", "^/gameUser/PuzzleLayerData/TempChipDic/",
            "a chip on its way is kept only with its picture's chips");
        add("^/gameUser/MergeGameData/MergeItemsDic/\\d+/IsBubble$",
            "^/gameUser/MergeGameData/MergeItemsDic/\\d+/WaitingTime$", "a bubble counts down to its bursting");
        add("^/gameUser/ActivityThemesNewDic/\\d+$", "^/gameUser/ActivityThemesNewDic/",
            "a set of ids holds what its texts name");
        add("^/ActivityData2/RedudavuvPassData(/PassDisplayAllBonus)?$",
            "^/(ActivityData2/RedudavuvPassData/.*|gameUser/GoldCoinsNum)$",
            "a pass not marked as seen guides its first visit to claim the first free reward");
        add("^/gameUser/m_bDidMergeGuideTopProgress$", "^/gameUser/MergeGameData/",
            "a first merge guide not marked as done comes again, and puts items from the strip on the board");
        add("^/appInfo/IsNewUser$", "^/gameUser/(New7DayAfInAd|New7DayAfInAdTimeCoolTime)$",
            "a first launch not yet handled, or app records made anew, are handled, and the days without ads begin");
        add("^/gameUser/NewGameNum$", "^/gameUser/DidShowMagic$", "the wand is shown after so many deals");
        add("^/gameUser/WinNumOfDay$", "^/gameUser/ShowLuckyThemeLayerNum(OfDay)?$",
            "so many wins in a day bring the lucky theme");
        add("^/gameUser/RankedMatchData/(m_dRankedMatchContinueTime|m_dRankedMatchOpenUiTime)$",
            "^/gameUser/RankedMatchData/m_pAllPlayData/", "the opponents play on from the league's clock");
        add("^/gameUser/RankedMatchData/m_nCurPoints$", "^/gameUser/RankedMatchData/m_e(Cur|Best)DanIndex$",
            "a rank follows its points");
        add("^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/RankedId$", "^/gameUser/RankedMatchData/m_pAllPlayData/",
            "an opponent that this version cannot name is drawn anew, and the standings follow");
        add("^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/m_nChangePoints$", "^/gameUser/RankedMatchData/",
            "points won count in the standings and the rank");
        // The entry number is left open on the change side, since one opponent's points can shift
        // another's standing: damage to entry 0 accounts for a new RankedOldIndex in entry 4.
        add("^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/m_nCurPoints$",
            "^/gameUser/RankedMatchData/m_pAllPlayData/\\d+/(RankedOldIndex|m_eCurDanIndex)$",
            "the standings and the rank follow the points");
        // BoxExp stands on both sides, so a new value written to the damaged field itself matches
        // too.
        add("^/gameUser/DailyMissionData/BoxExp$", "^/gameUser/(DailyMissionData/BoxExp|GoldCoinsNum)$",
            "a box below what the finished missions earned is a flight cut short, which the missions finish and pay");
        add("^/ActivityData2/(Activity2MonetaryNum|Activity2MonetaryChangeNum|ActivityProgress|m_nCurActivityLv2)$",
            "^/ActivityData2/(ActivityProgress|m_nCurActivityLv2)$", "keys turn into pass levels");
        add("^/ActivityData2/Activity2Time$", "^/(ActivityData2/.*|gameUser/GoldCoinsNum)$",
            "a pass season whose end no clock shows is over, and pays what it owes");
        add("^/gameUser/(m_dActivityTime|m_eCurActivityType)$",
            "^/gameUser/(AllWinNumOfDay|DidGameOver|DidSpinHelpLayer|m_eCurActivityType|m_nActivityIndex|"
            "m_dActivityTime)$",
            "an event whose end no clock shows, or of a kind this version lacks, is over, and the next begins");
        return list;
    }();
    return all;
}

// The `extern` declaration in the header gives this const list external linkage. Unlike the table
// above, it is filled during static initialization, so another file's static initializer could
// find it still empty.
const std::vector<Reason> kRewrittenByAnyVisit = {
    {"/gameUser/RankedMatchData/m_dRankedMatchOpenUiTime",
     "the league notes when its screen opens, which is later when an announcement comes first"},
};

// The last path names a single key of CupDateDic, so cups rebuilt under another key are not
// covered.
const std::vector<Reason> kRebuiltByARestore = {
    {"/gameUser/StatisticsData_Card1/MidScore", "the copy carries a mean to two decimals"},
    {"/gameUser/StatisticsData_Card1/MidMoves", "the copy carries a mean to two decimals"},
    {"/gameUser/DailyChallengeData/CupDateDic/2026_2", "the cups are earned again from the solved days"},
};

// The search is unanchored, so a pattern without `$` accepts everything that begins with it.
// Damage to /gameUser/GoldChangeNum accounts for /gameUser/GoldCoinsNum, but not for
// /gameUser/PropDic/4/PropNumber, which belongs to the rule for MagicChangeNum. Equal paths get no
// special treatment: a field's own change is accepted only where a rule lists it.
bool follows(const std::string& damaged, const std::string& changed)
{
    return std::ranges::any_of(consequences(), [&](const Consequence& consequence) {
        return std::regex_search(damaged, consequence.damaged) && std::regex_search(changed, consequence.changes);
    });
}
