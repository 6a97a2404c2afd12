#pragma once

/// The ranks of the league. Points lead up to the top ten; there a player holds the dan of his place in the table.
enum RankedMatchDan : int {
    kRankedMatchDanNewbie = 0,
    kRankedMatchDanBronze1,
    kRankedMatchDanBronze2,
    kRankedMatchDanBronze3,
    kRankedMatchDanSilver1,
    kRankedMatchDanSilver2,
    kRankedMatchDanSilver3,
    kRankedMatchDanGold1,
    kRankedMatchDanGold2,
    kRankedMatchDanGold3,
    kRankedMatchDanPlatinum1,
    kRankedMatchDanPlatinum2,
    kRankedMatchDanPlatinum3,
    kRankedMatchDanDiamond1,
    kRankedMatchDanDiamond2,
    kRankedMatchDanDiamond3,
    kRankedMatchDanTop1000,
    kRankedMatchDanTop500,
    kRankedMatchDanTop100,
    kRankedMatchDanTop10,
    kRankedMatchDanTop9,
    kRankedMatchDanTop8,
    kRankedMatchDanTop7,
    kRankedMatchDanTop6,
    kRankedMatchDanTop5,
    kRankedMatchDanTop4,
    kRankedMatchDanTop3,
    kRankedMatchDanTop2,
    kRankedMatchDanTop1,
};

/// All 52 cards on the foundations, at 100 points each.
inline constexpr int kRankedWinningScore = 5200;

/// The result of one ranked deal.
enum RankedMatchState : int {
    kRankedMatchStateWon = 1,
    kRankedMatchStateDefeated = 2,
    kRankedMatchStateLost = 3,
    kRankedMatchStateGaveUp = 4,
};

struct RankedMatchDanCfg {
    int danIndex = 0;
    float aiStepSeconds = 0;  // in which the simulated opponent gains one step of score
    int needPoints = 0;       // the season total that leads out of the dan
};
