#pragma once

class GameData;

// What the end of a deal changes in the profile.

/// Every finished deal but a ranked one that stayed below the winning score.
bool isCountedWin(const GameData& deal);

/// As the deal ends: play counts, pending rewards, the bonus for few moves and analytics.
void bookFinishedDeal(GameData& deal);
/// Decides a ranked deal, and gives both sides their league points.
void bookRankedResult(GameData& deal);
/// For a solved deal: missions, the challenge's day and the statistics.
void bookWinStatistics(GameData& deal);
