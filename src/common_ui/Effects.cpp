/*
 * Turns effect types into skeletons through two helpers and builds small actions for nodes. The
 * header's templates pass the result of createEffect on to effects::start, so a skeleton that is
 * null comes out as null again without being scaled or played.
 */
#include "common_ui/Effects.h"

#include "toolkit/core/QVRandomHelper.h"

Skeleton* createEffect(GameAnimationType type)
{
    return GameAnimationHelper::sharedInstance()->createSpinAnimation(type);
}

Skeleton* createEffect(MapAnimationType type)
{
    return MapAnimationHelper::sharedInstance()->createSpinAnimation(type);
}

Skeleton* effects::start(Skeleton* effect, std::string_view animation, bool loop, bool removeAtEnd, float scale)
{
    if (!effect)
        return nullptr;
    effect->setScale(scale);
    GameAnimationHelper::playSpineAnimation(effect, animation, removeAtEnd, loop,
                                            effect->getAnimationDuration(animation));
    return effect;
}

Skeleton* rewardFlash(float scale)
{
    Skeleton* flash = passingEffect(kGameAnimationGoldChange, "active", scale);
    if (flash)
        flash->setRotation(QVRandomHelper::randomIntBetween(0, 360));
    return flash;
}

Action* spinForever(float secondsPerTurn)
{
    // Brings the angle back below 360 after each turn, so that it does not keep growing and lose
    // precision: a node at 30 turns to 390 and is set to 30.
    const auto rewind = [](Node* node) { node->setRotation(std::fmod(node->getRotation(), 360.0f)); };
    return repeatForever(sequence(rotateBy(secondsPerTurn, 360), call(rewind)));
}

Action* pulse(float peak, float secondsUp, float secondsDown, float rest)
{
    return sequence(scaleTo(secondsUp, peak), scaleTo(secondsDown, rest));
}

float popUp(Node* node, float wait, float seconds)
{
    // Read before the scale is zeroed, as this is the scale the node grows back to. Call it on a
    // node at its full size.
    const float fullScale = node->getScale();
    node->setScale(0);
    return node->runAction(sequence(delay(wait), backOut(scaleTo(seconds, fullScale))))->getDuration();
}
