/*
 * Draws one card of the editor as a scaled node with a face and, while it is marked, a pulsing box
 * behind it. The box itself is the mark: getDidSelected only asks whether it exists.
 */
#include "editor/EditCardSprite.h"

#include "common_ui/CardFace.h"
#include "model/GameConfig.h"

namespace {

/// Twelve cards to a row.
constexpr float kCardScale = 0.58f;

}  // namespace

bool EditCardSprite::init(CardConfig* card)
{
    if (!card)
        return false;
    cardConfig_ = card;
    setAnchorPoint(kAnchorCenter);
    setContentSize(GameConfig::sharedGameConfig()->getCardSize());
    setScale(kCardScale);
    showIconSprite();
    return true;
}

void EditCardSprite::showIconSprite()
{
    // The face is built from the card's current suit and number, so later changes need
    // refreshView.
    face_ = addChildAt(CardFace::create(cardConfig_->getCardSuitType(), cardConfig_->getCardNumTypes()),
                       getContentCenter());
}

void EditCardSprite::refreshView()
{
    hiddenSelectedSprite();
    hiddenIconSprite();
    showIconSprite();
}

void EditCardSprite::showSelectedSprite()
{
    constexpr float kBeat = 0.2f;
    // Removing an old box first keeps a repeated call from leaving two.
    hiddenSelectedSprite();
    selectionBox_ = addChildAt(Sprite::createWithFrame("GameLayer/hint_yellowBox.png"), getContentCenter(), -1);
    selectionBox_->runAction(repeatForever(sequence(scaleTo(kBeat, 0.95f), scaleTo(kBeat, 0.85f), scaleTo(kBeat, 0.95f),
                                                    scaleTo(kBeat, 1), delay(kBeat))));
}
