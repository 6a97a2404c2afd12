/*
 * Registers three scenes that compare aquariums, each with its background, its own looping effect
 * and its fish in two staggered columns. lineUp only captures the aquarium id and returns the
 * scene body, so the nodes are built when a scene runs.
 */
#include "common_ui/Effects.h"
#include "common_ui/GameBgFitSprite.h"
#include "gallery/Gallery.h"
#include "profile/features/DataCfg.h"

namespace {

/// An aquarium with its fish in rows, to compare them.
auto lineUp(FishbowlID aquarium)
{
    return [aquarium](Driver& driver) {
        Node* felt = driver.showStage();
        const Size size = felt->getContentSize();
        felt->addChildAt(GameBgFitSprite::create(aquarium), size.at(kAnchorBottom))->setAnchorPoint(kAnchorBottom);
        felt->addChildAt(loopingEffect(MapAnimationData::getAnimationTypeForAquariumID(aquarium)),
                         size.at(kAnchorBottom));
        // The fish numbers passed to DataCfg start at 1 while slot starts at 0. The first id that
        // converts to false ends the row.
        for (int slot = 0; const FishID fish = DataCfg::getFishId(aquarium, slot + 1); ++slot) {
            // Even slots stand at 0.28 of the width and odd ones at 0.72, each 0.085 lower than
            // the last: slot 3 lands at (0.72, 0.645).
            felt->addChildAt(loopingEffect(MapAnimationData::getAnimationTypeForFishType(fish), "idle", 1.4f),
                             size.at({0.28f + 0.44f * (slot % 2), 0.9f - 0.085f * slot}));
        }
    };
}

const gallery::Scenes kScenes("aquarium", {
                                              {"reef", lineUp(kFishbowlFishMap)},
                                              {"ruins", lineUp(kFishbowlOcean)},
                                              {"farm", lineUp(kFishbowlDeepOcean)},
                                          });

}  // namespace
