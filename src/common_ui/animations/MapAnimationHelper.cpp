/*
 * Maps the skeletons of the aquariums, the logo and the merge game to their files, and turns fish
 * and aquarium ids into skeleton numbers. A caller with an id first converts it here, then gives
 * the number to `MapAnimationHelper`, which comes back to `getAnimationFileName` when it has to
 * read the files. Both conversions are arithmetic on enum values, so they depend on the order in
 * which `MapAnimationType` is declared.
 */
#include "common_ui/animations/MapAnimationHelper.h"

namespace {

constexpr AnimationFile kFiles[] = {
    {kMapAnimationFish1, "MapEffect/Fish/Fish1/Fish1"},
    {kMapAnimationFish2, "MapEffect/Fish/Fish2/Fish2"},
    {kMapAnimationFish3, "MapEffect/Fish/Fish3/Fish3"},
    {kMapAnimationFish4, "MapEffect/Fish/Fish4/Fish4"},
    {kMapAnimationFish5, "MapEffect/Fish/Fish5/Fish5"},
    {kMapAnimationFish6, "MapEffect/Fish/Fish6/Fish6"},
    {kMapAnimationLionFish, "MapEffect/Fish/LionFish/LionFish"},
    {kMapAnimationRainbowWrasse, "MapEffect/Fish/RainbowWrasse/RainbowWrasse"},
    {kMapAnimationBettaSplendens, "MapEffect/Fish/BettaSplendens/BettaSplendens"},
    {kMapAnimationPearlGourami, "MapEffect/Fish/PearlGourami/PearlGourami"},
    {kMapAnimationAfricanButterfly, "MapEffect/Fish/AfricanButterfly/AfricanButterfly"},
    {kMapAnimationSaddleButterfly, "MapEffect/Fish/SaddleButterfly/SaddleButterfly"},
    {kMapAnimationBlackKitty, "MapEffect/Fish/RF_BlackKitty/RF_BlackKitty"},
    {kMapAnimationFarmersFish, "MapEffect/Fish/RF_FarmersFish/RF_FarmersFish"},
    {kMapAnimationTouchBubble, "MapEffect/TouchBubble/TouchBubble"},
    {kMapAnimationFishMap1, "MapEffect/FishMap1/FishMap1"},
    {kMapAnimationUnderseaWorld, "MapEffect/UnderseaWorld/UnderseaWorld"},
    {kMapAnimationFarm, "MapEffect/Farm/Farm"},
    {kMapAnimationGamesLogo, "GameEffect/GamesLogo/GamesLogo"},
    {kMapAnimationHomePlayLight, "MapEffect/HomePlayLight/HomePlayLight"},
    {kMapAnimationMiniGameFlower, "MergeEffect/MiniGameFlower/MiniGameFlower"},
    {kMapAnimationClock, "MergeEffect/Clock/Clock"},
    {kMapAnimationMergeLight, "MergeEffect/merge_light/merge_light"},
    {kMapAnimationMergeSelected, "MergeEffect/merge_selected/merge_selected"},
    {kMapAnimationMergeBubble, "MergeEffect/mergeBubble/mergeBubble"},
    {kMapAnimationMergeItemFly, "MergeEffect/merge_itemfly/merge_itemfly"},
    {kMapAnimationMergeLand, "MergeEffect/MergeLand/MergeLand"},
    {kMapAnimationBonusLight, "MergeEffect/BonusLight/BonusLight"},
    {kMapAnimationMergeTop, "MergeEffect/MergeTop/MergeTop"},
    {kMapAnimationRateUs, "MapEffect/rateus/rateus"},
};

}  // namespace

std::string MapAnimationData::getAnimationFileName(MapAnimationType type)
{
    return findFileBase(kFiles, type);
}

// The cast works because the fish skeletons are numbered like the fish: `FishID` 8 becomes
// `kMapAnimationRainbowWrasse`, which is also 8. An id outside the known fish gives none, as its
// number could belong to another skeleton, such as 15, the touch bubble.
MapAnimationType MapAnimationData::getAnimationTypeForFishType(FishID fish)
{
    return fish >= kFishFirst && fish <= kFishLast ? MapAnimationType(fish) : kMapAnimationNone;
}

MapAnimationType MapAnimationData::getAnimationTypeForAquariumID(FishbowlID aquarium)
{
    if (aquarium < kFishbowlFishMap || aquarium > kFishbowlDeepOcean)
        return kMapAnimationNone;
    // The aquariums keep their distance from the first one: `kFishbowlFishMap` gives 16,
    // `kMapAnimationFishMap1`, and the id after it 17, `kMapAnimationUnderseaWorld`. A distance of
    // 3 would already reach the logo at 19.
    return MapAnimationType(kMapAnimationFishMap1 + (aquarium - kFishbowlFishMap));
}
