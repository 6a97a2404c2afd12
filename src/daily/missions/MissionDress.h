#pragma once

#include "engine/Engine.h"

/// How the missions dialog differs between an ordinary day and a mission event.
struct MissionDress {
    /// Of the sheet, and of the folder in its frames' names.
    const char* name;
    /// The list's height and the gap between its rows, in art pixels.
    float listHeight;
    float rowGap;
    float markFontSize;
    Color markColor;
    float barFadeIn;
    float fadeOut;
    float boxScale;
    /// The open box shrinks away as its rewards fly.
    bool boxLeaves;
    /// Every finished mission and every step of experience is saved at once.
    bool savesProgress;

    std::string frame(const std::string& picture) const { return format("%s/%s.png", name, picture.c_str()); }
    Sprite* sprite(const std::string& picture) const { return Sprite::createWithFrame(frame(picture)); }
    void bringIn(Node* bar) const
    {
        if (barFadeIn <= 0)
            return;
        bar->setOpacity(0);
        bar->runAction(fadeIn(barFadeIn));
    }
};
