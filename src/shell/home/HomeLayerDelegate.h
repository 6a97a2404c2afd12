#pragma once

#include "model/GameTypes.h"

/// Starts play for the home screen. Each of these takes home off the stage.
class HomeLayerDelegate {
public:
    /// The deal of the current draw mode.
    virtual void homeLayerDelegate_showGameLayer() = 0;
    /// The deal that a mission or the league asks for.
    virtual void homeLayerDelegate_GotoPlay(LevelPatternType level, CardPatternType cards, bool ranked) = 0;
    virtual void homeLayerDelegate_playDailyChallenge(int year, int month, int day) = 0;
    virtual void homeLayerDelegate_play() {}

protected:
    ~HomeLayerDelegate() = default;
};
