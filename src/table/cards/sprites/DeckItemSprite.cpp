/*
 * Shows the deck picture as a menu button and lays a pulsing frame and a finger over it as a hint.
 * Showing starts by hiding, so a repeated call replaces the old pair instead of stacking a second
 * one.
 */
#include "table/cards/sprites/DeckItemSprite.h"

#include "table/cards/sprites/TablePictures.h"

bool DeckItemSprite::init(MenuCallback callback)
{
    setSelectedChange(kItemsSelectedChangeNone);
    return QVMenuItemNormalSprite::init(Sprite::createWithFrame("GameLayer/deckStack.png"), std::move(callback));
}

void DeckItemSprite::showHintsSprite()
{
    hiddenHintsSprite();
    hintBox_ = addChildAt(Sprite::createWithFrame(kYellowBox), getContentCenter(), -1);
    hintBox_->runAction(
        repeatForever(sequence(scaleTo(0.2f, 1.045f), scaleTo(0.4f, 0.935f), scaleTo(0.6f, 1.1f), delay(0.2f))));

    hintFinger_ = addChildAt(loopingEffect(kGameAnimationFinger), getContentCenter(), 10);
    // The effect can come back null, and the frame then pulses without a finger.
    if (hintFinger_)
        keepFingerOnScreen(hintFinger_, getWorldPosition().x);
}

void DeckItemSprite::hiddenHintsSprite()
{
    removeAndClear(hintBox_);
    removeAndClear(hintFinger_);
}
