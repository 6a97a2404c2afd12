/*
 * Wraps a card's face or the chosen back in a node of the configured card size, anchored at its
 * centre.
 */
#include "table/cards/sprites/HintsSprite.h"

#include "common_ui/CardFace.h"
#include "model/GameConfig.h"

HintsSprite* HintsSprite::createWithData(const CardData* card)
{
    return card ? make<HintsSprite>(CardFace::create(*card)) : nullptr;
}

HintsSprite* HintsSprite::createWithCardTheme()
{
    return make<HintsSprite>(Sprite::createWithFrame(CardData::getCardBackFileName()));
}

bool HintsSprite::init(Sprite* picture)
{
    setAnchorPoint(kAnchorCenter);
    // Must come before the picture is added, because `getContentCenter` depends on this size.
    setContentSize(GameConfig::sharedGameConfig()->getCardSize());
    addChildAt(picture, getContentCenter());
    return true;
}
