#pragma once

#include "engine/Engine.h"
#include "model/CardData.h"

/// A copy of a card, for a hint to move about.
class HintsSprite : public Node {
public:
    /// Its face; null without a card.
    static HintsSprite* createWithData(const CardData* card);
    /// The back that the player has chosen.
    static HintsSprite* createWithCardTheme();
    bool init(Sprite* picture);
};
