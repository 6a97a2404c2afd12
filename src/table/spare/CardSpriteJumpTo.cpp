/*
 * Each update first lets the wrapped jump move the card, then leaves a fish at the card's new
 * centre.
 */
#include "table/spare/CardSpriteJumpTo.h"

void CardSpriteJumpTo::update(float progress)
{
    constexpr int kTrailZOrder = 100;
    jump_->update(progress);
    const Node* card = getTarget();
    if (Node* parent = card->getParent())
        parent->addChildAt(Sprite::createWithFrame("CardBack/FishBlue.png"), card->getBoundingBox().center(),
                           kTrailZOrder);
}
