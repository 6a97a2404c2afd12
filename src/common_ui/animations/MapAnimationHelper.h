#pragma once

#include "common_ui/animations/AnimationCatalogue.h"
#include "profile/features/FishData.h"

/// The skeletons of the aquariums, the logo and the merge game. The first fourteen equal their `FishID`.
enum MapAnimationType : int {
    kMapAnimationNone,
    kMapAnimationFish1,
    kMapAnimationFish2,
    kMapAnimationFish3,
    kMapAnimationFish4,
    kMapAnimationFish5,
    kMapAnimationFish6,
    kMapAnimationLionFish,
    kMapAnimationRainbowWrasse,
    kMapAnimationBettaSplendens,
    kMapAnimationPearlGourami,
    kMapAnimationAfricanButterfly,
    kMapAnimationSaddleButterfly,
    kMapAnimationBlackKitty,
    kMapAnimationFarmersFish,
    kMapAnimationTouchBubble,
    kMapAnimationFishMap1,
    kMapAnimationUnderseaWorld,
    kMapAnimationFarm,
    kMapAnimationGamesLogo,
    kMapAnimationHomePlayLight,
    kMapAnimationMiniGameFlower,
    kMapAnimationClock,
    kMapAnimationMergeLight,
    kMapAnimationMergeSelected,
    kMapAnimationMergeBubble,
    kMapAnimationMergeItemFly,
    kMapAnimationMergeLand,
    kMapAnimationBonusLight,
    kMapAnimationMergeTop,
    kMapAnimationRateUs,
};

class MapAnimationData : public AnimationData<MapAnimationData, MapAnimationType> {
public:
    /// Without an extension; empty for a number that has no skeleton.
    static std::string getAnimationFileName(MapAnimationType type);
    static MapAnimationType getAnimationTypeForFishType(FishID fish);
    static MapAnimationType getAnimationTypeForAquariumID(FishbowlID aquarium);
};

class MapAnimationHelper : public AnimationCatalogue<MapAnimationHelper, MapAnimationData> {
public:
    /// Only the bubble, made at every touch of a fish, stays loaded.
    static bool checkFishIsAutoRel(MapAnimationType type) { return type != kMapAnimationTouchBubble; }

    // Nothing is worth loading ahead.
    void loadSpineAnimationInfoForLevel() {}
    void prestrainSpineAnimationFileInfo() {}
};
