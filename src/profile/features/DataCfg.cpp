/*
 * Answers lookups into fixed tables: theme prices, the order of backgrounds on the themes screen,
 * aquarium fish, event theme sets and pass levels. An id is a position in its table or an offset
 * from a first id, so reordering entries changes what existing ids mean. The lookups check their
 * argument before indexing and answer an unknown one with a fallback value instead of failing.
 */
#include "profile/features/DataCfg.h"

#include <array>
#include <span>

namespace {

// clang-format off
constexpr std::array<int, kThemesBgCount> kBgPrices = {
       0,    0,    0,    0, 1000,    0, 1200,    0, 1200,    0,
    1000,    0, 1500,    0, 1200,    0, 1000,    0, 1000,    0,
    1200, 1200, 1800, 1800,    0,    0,    0,    0,    0,    0,
    1800, 1800, 1800, 3000, 3000, 3000, 3000, 3000, 3000, 3000,
    3000, 3000, 3000,
};
// Faces 8 to 17 are the event themes, and their price of 3000 is what keeps them out of the lucky
// offers in ThemesData.
constexpr std::array<int, kThemesCardFaceCount> kCardFacePrices = {
       0,    0, 1500, 1200, 1200,    0, 1500, 1500, 3000, 3000,
    3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000,
};
constexpr std::array<int, kThemesCardBackCount> kCardBackPrices = {
       0,    0,    0,    0,  800, 1200, 1500, 1500, 1500, 1500,
    1200, 1000,    0,    0,    0,    0, 1000,    0, 1200,    0,
    1200, 1200, 1200, 1500, 1500, 1500, 1800, 1800, 1800, 1800,
    1800, 1800, 1800, 1800, 1800, 1800,
};
// clang-format on
constexpr std::array<int, kThemesBgEffectCount> kBgEffectPrices = {0, 1000, 1200, 1200, 0, 0, 1500, 1200, 1200};
constexpr std::array<int, kThemesClickEffectCount> kClickEffectPrices = {0, 0, 1000, 1200, 1200, 1500, 1500};

// Position 3 shows background 29, for example. The 36 entries hold each id from 0 to 35 once, and
// later positions stand for themselves. A doubled id here would list one background twice and hide
// another.
constexpr std::array kBgOrder = {0,  28, 24, 29, 30, 22, 23, 25, 26, 27, 17, 1,  2,  3,  5,  11, 13, 15,
                                 19, 7,  9,  4,  10, 16, 18, 21, 6,  8,  14, 20, 12, 31, 32, 33, 34, 35};

constexpr int kFirstAnimatedBg = 22;
constexpr std::array kBgAnimations = {kGameAnimationBgMonster, kGameAnimationBgCity, kGameAnimationBgForest};

/// Plain backgrounds are drawn small and shown enlarged; aquariums come at full size.
constexpr float kPlainBgScale = 1.6f;

constexpr int kFishSlots = 7;
// The rows follow the aquarium ids 28, 29 and 30, because getFishId finds a row by subtraction.
// The first aquarium has six fish and leaves its seventh slot empty.
constexpr int kFishOfBowls[][kFishSlots] = {
    {1, 2, 3, 4, 5, 6, kFishNone},
    {7, 8, 9, 10, 11, 12, 13},
    {7, 8, 9, 10, 11, 12, 14},
};

constexpr DailyMissionActivityCfg kFirstEventThemes = {.cardFace = 8, .cardBack = 26, .background = 33};

// clang-format off
constexpr std::array<RedudavuvPassCfg, kPassTopLevel> kPassLevels = {{
    // level, keys, video gold and wands, free gold and wands
    { 1,  2,  20, 0,  10, 0},
    { 2,  4,  25, 0,  15, 0},
    { 3,  6,  30, 0,  20, 0},
    { 4,  8,  35, 0,  25, 0},
    { 5, 10,  40, 0,  30, 0},
    { 6, 12,  40, 1,   0, 1},
    { 7, 14,  45, 0,  30, 0},
    { 8, 16,  50, 0,  35, 0},
    { 9, 18,  55, 0,  40, 0},
    {10, 20,  60, 0,  45, 0},
    {11, 22,  65, 0,  50, 0},
    {12, 24,  65, 1,   0, 1},
    {13, 26,  70, 0,  50, 0},
    {14, 28,  75, 0,  55, 0},
    {15, 30,  80, 0,  60, 0},
    {16, 32,  85, 0,  65, 0},
    {17, 34,  85, 0,  70, 0},
    {18, 36,  90, 1,   0, 1},
    {19, 38,  95, 0,  70, 0},
    {20, 40, 100, 0,  75, 0},
    {21, 44, 105, 0,  80, 0},
    {22, 48, 110, 0,  85, 0},
    {23, 52, 115, 0,  90, 0},
    {24, 56, 115, 1,   0, 1},
    {25, 60, 120, 0,  90, 0},
    {26, 64, 125, 0,  95, 0},
    {27, 68, 130, 0, 100, 0},
    {28, 72, 135, 0, 105, 0},
    {29, 76, 140, 0, 110, 0},
    {30, 80, 145, 0, 115, 0},
    {31, 84, 160, 1,   0, 0},
}};
// clang-format on

ThemesCfg lookUp(std::span<const int> prices, int index)
{
    return index >= 0 && index < std::ssize(prices) ? ThemesCfg{index, prices[index]} : ThemesCfg{};
}

}  // namespace

ThemesCfg DataCfg::getThemesBgCfg(int index)
{
    // The table gives background 29 the price 0 as well, so this exception only takes away its id.
    return index == kFishbowlOcean ? ThemesCfg{} : lookUp(kBgPrices, index);
}

ThemesCfg DataCfg::getThemesCardFaceCfg(int index)
{
    return lookUp(kCardFacePrices, index);
}

ThemesCfg DataCfg::getThemesCardBackCfg(int index)
{
    return lookUp(kCardBackPrices, index);
}

ThemesCfg DataCfg::getThemesBgEffCfg(int index)
{
    return lookUp(kBgEffectPrices, index);
}

ThemesCfg DataCfg::getThemesClickCardEffCfg(int index)
{
    return lookUp(kClickEffectPrices, index);
}

int DataCfg::getIndexOfShowBgId(int position)
{
    return position >= 0 && position < std::ssize(kBgOrder) ? kBgOrder[position] : position;
}

GameAnimationType DataCfg::getGameBgAnimationType(int bg)
{
    // Backgrounds 22, 23 and 24 are animated; 25 gives the offset 3, which is past the table.
    const bool isAnimated = bg >= kFirstAnimatedBg && bg - kFirstAnimatedBg < std::ssize(kBgAnimations);
    return isAnimated ? kBgAnimations[bg - kFirstAnimatedBg] : kGameAnimationNone;
}

bool DataCfg::isFishBg(int bg)
{
    return bg == kFishbowlFishMap || isHaveMapAnimation(bg);
}

bool DataCfg::isHaveMapAnimation(int bg)
{
    return bg == kFishbowlOcean || bg == kFishbowlDeepOcean;
}

float DataCfg::getBgScale(int bg)
{
    return isFishBg(bg) ? 1.0f : kPlainBgScale;
}

bool DataCfg::isOceanFish(FishID fish)
{
    return fish >= kFishFirstOfOcean && fish <= kFishLast;
}

FishID DataCfg::getFishId(int bg, int slot)
{
    // This must come before the subtraction below, since background 27 would give row -1.
    // Background 30 with slot 7 reads row 2, column 6, which is fish 14.
    if (!isFishBg(bg) || slot < 1 || slot > kFishSlots)
        return kFishNone;
    return static_cast<FishID>(kFishOfBowls[bg - kFishbowlFishMap][slot - 1]);
}

DailyMissionActivityCfg DataCfg::getDailyMissionActiviyCfg(DailyMissionType type)
{
    if (type < kDailyMissionFatherDay || type > kDailyMissionMotherDay)
        return {};
    // Events take consecutive ids in the order of DailyMissionType: an offset of 2 gives face 10,
    // back 28 and background 35.
    const int offset = type - kDailyMissionFatherDay;
    return {kFirstEventThemes.cardFace + offset, kFirstEventThemes.cardBack + offset,
            kFirstEventThemes.background + offset};
}

RedudavuvPassCfg DataCfg::getRedudavuvPassCfg(int level)
{
    // Level 6 reads entry 5: 12 keys, then 40 gold and a wand on the video track and a lone wand
    // on the free one. Levels 0 and 32 give -1 in every field, which a caller must not count as
    // keys or gold.
    return level >= 1 && level <= kPassTopLevel ? kPassLevels[level - 1] : RedudavuvPassCfg{};
}
