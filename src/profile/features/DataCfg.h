#pragma once

#include "model/GameAnimationType.h"
#include "profile/features/FishData.h"
#include "profile/features/daily/DailyMissionType.h"
#include "toolkit/core/QVCoding.h"

constexpr int kThemesBgCount = 43;
constexpr int kThemesCardFaceCount = 18;
constexpr int kThemesCardBackCount = 36;
constexpr int kThemesBgEffectCount = 9;
constexpr int kThemesClickEffectCount = 7;
/// The id of "none" among the background and click effects.
constexpr int kThemesNoEffect = -1;

constexpr int kPassTopLevel = 31;

/// A theme item and its price in gold; 0 means it is not sold. The defaults are the answer outside a table.
struct ThemesCfg {
    int index = -1;
    int price = 0;
};

/// The theme set of a mission event.
struct DailyMissionActivityCfg {
    int cardFace = -1;
    int cardBack = -1;
    int background = -1;
};

/// A level of the pass: the keys that lead up to it from the level below, and what its two tracks pay.
struct RedudavuvPassCfg {
    int level = -1;
    int keysNeeded = -1;
    int videoGold = -1;
    int videoWands = -1;
    int freeGold = -1;
    int freeWands = -1;
};

/// The compiled-in tables of the features. It has no state, and is archived as an empty object.
class DataCfg : public QVCoding {
public:
    static DataCfg* create() { return make<DataCfg>(); }

    /// Background 29 is listed with the id -1.
    static ThemesCfg getThemesBgCfg(int index);
    static ThemesCfg getThemesCardFaceCfg(int index);
    static ThemesCfg getThemesCardBackCfg(int index);
    static ThemesCfg getThemesBgEffCfg(int index);
    static ThemesCfg getThemesClickCardEffCfg(int index);
    /// The background that the themes screen lists at a position.
    static int getIndexOfShowBgId(int position);

    /// The animation that belongs to a background, or none.
    static GameAnimationType getGameBgAnimationType(int bg);
    static bool isFishBg(int bg);
    static bool isHaveMapAnimation(int bg);
    /// The scale at which a background's picture is drawn.
    static float getBgScale(int bg);

    static bool isOceanFish(FishID fish);
    /// The species that swims in a slot (from 1) of an aquarium, or none.
    static FishID getFishId(int bg, int slot);

    static DailyMissionActivityCfg getDailyMissionActiviyCfg(DailyMissionType type);
    static RedudavuvPassCfg getRedudavuvPassCfg(int level);
};
