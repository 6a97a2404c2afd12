/*
 * Releases an aquarium's fish into the water node and keeps every slot filled. The delayed
 * releases are actions of the water node under one shared tag, while a fish in the water is found
 * by the tag of its slot. When a path ends, its fish makes way for a new one with the same data.
 * Call `hiddenFishSprite` before showing another background, or slots are filled twice.
 */
#include "common_ui/fish/FishShoal.h"

#include "profile/features/DataCfg.h"
#include "toolkit/widgets/effects/QVSpeed.h"

namespace {

constexpr int kSlotCount = 30;
constexpr int kReleaseActionTag = 1000;
constexpr int kFarZOrder = 1;
constexpr int kNearZOrder = 3;

/// 1001 to 1030. Beside the fish the play scene's root holds only its result dialog, tagged 1000; its own 1000 and
/// 2000 tag actions, which never meet a child's tag.
constexpr int tagOf(FishRankIndex slot)
{
    return 1000 + slot;
}

}  // namespace

void FishShoal::showAllFishSprite(int background, float interval)
{
    for (FishRankIndex slot = 1; slot <= kSlotCount; ++slot) {
        const FishID species = DataCfg::getFishId(background, slot);
        if (species <= kFishNone)
            continue;
        const RefPtr<FishData> data = FishData::create(species);
        data->setFishbowlID(static_cast<FishbowlID>(background));
        data->setFishRankIndex(slot);
        // The delay counts slots, not fish, so an empty slot leaves a gap: at an interval of 0.5,
        // slots 1 and 4 appear at 0 and 1.5 seconds.
        water_->runAfter(
            interval * (slot - 1), [this, data] { createNewFishSpriteForData(data); }, kReleaseActionTag);
    }
}

// The slot and species come from the data and stay the same from one crossing to the next, while
// layer, size and route are drawn anew for each sprite.
void FishShoal::createNewFishSpriteForData(FishData* data)
{
    FishSprite* fish = FishSprite::create(data);
    water_->addChild(fish, fish->getIsFarFish() ? kFarZOrder : kNearZOrder, tagOf(data->getFishRankIndex()));
    fish->setFishTouchEnable(true);
    const auto respawn = [this, fish] {
        fish->removeFromParent();
        createNewFishSpriteForData(fish->getFishData());
    };
    // `FishSprite::answerTouch` looks for a `QVSpeed` under this tag to speed up the path, so both
    // the wrapper and the tag are needed.
    fish->runAction(QVSpeed::create(sequence(fish->getFishBezierTo(), call(respawn)), 1), FishSprite::kPathTag);
}

void FishShoal::hiddenFishSprite()
{
    // Pending releases are stopped first, otherwise fish would still appear after the water was
    // emptied.
    water_->stopActionsByTag(kReleaseActionTag);
    for (FishSprite* fish : getFish())
        fish->removeFromParent();
}

void FishShoal::removeFishSpriteOfIndex(FishRankIndex slot)
{
    water_->removeChildByTag(tagOf(slot));
}

// Returns a list of its own, so a caller can remove fish from the water while walking through it.
RefVector<FishSprite> FishShoal::getFish() const
{
    RefVector<FishSprite> shoal;
    for (FishRankIndex slot = 1; slot <= kSlotCount; ++slot) {
        if (FishSprite* fish = water_->getChildByTag<FishSprite>(tagOf(slot)))
            shoal.push_back(fish);
    }
    return shoal;
}
