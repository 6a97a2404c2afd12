/*
 * Registers one scene that gathers the shared reward widgets on a single stage: corner counters,
 * award items, looping finger and clock effects, and a hint. The coin counter also runs its claim
 * action for 80 from a point high on the stage, so the picture depends on the moment it is seen.
 */
#include "common_ui/AwardItem.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/HintSprite.h"
#include "gallery/Gallery.h"

namespace {

void showRewards(Driver& driver)
{
    Node* felt = driver.showStage();
    const Size size = felt->getContentSize();
    felt->addChild(GoldSprite::createInCorner(kGoldMagic));
    felt->addChild(GoldSprite::createInCorner(kGoldCoinsPlusHome))->showClaimGoldAction(80, size.at({0.5f, 0.8f}));
    felt->addChildAt(AwardItem::create(kAwardItemMagic, 1), size.at({0.3f, 0.5f}));
    felt->addChildAt(AwardItem::create(kAwardItemGold, 150), size.at({0.7f, 0.5f}));
    felt->addChildAt(loopingEffect(kGameAnimationFinger), size.at({0.2f, 0.15f}));
    felt->addChildAt(loopingEffect(kGameAnimationFinger1), size.at({0.5f, 0.15f}));
    felt->addChildAt(loopingEffect(kGameAnimationClockYellow), size.at({0.8f, 0.15f}));
    HintSprite::showHintSprite("WatchVideoLayer_Title", 0.1f, felt, 500, 100, 0.25f);
}

const gallery::Scenes kScenes("common", {{"rewards", showRewards, 0.5f}});

}  // namespace
