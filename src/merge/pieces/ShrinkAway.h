#pragma once

#include "engine/Engine.h"

/// How the merge game's pop-ups leave: cut short whatever they do, and be gone in a blink. Null is ignored.
inline void shrinkAway(Node* node)
{
    if (!node)
        return;
    node->stopAllActions();
    node->runAction(sequence(spawn(scaleTo(0.1f, 0), fadeOut(0.1f)), removeSelf()));
}
