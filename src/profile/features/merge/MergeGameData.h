#pragma once

#include "model/GameTypes.h"
#include "profile/features/merge/MergeIAPData.h"
#include "profile/features/merge/MergeItemData.h"
#include "toolkit/core/QVCoding.h"

#include <map>

enum MergeGameStatus : int {
    kMergeGameStatusNew = 1,       // no game yet: every availability check wipes the board
    kMergeGameStatusUnlocked = 2,  // by a deal won during the merge event
    kMergeGameStatusRunning = 3,
    kMergeGameStatusTimeUp = 4,  // play is over, but what lies on the board may still be claimed
    kMergeGameStatusOver = 5,
};

/// The saved state of the merge game, and its rules.
class MergeGameData : public QVCoding {
public:
    /// The items by tile index.
    using Board = std::map<int, RefPtr<MergeItemData>>;

    static MergeGameData* create() { return make<MergeGameData>(); }

    // The board

    const Board& getAllMergeItemsDic() const { return mergeItemsDic_; }
    /// Null for a free tile.
    MergeItemData* getMergeItemData(int x, int y) const;
    MergeItemData* getMergeItemData(int index) const;
    /// Puts a new item on a free tile and returns it; null when there is no such tile.
    MergeItemData* addMergeItemData(int x, int y, MergeItemTypes type, bool isBubble);
    /// Puts an item on its own tile, in place of whatever lay there.
    void addMergeItemData(MergeItemData* item);
    /// The item lives on to the end of the frame, so that it can be put on another tile.
    void removeMergeItemData(int index);
    void clearAllMergeItems() { mergeItemsDic_.clear(); }
    bool isCheckTilesFull() const { return std::ssize(mergeItemsDic_) >= kMergeTileCount; }
    /// Raises the highest base kind reached.
    void addHighItemTypes(int type);

    // Counters; none falls below 0

    void addMergePlayNum(int count);
    void addTempMergePlayNum(int count);
    void addRemaindBonusNum(int count);
    void addWatchVideoNum(int count);
    /// Whether another video for spawns may be offered today.
    bool isVideoForGetMagic() const;

    // The course of a game

    /// Moves the game on through its states and tells whether it can be opened by a player with that many wins.
    bool checkMergeGameAvaiable(int winCount);
    /// Whether anything is left to claim.
    bool checkClaimRemainBonus() const;
    bool checkClaimBigPrize() const;
    bool checkClaimSecondPrize() const;
    /// Whether the game is over and the next may start.
    bool isWaittingNextTimeOut() const;
    void forceStartMergeGame();
    /// A fresh board and fresh counters; the status stays.
    void resetNewUnlockData();
    /// Clears the counters of a finished game; the board and the status stay.
    void resetAllData();
    /// A new day: videos and the purchase offer start afresh.
    void resetDataForOneDay();
    void setMergeGameWaitCoolTime();
    /// A game has no clock of its own: it ends with the event.
    void setMergeGameCoolTime() {}

    // The purchase offer

    /// Moves the offer on to its next level when that is due, and tells whether there is one to show.
    bool checkMergeIAPAvaiable();
    void setMergeGameIAPCoolTime();
    static MergeIAPData* getMergeIAPDataForLevel(int level) { return MergeIAPData::create(level); }

    // The rules

    /// Draws the kind of a spawned item; the further the board has come, the better.
    MergeItemTypes getRandomBaseItemTypes() const;
    /// Draws whether a merge into `type` adds a copy in a bubble: its kind, or none.
    static MergeItemTypes checkBaseItemTypeForBubble(MergeItemTypes type);
    /// How many bonus items a merge into `type` earns.
    static int checkSpeicalBonusNumForTypes(MergeItemTypes type);
    /// Draws the kind of one of them.
    static MergeItemTypes checkSpecialItemTypeForTypes(MergeItemTypes type);
    /// The coins that a gold item pays, or the wands that a gem pays.
    static int getForceClaimBonusItems(MergeItemTypes type);
    static int getGoldPriceForBubble(MergeItemTypes type);
    /// Whether a video may open such a bubble.
    static bool isCanShowVideoBtn(MergeItemTypes type) { return type < kMergeItemBase6; }
    static int getBonusMagicNumForLevel(CardPatternType pattern);

    MergeGameStatus getMergeGameStatus() const { return mergeGameStatus_; }
    void setMergeGameStatus(MergeGameStatus value) { mergeGameStatus_ = value; }
    /// The spawns left.
    int getMergePlayNum() const { return mergePlayNum_; }
    /// Spawns won in deals and not yet collected.
    int getTempMergePlayNum() const { return tempMergePlayNum_; }
    void setTempMergePlayNum(int value) { tempMergePlayNum_ = value; }
    int getHighItemTypes() const { return highItemTypes_; }
    /// Bonus items owed because the board was full.
    int getRemaindBonusNum() const { return remaindBonusNum_; }
    int getWatchVideoNum() const { return watchVideoNum_; }
    double getWaitCoolTime() const { return waitCoolTime_; }
    bool getIsWatchingAds() const { return isWatchingAds_; }
    void setIsWatchingAds(bool value) { isWatchingAds_ = value; }
    bool getForceOver() const { return forceOver_; }
    void setForceOver(bool value) { forceOver_ = value; }
    bool getDidClaimBigPrize() const { return didClaimBigPrize_; }
    void setDidClaimBigPrize(bool value) { didClaimBigPrize_ = value; }
    bool getDidClaimSecondPrize() const { return didClaimSecondPrize_; }
    void setDidClaimSecondPrize(bool value) { didClaimSecondPrize_ = value; }
    int getCurIAPLevel() const { return curIAPLevel_; }
    double getIAPCoolTime() const { return iapCoolTime_; }
    bool getDidDisplayIAP() const { return didDisplayIAP_; }
    void setDidDisplayIAP(bool value) { didDisplayIAP_ = value; }
    bool getDidBuyCurLevel() const { return didBuyCurLevel_; }
    void setDidBuyCurLevel(bool value) { didBuyCurLevel_ = value; }
    bool getDidClaimFree() const { return didClaimFree_; }
    void setDidClaimFree(bool value) { didClaimFree_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    static constexpr int kFirstSpawns = 5;

    void placeSavedItems(const Board& saved);
    /// Takes from the board what play keeps in step with it: the highest level, and whether a game is under way.
    void mendByTheBoard();
    bool checkRunningGame();
    void finishGame();

    Board mergeItemsDic_;
    MergeGameStatus mergeGameStatus_ = kMergeGameStatusNew;
    int mergePlayNum_ = kFirstSpawns;
    int tempMergePlayNum_ = 0;
    int highItemTypes_ = 0;
    int remaindBonusNum_ = 0;
    int watchVideoNum_ = 0;
    double waitCoolTime_ = 0;
    bool isWatchingAds_ = false;
    bool forceOver_ = false;
    bool didClaimBigPrize_ = false;
    bool didClaimSecondPrize_ = false;
    int curIAPLevel_ = 0;
    double iapCoolTime_ = 0;
    bool didDisplayIAP_ = false;
    bool didBuyCurLevel_ = false;
    bool didClaimFree_ = false;
    bool isHighReadSound_ = true;  // the saved level was one that play writes
};
