#pragma once

/// Serves two fields of a deal: how far it has come, and how its ranked match stands.
enum GameStatus : int {
    kGameStatusNone = 0,  // not ranked, or the match is running
    kGameStatusNewDeal = 1,
    kGameStatusPlaying = 2,
    kGameStatusAutoFinish = 3,
    kGameStatusSuccess = 4,
    kGameStatusWinAnimation = 7,
    kGameStatusPkWon = 8,
    kGameStatusPkLost = 9,
    kGameStatusPkTimeOver = 10,
    kGameStatusPkGiveUp = 11,
    kGameStatusPkPrepare = 12,
};

enum CardPatternType : int { kCardPatternDrawOne = 1, kCardPatternDrawThree };

/// How many cards a tap on the stock turns over.
constexpr int cardsPerTurn(CardPatternType pattern)
{
    return pattern == kCardPatternDrawThree ? 3 : 1;
}

enum LevelPatternType : int { kLevelPatternNormal = 1, kLevelPatternDailyChallenge };

/// The three modes that the statistics tell apart.
enum GamePatternType : int { kGamePatternDrawOne = 1, kGamePatternDrawThree, kGamePatternDailyChallenge };

enum LevelType : int { kLevelTypeEasy = 1, kLevelTypeMedium, kLevelTypeHard };

enum GuideID : int { kGuideNone = 0, kGuideMergeTopProgress, kGuideMergePlay };
