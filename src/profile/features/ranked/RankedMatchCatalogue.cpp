/*
 * Holds the fixed figures of the league's dans and answers lookups by dan number. Texts, icons,
 * the opponent's pace and the points threshold depend on the single dan, while the worth of a
 * result depends on one of three bands. The lookups treat numbers outside the enum differently,
 * and callers rely on that.
 */
#include "profile/features/ranked/RankedMatchData.h"

#include <algorithm>

namespace {

// Rows are found by position, so they must follow the order of RankedMatchDan. A missing row would
// leave a zeroed one at the end, with a null textKey.
struct Dan {
    const char* textKey;
    float aiStepSeconds;
    // Also the foot of the next dan: with 60 points a newcomer passes 20 and 50 and stops at
    // Bronze2, which needs 100.
    int needPoints;
};

// clang-format off
constexpr Dan kDans[kRankedMatchDanTop1 + 1] = {
    {"LeagueRush_Newbie",    4.50f,   20},
    {"LeagueRush_Bronze1",   4.42f,   50},
    {"LeagueRush_Bronze2",   4.34f,  100},
    {"LeagueRush_Bronze3",   4.26f,  150},
    {"LeagueRush_Silver1",   4.18f,  200},
    {"LeagueRush_Silver2",   4.10f,  250},
    {"LeagueRush_Silver3",   4.02f,  300},
    {"LeagueRush_Gold1",     3.94f,  350},
    {"LeagueRush_Gold2",     3.86f,  400},
    {"LeagueRush_Gold3",     3.78f,  500},
    {"LeagueRush_Platinum1", 3.70f,  550},
    {"LeagueRush_Platinum2", 3.62f,  600},
    {"LeagueRush_Platinum3", 3.54f,  650},
    {"LeagueRush_Diamond1",  3.46f,  700},
    {"LeagueRush_Diamond2",  3.38f,  750},
    {"LeagueRush_Diamond3",  3.30f,  800},
    {"LeagueRush_Top1000",   3.22f, 1000},
    {"LeagueRush_Top500",    3.14f, 1500},
    {"LeagueRush_Top100",    3.06f, 2000},
    {"LeagueRush_Top10",     3.02f, 2100},
    {"LeagueRush_Top9",      2.98f, 2300},
    {"LeagueRush_Top8",      2.94f, 2500},
    {"LeagueRush_Top7",      2.90f, 2700},
    {"LeagueRush_Top6",      2.86f, 2900},
    {"LeagueRush_Top5",      2.82f, 3100},
    {"LeagueRush_Top4",      2.78f, 3300},
    {"LeagueRush_Top3",      2.74f, 3500},
    {"LeagueRush_Top2",      2.70f, 3700},
    {"LeagueRush_Top1",      2.66f, 3900},
};
// clang-format on

constexpr int kFirstIcon = 1001;

/// What a result is worth from a dan upwards. Among beginners even a loss earns a point.
struct Band {
    RankedMatchDan from;
    int won;
    int lost;
    int gaveUp;
};

// A band reaches up to the next one's from, so this one covers Newbie to Gold3.
constexpr Band kBeginners = {kRankedMatchDanNewbie, 3, 1, 0};
constexpr Band kAdvanced = {kRankedMatchDanPlatinum1, 5, -1, -1};
constexpr Band kMasters = {kRankedMatchDanTop1000, 7, -2, -2};

int knownOrLowest(int dan)
{
    return dan >= kRankedMatchDanNewbie && dan <= kRankedMatchDanTop1 ? dan : kRankedMatchDanNewbie;
}

}  // namespace

std::string RankedMatchData::getRankedMatchDanTextName(int dan)
{
    return kDans[knownOrLowest(dan)].textKey;
}

std::string RankedMatchData::getRankedMatchDanIconName(int dan)
{
    // Newbie gives 1001.png and Top1, the dan numbered 28, gives 1029.png.
    return format("RankedMatchDan/%d.png", kFirstIcon + knownOrLowest(dan));
}

RankedMatchDanCfg RankedMatchData::getRankedMatchCfgOfDan(int dan)
{
    // addOpponentPoints asks for the dan below the player's, which is -1 for a Newbie; the zero
    // needPoints then seats the newcomer at 0 points.
    if (dan < 0)
        return {.danIndex = dan};
    dan = std::min<int>(dan, kRankedMatchDanTop1);
    return {dan, kDans[dan].aiStepSeconds, kDans[dan].needPoints};
}

int RankedMatchData::getPointsOfDanIndex(int dan, RankedMatchState state)
{
    // The highest band is tested first, as a Top1000 dan would also pass the test for kAdvanced.
    // pkEndPointsChange uses the player's dan for both sides: a win at Platinum1 brings the player
    // 5 and costs the opponent 1.
    const Band& band = dan >= kMasters.from ? kMasters : dan >= kAdvanced.from ? kAdvanced : kBeginners;
    switch (state) {
    case kRankedMatchStateWon:
        return band.won;
    case kRankedMatchStateDefeated:
    case kRankedMatchStateLost:
        return band.lost;
    case kRankedMatchStateGaveUp:
        return band.gaveUp;
    }
    return 0;
}
