#include "profile/features/merge/MergeGameData.h"

#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/Mending.h"

#include <algorithm>

namespace {

constexpr int kWinsToUnlock = 8;
constexpr int kVideosPerDay = 11;
constexpr double kOfferSeconds = 4 * 3600;

void markProfileChanged()
{
    gameUser()->setUserDataChanged(true);
}

}  // namespace

void MergeGameData::archive(Fields& field)
{
    field("MergeGameStatus", mergeGameStatus_, kMergeGameStatusNew);
    field("MergePlayNum", mergePlayNum_, kFirstSpawns);
    field("TempMergePlayNum", tempMergePlayNum_, 0);
    field("RemaindBonusNum", remaindBonusNum_, 0);
    field("WatchVideoNum", watchVideoNum_, 0);
    field("IAPCoolTime", iapCoolTime_, 0);
    field("WaitCoolTime", waitCoolTime_, 0);
    isHighReadSound_ = readWithin(field, "HighItemTypes", highItemTypes_, 0, kMergeItemBase0, kMergeItemBase10);
    field("CurIAPLevel", curIAPLevel_, 0);
    field("DidDisplayIAP", didDisplayIAP_, false);
    field("DidBuyCurLevel", didBuyCurLevel_, false);
    field("DidClaimFree", didClaimFree_, false);
    field("DidClaimBigPrize", didClaimBigPrize_, false);
    field("DidClaimSecondPrize", didClaimSecondPrize_, false);
    field("MergeItemsDic", mergeItemsDic_);
}

void MergeGameData::didDecode()
{
    mendCounts(mergePlayNum_, tempMergePlayNum_, remaindBonusNum_, watchVideoNum_, curIAPLevel_);
    mendMoment(iapCoolTime_);
    mendMoment(waitCoolTime_);
    placeSavedItems(std::exchange(mergeItemsDic_, {}));
    mendByTheBoard();
}

// The key is the tile, as the game files each item under its own. Only an item whose key names no tile stands where
// it says, and only on a tile that no other holds: a damaged place neither moves an item nor lets it take another's.
void MergeGameData::placeSavedItems(const Board& saved)
{
    const auto isTile = [](int index) { return index >= 0 && index < kMergeTileCount; };
    for (const auto& [index, item] : saved) {
        if (isTile(index)) {
            item->setPosX(index % kMergeBoardSide);
            item->setPosY(index / kMergeBoardSide);
        }
    }
    for (const bool byKey : {true, false}) {
        for (const auto& [index, item] : saved) {
            if (isTile(index) == byKey && item->isKnownKind() &&
                MergeTileData::isOnBoard(item->getPosX(), item->getPosY()))
                mergeItemsDic_.try_emplace(item->getItemIndex(), item);
        }
    }
}

// The board is the witness of the game on it. Its highest base item is a level reached, as merges only climb and
// only gold and gems are taken off; a saved level below the top counts too, for an item that a damaged save lost.
// The top counts only with its item on the board, as reaching it ends the game at once and its prize wipes the board.
// And play puts items only on a board whose game has begun. So a damaged number can neither pay the top's prize for
// a board that never reached it, nor wipe a board as though no game had begun.
void MergeGameData::mendByTheBoard()
{
    int highestOnBoard = kMergeItemBase0;
    for (const auto& [index, item] : mergeItemsDic_) {
        if (item->isBase())
            highestOnBoard = std::max<int>(highestOnBoard, item->getMergeItemTypes());
    }
    const int remembered = isHighReadSound_ ? std::min<int>(highItemTypes_, kMergeItemBase9) : kMergeItemBase0;
    highItemTypes_ = std::max(highestOnBoard, remembered);

    const bool isKnown = mergeGameStatus_ >= kMergeGameStatusNew && mergeGameStatus_ <= kMergeGameStatusOver;
    if (mergeItemsDic_.empty() || (isKnown && mergeGameStatus_ > kMergeGameStatusRunning))
        mendChoice(mergeGameStatus_, kMergeGameStatusNew, kMergeGameStatusOver);
    else if (highItemTypes_ == kMergeItemBase10)
        mergeGameStatus_ = kMergeGameStatusTimeUp;  // the top ends the game, and its prize is paid unless it was
    else
        mergeGameStatus_ = kMergeGameStatusRunning;
}

MergeItemData* MergeGameData::getMergeItemData(int x, int y) const
{
    return MergeTileData::isOnBoard(x, y) ? getMergeItemData(MergeTileData::getTileIndex(x, y)) : nullptr;
}

MergeItemData* MergeGameData::getMergeItemData(int index) const
{
    const auto found = mergeItemsDic_.find(index);
    return found == mergeItemsDic_.end() ? nullptr : found->second.get();
}

MergeItemData* MergeGameData::addMergeItemData(int x, int y, MergeItemTypes type, bool isBubble)
{
    if (!MergeTileData::isOnBoard(x, y) || getMergeItemData(x, y))
        return nullptr;
    MergeItemData* item = MergeItemData::create(x, y, type, isBubble);
    addMergeItemData(item);
    addHighItemTypes(type);
    return item;
}

void MergeGameData::addMergeItemData(MergeItemData* item)
{
    if (item)
        mergeItemsDic_[item->getItemIndex()] = item;
}

void MergeGameData::removeMergeItemData(int index)
{
    if (const auto removed = mergeItemsDic_.extract(index))
        autorelease(removed.mapped());
}

void MergeGameData::addHighItemTypes(int type)
{
    if (type <= kMergeItemBase10)
        highItemTypes_ = std::max(highItemTypes_, type);
    markProfileChanged();
}

void MergeGameData::addMergePlayNum(int count)
{
    mergePlayNum_ = countPlus(mergePlayNum_, count);
    markProfileChanged();
}

void MergeGameData::addTempMergePlayNum(int count)
{
    tempMergePlayNum_ = countPlus(tempMergePlayNum_, count);
}

void MergeGameData::addRemaindBonusNum(int count)
{
    remaindBonusNum_ = countPlus(remaindBonusNum_, count);
}

void MergeGameData::addWatchVideoNum(int count)
{
    watchVideoNum_ = countPlus(watchVideoNum_, count);
    markProfileChanged();
}

bool MergeGameData::isVideoForGetMagic() const
{
    return watchVideoNum_ < kVideosPerDay;
}

bool MergeGameData::checkMergeGameAvaiable(int winCount)
{
    if (winCount < kWinsToUnlock || forceOver_)
        return false;
    switch (mergeGameStatus_) {
    case kMergeGameStatusNew:
        resetNewUnlockData();
        return true;
    case kMergeGameStatusUnlocked:
        return true;
    case kMergeGameStatusRunning:
        return checkRunningGame();
    case kMergeGameStatusTimeUp:
        if (checkClaimRemainBonus())
            return true;
        forceOver_ = true;
        finishGame();
        return false;
    case kMergeGameStatusOver:
        resetAllData();
        return false;
    }
    return false;
}

bool MergeGameData::checkRunningGame()
{
    if (now() >= gameUser()->getActivityTime()) {
        if (!checkClaimRemainBonus()) {
            finishGame();
            return false;
        }
        mergeGameStatus_ = kMergeGameStatusTimeUp;
    } else if (highItemTypes_ >= kMergeItemBase10) {
        didClaimBigPrize_ = false;
        didClaimSecondPrize_ = false;
        mergeGameStatus_ = kMergeGameStatusTimeUp;
    }
    return true;
}

void MergeGameData::finishGame()
{
    mergeGameStatus_ = kMergeGameStatusOver;
    setMergeGameWaitCoolTime();
}

bool MergeGameData::checkClaimRemainBonus() const
{
    if (mergeGameStatus_ < kMergeGameStatusRunning || mergeGameStatus_ > kMergeGameStatusOver || mergeItemsDic_.empty())
        return false;
    const auto pays = [](const auto& tile) { return tile.second->isGold() || tile.second->isAwardMagic(); };
    return std::ranges::any_of(mergeItemsDic_, pays) || checkClaimBigPrize();
}

bool MergeGameData::checkClaimBigPrize() const
{
    return mergeGameStatus_ == kMergeGameStatusTimeUp && highItemTypes_ >= kMergeItemBase10 && !didClaimBigPrize_;
}

bool MergeGameData::checkClaimSecondPrize() const
{
    return highItemTypes_ == kMergeItemBase9 && !didClaimSecondPrize_;
}

bool MergeGameData::isWaittingNextTimeOut() const
{
    return mergeGameStatus_ == kMergeGameStatusOver && now() >= waitCoolTime_;
}

void MergeGameData::forceStartMergeGame()
{
    resetNewUnlockData();
    mergeGameStatus_ = kMergeGameStatusNew;
}

void MergeGameData::resetNewUnlockData()
{
    resetAllData();
    clearAllMergeItems();
    mergePlayNum_ = kFirstSpawns;
    remaindBonusNum_ = 0;
    waitCoolTime_ = 0;
    isWatchingAds_ = false;
    forceOver_ = false;
    didClaimBigPrize_ = false;
    didClaimSecondPrize_ = false;
}

void MergeGameData::resetAllData()
{
    resetDataForOneDay();
    mergePlayNum_ = 0;
    tempMergePlayNum_ = 0;
    highItemTypes_ = 0;
}

void MergeGameData::resetDataForOneDay()
{
    watchVideoNum_ = 0;
    curIAPLevel_ = 0;
    iapCoolTime_ = 0;
    didDisplayIAP_ = false;
    didBuyCurLevel_ = false;
    didClaimFree_ = false;
}

void MergeGameData::setMergeGameWaitCoolTime()
{
    waitCoolTime_ = now();
}

bool MergeGameData::checkMergeIAPAvaiable()
{
    if (mergeGameStatus_ != kMergeGameStatusRunning || curIAPLevel_ > MergeIAPData::kTopLevel || forceOver_)
        return false;
    const bool isExpired = now() >= iapCoolTime_;
    if (!isExpired && !(didBuyCurLevel_ && didClaimFree_))
        return true;

    const bool hasNextLevel = ++curIAPLevel_ <= MergeIAPData::kTopLevel;
    if (isExpired || hasNextLevel) {
        didBuyCurLevel_ = false;
        didClaimFree_ = false;
    }
    if (hasNextLevel)
        setMergeGameIAPCoolTime();
    else
        iapCoolTime_ = 0;
    return isExpired && hasNextLevel;
}

void MergeGameData::setMergeGameIAPCoolTime()
{
    iapCoolTime_ = now() + kOfferSeconds;
}
