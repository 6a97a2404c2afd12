#pragma once

#include "engine/Engine.h"

/// The green page of a full-window dialog, from the window's bottom left. Only what lies below its title band
/// stretches.
inline NineSlice* pagePicture(float height)
{
    NineSlice* page = NineSlice::create("AlertLayer/layerBg.png");
    const Size picture = page->getOriginalSize();
    page->setCapInsets({0, 0.9f * picture.height, picture.width, 1});
    page->setAnchorPoint(kAnchorBottomLeft);
    page->setContentSize({windowSize().width, height});
    return page;
}
