#pragma once

#include "engine/Engine.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

// The pictures of the pass screen's sheet, by their short names.

inline std::string passFrame(const char* name)
{
    return format("RedudavuvPassLayer/%s.png", name);
}

inline Sprite* passSprite(const char* name)
{
    return Sprite::createWithFrame(passFrame(name));
}

/// A text in one of the sheet's sets of picture digits.
inline QVLabelSpriteFrame* passDigits(const std::string& text, const char* set)
{
    auto* digits = QVLabelSpriteFrame::create(text, format("RedudavuvPassLayer/%s/", set));
    digits->setCharacterOffset({-2, 0});
    return digits;
}
