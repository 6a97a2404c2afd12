/*
 * Stacks the background picture, its looping animation and its fish in one window-sized node, with
 * picture and animation both placed from the bottom middle.
 */
#include "themes/preview/BackgroundPreview.h"

#include "common_ui/Effects.h"
#include "common_ui/GameBgFitSprite.h"

namespace {

constexpr float kRippleRadius = 12;

}  // namespace

bool BackgroundPreview::init(int background)
{
    setContentSize(windowSize());
    const Point foot = windowSize().at(kAnchorBottom);
    picture_ = addChildAt(GameBgFitSprite::create(background), foot);
    picture_->setAnchorPoint(kAnchorBottom);
    aquarium_ = addChildAt(
        loopingEffect(MapAnimationData::getAnimationTypeForAquariumID(static_cast<FishbowlID>(background))), foot);
    shoal_.showAllFishSprite(background);
    return true;
}

void BackgroundPreview::ripple(Point world, float depth)
{
    // The touch arrives in window coordinates, while the picture takes points in its own space.
    picture_->doTouch(picture_->convertToNodeSpace(world), depth, kRippleRadius);
}

void BackgroundPreview::removeAquarium()
{
    shoal_.hiddenFishSprite();
    removeAndClear(aquarium_);
}
