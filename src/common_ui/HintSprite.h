#pragma once

#include "engine/Engine.h"

/// The toast: a plate with a short text that pops up and rises. A parent shows one at a time, under tag 1.
/// Each form returns the seconds it takes, and 0 without a parent.
class HintSprite {
public:
    /// Stays until the next toast. `width` is the text's box in points, `height` a fraction of the parent's.
    static float showHintSprite(const std::string& key, float inTime, Node* parent, float width, int zOrder = 100,
                                float height = 0.5f, int fontSize = 48);
    /// Fades away. `width` is in art pixels.
    static float showHintSpriteAction(const std::string& key, float inTime, Node* parent, float width, int zOrder = 100,
                                      float height = 0.3f, int fontSize = 48);
    /// Fades away and removes itself. `width` is in points.
    static float showHintSpriteActionAutoText(const std::string& key, float inTime, Node* parent, float width,
                                              int zOrder = 100, float height = 0.5f, int fontSize = 48);
    /// At the parent's centre, above everything, with the text's placeholders filled; -1 fills none.
    static float showHintSpriteActionAutoTextWithNum(const std::string& key, Node* parent, float first,
                                                     float second = -1, float third = -1, int decimals = 0);
    /// Two keys' texts around a literal one.
    static float showHintSpriteAction(const std::string& firstKey, const std::string& middle,
                                      const std::string& lastKey, float inTime, Node* parent, float width, int zOrder);
};
