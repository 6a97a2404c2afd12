/*
 * Manages the player's coins, props, experience and levels, and works out what a win pays. The
 * reward methods look up small tables by the current deal or by winNumOfDay_ and only return
 * amounts, so the caller has to credit them. Daily rewards match an exact number of wins and must
 * be read after a win is counted and before the next one. Experience gathers until
 * checkIsUserLevelUp trades it for a level.
 */
#include "profile/GameUser.h"

#include "model/GameData.h"
#include "profile/Counting.h"
#include "toolkit/core/QVRandomHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// The order must follow ShopConfigType from kShopConfigVideo on, since getShopConfig uses the
// distance from it as the index.
constexpr std::array<ShopConfig, 4> kWandPacks{{
    {kPropMagicStick, 0, 1},
    {kPropMagicStick, 400, 1},
    {kPropMagicStick, 1950, 5},
    {kPropMagicStick, 3850, 10},
}};

// Must stay ascending for the binary search in getTitleIdOfUserLevel. A title's id is its index
// plus 1.
constexpr std::array kFirstLevelOfTitle{1, 3, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int kTopLevel = 100;
constexpr int kCoinsPerLevel = 5;

// upTo is inclusive, and rows must ascend because the first that fits wins. A time of 50 seconds
// passes over the row for 40 and earns 40, or 9 when small.
struct BonusStep {
    int upTo, bonus, smallBonus;
};
constexpr BonusStep kTimeBonuses[] = {{40, 45, 10}, {50, 40, 9},  {60, 35, 8},  {70, 30, 8},
                                      {80, 30, 7},  {90, 25, 6},  {100, 25, 5}, {110, 20, 4},
                                      {120, 20, 3}, {140, 15, 3}, {160, 10, 3}, {180, 5, 3}};
constexpr BonusStep kMoveBonuses[] = {{70, 45, 10}, {80, 40, 9},  {90, 35, 8},  {100, 30, 8}, {110, 25, 7},
                                      {120, 20, 6}, {130, 15, 5}, {140, 15, 4}, {160, 10, 3}, {180, 5, 3}};
constexpr int kLeastBonus = 3;

int bonusFor(std::span<const BonusStep> steps, int amount, bool small)
{
    for (const BonusStep& step : steps)
        if (amount <= step.upTo)
            return small ? step.smallBonus : step.bonus;
    return kLeastBonus;
}

struct Milestone {
    int wins, reward;
};
constexpr Milestone kDailyExperience[] = {{1, 20}, {5, 30}, {10, 40}, {20, 60}};
constexpr Milestone kDailyCoins[] = {{3, 30}, {8, 50}, {18, 70}, {33, 80}, {53, 100}};
constexpr Milestone kDailyWands[] = {{18, 1}, {53, 1}};

int rewardAt(std::span<const Milestone> milestones, int wins)
{
    // Only the exact count pays, so a reward is not repeated on later wins: 5 daily wins bring 30
    // experience, 6 bring 0.
    const auto reached = std::ranges::find(milestones, wins, &Milestone::wins);
    return reached == milestones.end() ? 0 : reached->reward;
}

struct ModeReward {
    int challenge, drawOne, drawThree, unknownPattern;
};
constexpr ModeReward kWinExperience{50, 40, 50, 0};
constexpr ModeReward kWinCoins{100, 80, 120, 80};
constexpr ModeReward kLevelCoins{15, 0, 10, 0};

int rewardFor(const GameData& deal, const ModeReward& reward)
{
    // Tested first, so a challenge is paid as one whatever its card pattern.
    if (deal.getIsChallenge())
        return reward.challenge;
    if (deal.getCardType() == kCardPatternDrawThree)
        return reward.drawThree;
    return deal.getCardType() == kCardPatternDrawOne ? reward.drawOne : reward.unknownPattern;
}

/// Thousandths of all players who take longer than this: a logistic curve.
int slowerPerMille(int seconds)
{
    // At 400 seconds the exponent is 0 and growth is 1, which gives about 415. At 40 seconds the
    // result is about 990, where the draw for the fastest times begins.
    const float growth = std::pow(2.72f, static_cast<float>(400 - seconds) * 0.0075f);
    return static_cast<int>(1000 * (0.4565f * growth / (1.1f + 0.415f * (growth - 1))));
}

}  // namespace

void GameUser::addGoldCoinsNum(int coins)
{
    goldCoinsNum_ = countPlus(goldCoinsNum_, coins);
    userDataChanged_ = true;
}

void GameUser::setGoldChangeNum(int coins)
{
    goldChangeNum_ = coins;
    userDataChanged_ = true;
}

void GameUser::addGolChangeNum(int coins)
{
    setGoldChangeNum(countPlus(goldChangeNum_, coins));
}

void GameUser::addMagicChangeNum(int wands)
{
    magicChangeNum_ = saturatingSum(magicChangeNum_, wands);
}

void GameUser::addShowNewMagicStickNum(int count)
{
    showNewMagicStickNum_ = countPlus(showNewMagicStickNum_, count);
}

// The map keeps ownership, and an id it lacks gives null.
PropData* GameUser::getPropWithID(PropID id) const
{
    const auto found = propDic_.find(id);
    return found == propDic_.end() ? nullptr : found->second.get();
}

int GameUser::getPropNumber(PropID id) const
{
    const PropData* prop = getPropWithID(id);
    return prop ? prop->getPropNumber() : 0;
}

// A prop the player lacks is not created, so the result is then 0. Otherwise it is the number held
// after the change, which may differ from the sum asked for.
int GameUser::addPropNumber(PropID id, int count)
{
    if (PropData* prop = getPropWithID(id))
        prop->addPropNumber(count);
    userDataChanged_ = true;
    return getPropNumber(id);
}

int GameUser::setPropNumber(PropID id, int count)
{
    if (PropData* prop = getPropWithID(id))
        prop->setPopNumber(count);
    userDataChanged_ = true;
    return getPropNumber(id);
}

ShopConfig GameUser::getShopConfig(ShopConfigType type)
{
    // A type outside the packs gets an empty config instead of reading past the table.
    return type >= kShopConfigVideo && type <= kShopConfigPack10 ? kWandPacks[type - kShopConfigVideo] : ShopConfig{};
}

void GameUser::addUserLevel(int levels)
{
    // The sum saturates before the cap is applied, so a huge addition cannot wrap round to a
    // negative level.
    userLevels_ = std::min(saturatingSum(userLevels_, levels), kLargestCount);
}

void GameUser::setUserExperience(int experience)
{
    userExp_ = std::max(0, experience);
}

void GameUser::addUserExperience(int experience)
{
    userExp_ = countPlus(userExp_, experience);
}

// The pieces meet at their borders: level 30 needs 1280 and level 31 needs 1325, level 60 needs
// 2630 and level 61 needs 2700. Beyond level 100 the need stays at 5500.
int GameUser::getNextUserLevelExperienceNum() const
{
    const int level = getUserLevel();
    // With nothing needed, checkIsUserLevelUp lifts a level below 1 without any cost.
    if (level < 1)
        return 0;
    if (level == 1)
        return 80;
    if (level <= 30)
        return 120 + 40 * (level - 1);
    if (level <= 60)
        return 1280 + 45 * (level - 30);
    return level <= kTopLevel ? 2630 + 70 * (level - 60) : 5500;
}

// Rises one level per call, so a large gain takes repeated calls until false. Level 1 with 300
// experience pays 80, then 160, and stops at level 3 with 60 left, short of 200.
bool GameUser::checkIsUserLevelUp()
{
    // Read before the level rises, because the price belongs to the level being left.
    const int needed = getNextUserLevelExperienceNum();
    // A level that can rise no further keeps the experience that would have paid for the next.
    if (getUserExperience() < needed || getUserLevel() >= kLargestCount)
        return false;
    addUserLevel(1);
    addUserExperience(-needed);
    userDataChanged_ = true;
    return true;
}

int GameUser::getGoldOfLevels() const
{
    return kCoinsPerLevel * std::clamp(getUserLevel(), 0, kTopLevel);
}

int GameUser::getTitleIdOfUserLevel(int level)
{
    // Counts the first levels not above the given one: level 12 has reached 1, 3, 5 and 10, so its
    // title is 4. Levels below 1 also get title 1.
    const auto titlesReached = std::ranges::upper_bound(kFirstLevelOfTitle, level) - kFirstLevelOfTitle.begin();
    return std::max(1, static_cast<int>(titlesReached));
}

std::string GameUser::getLvTitleOfLv(int level)
{
    return format("Title_%d", getTitleIdOfUserLevel(level));
}

int GameUser::getLevelOfTitleId(int title)
{
    return title >= 1 && title <= std::ssize(kFirstLevelOfTitle) ? kFirstLevelOfTitle[title - 1] : 0;
}

// A draw-three win in 45 seconds and 75 moves gives 40 + 40 + 50 = 130.
int GameUser::getGameSuccessBonusExpNum()
{
    return getGoldBonusForTime(false) + getGoldBonusForMove(false) + rewardFor(*getGameData(), kWinExperience);
}

int GameUser::getGoldBonusForTime(bool small)
{
    return bonusFor(kTimeBonuses, getGameData()->getPlayTime(), small);
}

int GameUser::getGoldBonusForMove(bool small)
{
    return bonusFor(kMoveBonuses, getGameData()->getMoves(), small);
}

// The argument has no effect on the result.
int GameUser::getGoldBonusForPattern(bool)
{
    return rewardFor(*getGameData(), kWinCoins);
}

int GameUser::getGoldBonusForLevel()
{
    const auto luck = [] {
        return QVRandomHelper::randomIntBetween(0, 100) < 40 ? QVRandomHelper::randomIntBetween(21, 31)
                                                             : QVRandomHelper::randomIntBetween(10, 21);
    };
    const GameData& deal = *getGameData();
    const int base = getPlayNum() == 1 ? 30 : luck();
    // The score adds 1 per full hundred, up to 20: 1550 points add 15, and from 2000 on it is 20.
    return base + std::min(deal.getScore() / 100, 20) + rewardFor(deal, kLevelCoins);
}

int GameUser::getDailyWinActionExpNum() const
{
    return rewardAt(kDailyExperience, winNumOfDay_);
}

int GameUser::getGoldBonusForWinNum(bool on) const
{
    return on ? rewardAt(kDailyCoins, winNumOfDay_) : 0;
}

int GameUser::getMagicBonusForWinNum() const
{
    return rewardAt(kDailyWands, winNumOfDay_);
}

float GameUser::getBeatPlauers(int seconds)
{
    constexpr int kFastest = 40, kSlowest = 420, kStep = 10;
    // Whole steps of ten seconds: 127 becomes 120, and the draw lies between the curve's values at
    // 130 and 120. The curve falls with time, so the later step supplies the lower bound.
    const int step = std::min(seconds, kSlowest) / kStep * kStep;
    const int perMille = seconds <= kFastest
                             ? QVRandomHelper::randomIntBetween(990, 999)
                             : QVRandomHelper::randomIntBetween(slowerPerMille(step + kStep), slowerPerMille(step));
    // Thousandths become a percentage with one decimal, so 955 gives 95.5.
    return static_cast<float>(perMille) / 10;
}
