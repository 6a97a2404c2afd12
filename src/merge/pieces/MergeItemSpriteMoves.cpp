/*
 * Animates the piece by running actions on two nodes: travel on the piece, bounces and hints on
 * the icon, so the two can overlap without disturbing each other. Tags let a later call find and
 * stop one kind of action and leave the others running. Some moves raise the piece above the rest,
 * and settle, put after the travel in the same sequence, lowers it again.
 */
#include "merge/pieces/MergeItemSprite.h"

#include "common_ui/Effects.h"
#include "toolkit/widgets/effects/QVParticleMeteor.h"

namespace {

// The icon's actions.
constexpr int kBounceTag = 10;
constexpr int kHintTag = 14;
// The piece's own. It travels one way at a time, since moves that run together would add up.
constexpr int kTravelTag = 11;
constexpr int kGrowTag = 13;

constexpr float kJumpSeconds = 0.4f;
constexpr float kHintReach = 7;

}  // namespace

Action* MergeItemSprite::settle()
{
    return call([this] { setZOrder(kRestingZOrder); });
}

float MergeItemSprite::newItemAction(Point place)
{
    runAction(sequence(sineOut(jumpTo(kJumpSeconds, place, 200)), settle()), kTravelTag);

    Node* trail = QVParticleMeteor::create(kJumpSeconds, kQVParticleMeteorLastingBlue);
    addChildAt(trail, getContentCenter(), -1)->runAction(sequence(delay(2 * kJumpSeconds), removeSelf()));

    const float rest = restingIconScale();
    const auto glitter = [this] { addChildAt(passingEffect(kMapAnimationMergeItemFly, "play"), getContentCenter()); };
    icon_->setScale(0.3f * iconScale_);
    // 0.15, 0.05 and 0.2 s add up to kJumpSeconds, so the icon reaches its resting size as the
    // jump lands.
    icon_->runAction(sequence(scaleTo(0.15f, 1.3f * rest), delay(0.05f), call(glitter), scaleTo(0.2f, rest)));
    return kJumpSeconds;
}

void MergeItemSprite::mergeAppearAction(float wait, std::function<void()> done)
{
    // Out of sight during the wait; done is called 0.3 s after it, and is dropped if the action is
    // stopped earlier.
    setScale(0);
    runAction(sequence(delay(wait), call([this] { setScale(0.3f); }), scaleTo(0.15f, 1.3f), delay(0.05f),
                       scaleTo(0.1f, 1), call(std::move(done))));
}

float MergeItemSprite::mergeDismissAction(Point place)
{
    constexpr float kSeconds = 0.1f;
    stopAllActions();
    runAction(sequence(spawn(sineOut(scaleTo(kSeconds, 0.1f)), sineOut(moveTo(kSeconds, place))), removeSelf()));
    return kSeconds;
}

void MergeItemSprite::forceClaimDismissAction()
{
    stopAllActions();
    runAction(sequence(backIn(scaleTo(0.15f, 0)), removeSelf()));
}

void MergeItemSprite::moveToOthersNullTiles(Point place, float seconds)
{
    stopActionsByTag(kTravelTag);
    setZOrder(kFlyingZOrder);
    runAction(sequence(sineOut(moveTo(seconds, place)), settle()), kTravelTag);
}

void MergeItemSprite::moveToOthersTilesForSpecial(Point place)
{
    constexpr float kWait = 0.1f;
    // The bubble is blown afresh when the piece comes into sight; for a piece without one the call
    // does nothing.
    const auto emerge = [this] {
        setScale(0.2f);
        showBubbleSprite(false);
    };
    const auto land = [this, place] { getParent()->addChildAt(passingEffect(kMapAnimationMergeLand, "play"), place); };
    setZOrder(kFlyingZOrder);
    setScale(0);
    runAction(sequence(delay(kWait), call(emerge), sineOut(scaleTo(0.12f, 1))), kGrowTag);
    runAction(sequence(delay(kWait), sineOut(jumpTo(kJumpSeconds, place, 50)), settle(), call(land)), kTravelTag);
}

void MergeItemSprite::showSelectedSprite(Point place)
{
    // Asked before the action is stopped, as its tag is gone afterwards. A piece caught while
    // growing would otherwise keep a part of its size, even 0 within the first 0.1 s.
    if (getActionByTag(kGrowTag))
        setScale(1);
    stopActionsByTag(kGrowTag);
    stopActionsByTag(kTravelTag);
    setPosition(place);
    stopMoveTipsAction();
}

void MergeItemSprite::cancleSelectedForTouch()
{
    // The scales are absolute, 0.77, 1.32, 1.045 and 1.1 for a resting scale of 1.1, so a bounce
    // cut short leaves no error for the next one.
    RefVector<Action> bounce;
    for (const float scale : {0.7f, 1.2f, 0.95f, 1.0f})
        bounce.push_back(scaleTo(0.1f, scale * restingIconScale()));
    icon_->stopActionsByTag(kBounceTag);
    icon_->runAction(sequence(std::move(bounce)), kBounceTag);
    // showSelectedSprite may have cut a travel before its settle, leaving the piece raised.
    setZOrder(kRestingZOrder);
}

void MergeItemSprite::cancleSelectedForMove(Point place)
{
    moveToOthersNullTiles(place, 0.2f);
}

void MergeItemSprite::moveTipsAction(Point direction)
{
    if (icon_->getActionByTag(kHintTag))
        return;
    const Point home = getContentCenter();
    const float rest = restingIconScale();
    // Each nudge ends at home and at the resting scale, so the loop does not drift; one round of
    // three lasts 4.45 s.
    const auto nudge = [&](float pause) {
        return sequence(
            spawn(scaleTo(0.3f, 1.2f * rest), sineOut(moveTo(0.3f, home + direction.normalized() * kHintReach))),
            delay(0.15f), spawn(scaleTo(0.3f, rest), sineOut(moveTo(0.3f, home))), delay(pause));
    };
    icon_->runAction(repeatForever(sequence(nudge(0.1f), nudge(0.1f), nudge(2))), kHintTag);
}

void MergeItemSprite::stopMoveTipsAction()
{
    if (!icon_->getActionByTag(kHintTag))
        return;
    icon_->stopActionsByTag(kHintTag);
    icon_->runAction(spawn(scaleTo(0.2f, restingIconScale()), sineOut(moveTo(0.2f, getContentCenter()))));
}
