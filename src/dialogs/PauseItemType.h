#pragma once

/// The rows of the pause sheet, and the codes that the dialogs of the table report.
enum PauseItemType : int {
    kPauseItemClose = 1,
    kPauseItemWinningDeal,
    kPauseItemDrawOne,
    kPauseItemDrawThree,
    kPauseItemDailyChallenge,
    kPauseItemReplay,
    kPauseItemUseMagicStick,  ///< already paid for
    kPauseItemHome,
    kPauseItemPlayMode,
    kPauseItemRankedMatch,
    kPauseItemGiveUp,
};
