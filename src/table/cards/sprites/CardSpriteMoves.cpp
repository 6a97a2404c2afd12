/*
 * A card's motion is one action under kMotionTag, and most of them go through startMotion. That
 * replaces the motion before it, sets the status at once, even during a wait, and ends in
 * motionDone, which makes the card idle and lays it down. floatTo and slideTo run their own action
 * instead: the first leaves the card moving until it is sent on, the second keeps it idle
 * throughout. Turns run beside the motion under their own tag.
 */
#include "table/cards/sprites/CardSprite.h"

#include "model/GameConfig.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"

namespace {

constexpr float kTurnHalf = 0.1f;
constexpr float kDrawSeconds = 0.06f;
constexpr float kReturnToStockSeconds = 0.04f;
constexpr float kSlideSeconds = 0.06f;
constexpr float kShortestFlight = 0.1f;
constexpr float kShortestReturn = 0.15f;
constexpr float kFastSpeed = 1200;
constexpr float kShowScale = 1.5f;

/// Points a second.
float glideSpeed()
{
    return GameConfig::sharedGameConfig()->getMoveSpeed();
}

float flightSpeed()
{
    return 0.8f * glideSpeed();
}

Action* dealingSound()
{
    // A step of the sequence, so the sound comes when the step is reached, not when the motion is
    // built.
    return call([] { playSound(kSoundEffectSingleCardDeal); });
}

}  // namespace

// ---- Dealing

float CardSprite::dealCardsMoveAction(float wait, float seconds, Point target)
{
    if (!isIdle())
        return 0;
    return startMotion(kCardStatusDealing,
                       sequence(delay(wait), turnUpIfDue(kTurnHalf), dealingSound(), sineIn(moveTo(seconds, target))));
}

float CardSprite::dealCardsMoveActionFromBottom(float wait, float seconds, Point target)
{
    if (!isIdle())
        return 0;
    // The card passes under its neighbours for the first half of the flight and over them for the
    // second.
    Action* flight = spawn(sineIn(moveTo(seconds, target)), sequence(delay(seconds / 2), liftTo(kSlidingOverZ)));
    return startMotion(kCardStatusDealing, sequence(delay(wait), turnUpIfDue(kTurnHalf), flight));
}

float CardSprite::dealCardsMoveActionFromMid(float wait, float seconds, Point target, float flipAt, float tilt)
{
    if (!isIdle())
        return 0;
    // Shows the card up to 0.07 seconds before it leaves. The minimum keeps the first delay from
    // going below zero when the wait is shorter.
    const float glimpse = std::min(wait, 0.07f);
    setVisible(false);
    setOrbit(tilt, tilt / 3);
    Action* flight = spawn(sineOut(moveTo(seconds, target)), orbit(seconds, tilt, -tilt, tilt / 3),
                           sequence(delay(seconds / 2), liftTo(kSlidingOverZ)));
    // The wait cancels out, so cards with the same flight time and flipAt turn together, if flipAt
    // is not below the wait. With wait 0.5, seconds 0.3 and flipAt 0.8, a card appears at 0.43,
    // leaves at 0.5, lands at 0.8 and turns at 1.1.
    return startMotion(kCardStatusDealing, sequence(delay(wait - glimpse), show(), delay(glimpse), flight,
                                                    delay(flipAt - wait), turnUpIfDue(0.05f)));
}

float CardSprite::dealCardsMoveActionForTop(float wait, float firstSeconds, float secondSeconds, Point first,
                                            Point second)
{
    if (!isIdle())
        return 0;
    return startMotion(kCardStatusDealing,
                       sequence(delay(wait), moveTo(firstSeconds, first), delay(0.1f),
                                sineOut(moveTo(secondSeconds, second)), delay(0.03f), turnUpIfDue(kTurnHalf)));
}

// ---- Between the stock and the waste

float CardSprite::showFastCardRollingAction(Point target, bool leftHanded, float wait)
{
    if (!cardData_->getIsFaceUp())
        return 0;
    const float seconds = kDrawSeconds / gameUser()->getActionSpeed();
    // Each half of the turn lasts as long as the whole move: at speed 1 the card arrives after
    // 0.06 seconds and is flat after 0.12.
    turnOver(true, seconds, wait, leftHanded ? -1 : 1);
    // Set after turnOver, which changes the order itself if it breaks off a flourish.
    setZOrder(kSlidingOverZ);
    startMotion(kCardStatusFlipping, sequence(delay(wait), sineIn(moveTo(seconds, target))));
    // Leaves out the wait and the second half of the turn.
    return seconds;
}

float CardSprite::showDiscardToDeckRollingAction(float wait, Point target, bool timedByDistance)
{
    const float seconds = timedByDistance ? std::max(getPosition().distanceTo(target) / glideSpeed(), kShortestReturn)
                                          : kReturnToStockSeconds;
    // Set before the turn, so that a restAt halfway already shows the back.
    cardData_->setIsFaceUp(false);
    turnOver(false, seconds, wait);
    startMotion(kCardStatusFlipping,
                sequence(delay(wait), liftTo(kSlidingOverZ), moveTo(seconds, target), dealingSound()));
    return seconds;
}

// ---- After a touch

float CardSprite::cardShakeAction()
{
    if (cardData_->getCardStatus() != kCardStatusSelected)
        return 0;
    constexpr Point kSwing{8, 0};
    const Point home = selectedData_.position;
    // A dragged card jumps home first and shakes there, for 0.12 seconds in all.
    setPosition(home);
    return startMotion(kCardStatusMoving,
                       sequence(moveTo(0.04f, home + kSwing), moveTo(0.04f, home - kSwing),
                                moveTo(0.02f, home + kSwing / 3), moveTo(0.02f, home - kSwing / 3), place(home)));
}

float CardSprite::cancleMove()
{
    if (cardData_->getCardStatus() != kCardStatusSelected)
        return 0;
    const Point home = selectedData_.position;
    return startMotion(kCardStatusMoving, sineOut(moveTo(getPosition().distanceTo(home) / glideSpeed(), home)));
}

float CardSprite::moveToTargetStack(float wait, Point target, bool fast, float hold)
{
    const float distance = getPosition().distanceTo(target);
    // The shortest flight is applied before the player's speed, so it shrinks too: 60 points at
    // the fast speed give 0.05 seconds, raised to 0.1, then halved at speed 2. The wait and the
    // hold are not scaled.
    const float seconds =
        std::max(distance / (fast ? kFastSpeed : flightSpeed()), kShortestFlight) / gameUser()->getActionSpeed();
    hiddenTipSprite();
    return startMotion(kCardStatusMoving, sequence(delay(wait), liftTo(kFlyingZ), turnUpIfDue(kTurnHalf), delay(hold),
                                                   moveTo(seconds, target)));
}

// ---- Under the wand

float CardSprite::moveToTargetStack_MagicStick(float wait, Point target, int zOrder)
{
    const float seconds = std::max(getPosition().distanceTo(target) / flightSpeed(), kShortestFlight);
    // Shrinks a card that floatTo has enlarged during the flight; otherwise motionDone would snap
    // it to size at the end.
    return startMotion(kCardStatusMoving, sequence(delay(wait), liftTo(zOrder), turnUpIfDue(kTurnHalf), delay(0.2f),
                                                   spawn(moveTo(seconds, target), scaleTo(seconds, 1))));
}

float CardSprite::regretMoveToTargetStackOfMagic(Point target)
{
    if (!cardData_->getIsFaceUp())
        showRegertCardRollingAction();
    setZOrder(kSlidingOverZ);
    const float seconds = std::max(getPosition().distanceTo(target) / flightSpeed(), kShortestReturn);
    return startMotion(kCardStatusMoving, moveTo(seconds, target));
}

float CardSprite::floatTo(float wait, float seconds, Point point, int zOrder)
{
    // Does not use startMotion, because motionDone would make the card idle and undo its scale.
    stopActionsByTag(kMotionTag);
    cardData_->setCardStatus(kCardStatusMoving);
    Action* rise = sequence(delay(wait), liftTo(zOrder), turnUpIfDue(kTurnHalf),
                            spawn(sineOut(moveTo(seconds, point)), scaleTo(seconds, kShowScale)));
    return runAction(rise, kMotionTag)->getDuration();
}

// ---- Coming to rest

float CardSprite::slideTo(Point target)
{
    if (!isIdle())
        return 0;
    stopActionsByTag(kMotionTag);
    if (getPosition().distanceTo(target) < 1) {
        setPosition(target);
        return 0;
    }
    // The status stays idle and motionDone is not called, so neither the order nor the rest
    // callback is touched.
    return runAction(sequence(moveTo(kSlideSeconds, target), place(target)), kMotionTag)->getDuration();
}

void CardSprite::restAt(Point position)
{
    stopActionsByTag(kMotionTag);
    hiddenSelectedSprite();
    // Ends a flourish too, so that motionDone below is sure to lay the card down.
    checkShowIconSprite();
    setPosition(position);
    motionDone();
}

float CardSprite::startMotion(CardStatus status, Action* motion)
{
    // The replaced motion never reaches its motionDone, so the rest callback waits for the new one
    // to end.
    stopActionsByTag(kMotionTag);
    hiddenSelectedSprite();
    cardData_->setCardStatus(status);
    return runAction(sequence(motion, call([this] { motionDone(); })), kMotionTag)->getDuration();
}

Action* CardSprite::liftTo(int zOrder)
{
    return call([this, zOrder] {
        // Tested when the step runs: a card in its flourish lies above the others and must not be
        // lowered.
        if (!cardTurn_)
            setZOrder(zOrder);
    });
}

void CardSprite::motionDone()
{
    cardData_->setCardStatus(kCardStatusIdle);
    cardData_->setIsDraw(false);
    selectedData_ = {};
    // Undoes what a motion may leave behind: hidden before its deal, enlarged or tilted.
    setVisible(true);
    setScale(1);
    setOrbit(0);
    // During a flourish the card keeps its high order, and the flourish lays it down when it ends.
    if (!cardTurn_)
        layDown();
}

void CardSprite::layDown()
{
    checkLocalZOrder();
    // Comes last, so that nothing here undoes a motion that the callback starts.
    if (onRest_)
        onRest_(this);
}
