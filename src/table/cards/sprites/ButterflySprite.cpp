/*
 * Two card faces flap about their inner edges in endless actions that run on the wings themselves,
 * the right wing starting 0.05 seconds late.
 */
#include "table/cards/sprites/ButterflySprite.h"

#include "common_ui/CardFace.h"
#include "model/GameConfig.h"

namespace {

constexpr float kFlapAngle = 70;
constexpr float kFlapSeconds = 0.1f;
constexpr float kRightWingLag = 0.05f;

Action* flapping(float angle)
{
    // One flap takes 0.2 seconds: from 0 to 70 degrees and back by -70. It ends at the angle where
    // it began, so it repeats without a jump.
    return repeatForever(sequence(orbit(kFlapSeconds, 0, angle), orbit(kFlapSeconds, angle, -angle)));
}

}  // namespace

bool ButterflySprite::init(const CardData* left, const CardData* right)
{
    if (!left || !right)
        return false;
    const GameConfig* config = GameConfig::sharedGameConfig();
    const Size card = config->getCardSize();
    setAnchorPoint(kAnchorCenter);
    setContentSize({card.width + config->getCardOffsetX(), card.height});

    // The anchor on the inner edge is the hinge: the outer edge swings while this one stays put.
    leftWing_ = addChildAt(CardFace::create(*left), {card.width, card.height / 2});
    leftWing_->setAnchorPoint(kAnchorRight);
    rightWing_ = addChildAt(CardFace::create(*right), {config->getCardOffsetX(), card.height / 2});
    rightWing_->setAnchorPoint(kAnchorLeft);
    return true;
}

void ButterflySprite::startFlyAction()
{
    leftWing_->runAction(flapping(-kFlapAngle));
    runAfter(kRightWingLag, [this] { startRightFlyAction(); });
}

void ButterflySprite::startRightFlyAction()
{
    rightWing_->runAction(flapping(kFlapAngle));
}

void ButterflySprite::stopFlyAction()
{
    stopAllActions();
    leftWing_->stopAllActions();
    rightWing_->stopAllActions();
}
