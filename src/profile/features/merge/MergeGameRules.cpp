/*
 * Holds the merge game's odds, payouts and prices, with the draws and lookups that read them. Only
 * the spawn draw depends on the board, through the highest base kind reached; the rest go by the
 * kind or pattern passed in. Nothing here changes the saved state.
 */
#include "profile/features/merge/MergeGameData.h"

#include "toolkit/core/QVRandomHelper.h"

#include <array>

namespace {

/// A roll up to `upTo` spawns `kind`.
struct SpawnOdds {
    int upTo;
    MergeItemTypes kind;
};

/// The odds on a board whose highest base kind is at least `from`.
struct SpawnStage {
    MergeItemTypes from;
    SpawnOdds odds[3];
};

constexpr int kHighestRoll = 100;

// Stages run from the highest down and rolls upwards, because the first match wins. From Base9 on,
// a roll of 41 to 80 spawns Base1.
constexpr SpawnStage kSpawnStages[] = {
    {kMergeItemBase9, {{40, kMergeItemBase2}, {80, kMergeItemBase1}, {kHighestRoll, kMergeItemBase0}}},
    {kMergeItemBase7, {{70, kMergeItemBase0}, {89, kMergeItemBase1}, {kHighestRoll, kMergeItemBase2}}},
    {kMergeItemBase2, {{5, kMergeItemBase1}, {10, kMergeItemBase2}, {kHighestRoll, kMergeItemBase0}}},
};

constexpr int kBubbleOdds = 10;
constexpr int kBubbleOddsPerLevel = 5;
constexpr int kGoldBonusOdds = 70;

// Each payout is more than twice the one before, so merging two Gold0 (10) beats claiming both
// (8).
constexpr std::array kGoldPayouts = {4, 10, 24, 56, 120};
// Indexed by the base kind itself, Base0 to Base9.
constexpr std::array kBubblePrices = {150, 250, 400, 700, 1100, 1900, 3200, 5500, 10000, 16000};

int roll()
{
    return QVRandomHelper::randomIntBetween(0, kHighestRoll + 1);
}

}  // namespace

MergeItemTypes MergeGameData::getRandomBaseItemTypes() const
{
    const int rolled = roll();
    for (const SpawnStage& stage : kSpawnStages) {
        for (const SpawnOdds& odds : stage.odds) {
            if (highItemTypes_ >= stage.from && rolled <= odds.upTo)
                return odds.kind;
        }
    }
    // Reached while the highest kind is still below Base2.
    return kMergeItemBase0;
}

MergeItemTypes MergeGameData::checkBaseItemTypeForBubble(MergeItemTypes type)
{
    if (type < kMergeItemBase2 || type > kMergeItemBase9)
        return kMergeItemNone;
    // Higher kinds get a bubble more often: Base2 on a roll up to 20, Base9 up to 55.
    return roll() <= kBubbleOdds + kBubbleOddsPerLevel * type ? type : kMergeItemNone;
}

int MergeGameData::checkSpeicalBonusNumForTypes(MergeItemTypes type)
{
    // Base3 earns 2 and Base10 earns 9.
    return type >= kMergeItemBase3 && type <= kMergeItemBase10 ? type - 1 : 0;
}

MergeItemTypes MergeGameData::checkSpecialItemTypeForTypes(MergeItemTypes type)
{
    if (type < kMergeItemBase3)
        return kMergeItemNone;
    // Rolls 0 to 69 give gold, always the first of its chain.
    return roll() < kGoldBonusOdds ? kMergeItemGold0 : kMergeItemGem0;
}

int MergeGameData::getForceClaimBonusItems(MergeItemTypes type)
{
    if (type >= kMergeItemGold0 && type <= kMergeItemGold4)
        return kGoldPayouts[type - kMergeItemGold0];
    return type == kMergeItemGem4 ? 1 : 0;
}

int MergeGameData::getGoldPriceForBubble(MergeItemTypes type)
{
    return type >= kMergeItemBase0 && type <= kMergeItemBase9 ? kBubblePrices[type] : 0;
}

int MergeGameData::getBonusMagicNumForLevel(CardPatternType pattern)
{
    return pattern == kCardPatternDrawThree ? 4 : 3;
}
