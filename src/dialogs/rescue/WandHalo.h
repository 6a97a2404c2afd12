#pragma once

#include "common_ui/Effects.h"

/// The slowly turning light behind a wand.
inline Sprite* wandHalo()
{
    Sprite* halo = Sprite::create("AlertLayer/Light.png");
    halo->setScale(0.8f);
    halo->runAction(spinForever(12.5f));
    return halo;
}
