#pragma once

#include "common_ui/Effects.h"

/// The slowly turning light behind a dialog's main picture.
inline Sprite* turningHalo(Sprite* light = Sprite::create("AlertLayer/Light.png"), float scale = 0.8f)
{
    constexpr float kSecondsPerTurn = 12.5f;
    light->setScale(scale);
    light->runAction(spinForever(kSecondsPerTurn));
    return light;
}
