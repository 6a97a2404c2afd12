#include "table/cards/sprites/CardSprite.h"

#include "common_ui/CardFace.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"

namespace {

constexpr float kEdgeOn = 90;
constexpr float kSlowHalf = 0.1f;
constexpr float kQuickHalf = 0.06f;

constexpr int kFlourishZ = 100000;
constexpr float kFlourishScale = 1.71f;

}  // namespace

float CardSprite::showCardRollingAction(float half, bool lastHidden)
{
    if (!cardData_->getIsFaceUp())
        return 0;
    cardData_->setIsDraw(true);
    if (!lastHidden)
        return turnOver(true, half);

    stopTurning();
    showSide(false);
    cardTurn_ = true;
    return runAction(sequence(turnSide(false, half, 0, kEdgeOn), flourish()), kTurnTag)->getDuration();
}

float CardSprite::showCardBackRollingAction()
{
    return cardData_->getIsFaceUp() ? 0 : turnOver(false, kSlowHalf);
}

float CardSprite::showRegertCardRollingAction()
{
    cardData_->setIsFaceUp(false);
    turnOver(false, kQuickHalf);
    return kQuickHalf;
}

float CardSprite::turnOver(bool toFace, float half, float wait, float direction)
{
    stopTurning();
    showSide(!toFace);
    const float angle = kEdgeOn * direction;
    Action* turn = sequence(delay(wait), turnSide(!toFace, half, 0, angle), call([this, toFace] { showSide(toFace); }),
                            turnSide(toFace, half, -angle, angle));
    return runAction(turn, kTurnTag)->getDuration();
}

Action* CardSprite::turnSide(bool face, float seconds, float from, float by)
{
    return tween(seconds, from, from + by, [this, face](float angle) { getSide(face)->setOrbit(angle); });
}

/// The second half of the last hidden card's turn: it swells in a burst of light, and settles.
Action* CardSprite::flourish()
{
    const auto begin = [this] {
        showSide(true);
        setZOrder(kFlourishZ);
        addChildAt(passingEffect(kGameAnimationTurn, "play"), getContentCenter(), kFlourishZ + 1);
        playSound(kSoundEffectBonus);
    };
    const auto scaleFace = [this](float scale) {
        // In an outer pile it swells inwards, so that it stays whole on the screen.
        const float reach = scale * getContentCenter().x;
        const float x = getWorldPosition().x;
        face_->setScale(scale);
        face_->setPositionX(getContentCenter().x + std::clamp(x, reach, windowSize().width - reach) - x);
    };
    const auto end = [this] {
        checkShowIconSprite();
        if (isIdle())
            layDown();
    };
    return sequence(
        call(begin),
        spawn(turnSide(true, 0.15f, -kEdgeOn, kEdgeOn), sineOut(tween(0.36f, 1, kFlourishScale, scaleFace))),
        delay(0.24f), sineIn(tween(0.22f, kFlourishScale, 1, scaleFace)), call(end));
}

/// A step of a motion: turns the card up if the model has, and it is not yet on its way there.
Action* CardSprite::turnUpIfDue(float half)
{
    return call([this, half] {
        if (!showsFace() && !getActionByTag(kTurnTag))
            showCardRollingAction(half);
    });
}

void CardSprite::stopTurning()
{
    stopActionsByTag(kTurnTag);
    if (std::exchange(cardTurn_, false))
        setZOrder(isIdle() ? kRestingZ : kFlyingZ);
}
