/*
 * Gives the height that the banner takes up, and glides nodes to a new height.
 */
#include "table/cards/bar/Banner.h"

#include "platform/QVAdController.h"

namespace {

constexpr float kGapAboveBanner = 4;
constexpr int kShiftTag = 500;

}  // namespace

float bannerOffset()
{
    return QVAdController::isDisplayingBannerAd() ? QVAdController::getBannerAdHeight() + kGapAboveBanner : 0;
}

void shiftForBanner(Node* node, float y)
{
    if (!node)
        return;
    // The move below is relative to the current height, so an unfinished glide has to stop before
    // the distance is measured.
    node->stopActionsByTag(kShiftTag);
    node->runAction(moveBy(kBannerShiftSeconds, {0, y - node->getPositionY()}), kShiftTag);
}
