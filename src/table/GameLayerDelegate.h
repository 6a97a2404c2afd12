#pragma once

class GameData;

/// What the play screen asks of the scene around it.
class GameLayerDelegate {
public:
    virtual void gameLayerDelegate_showHomeLayer() = 0;
    /// The deal is won, given up or out of time, and booked.
    virtual void gameLayerDelegate_showGameOverLayer() = 0;
    /// The screen now shows another of the profile's deals.
    virtual void gameLayerDelegate_updateGameData(GameData* deal) = 0;

protected:
    ~GameLayerDelegate() = default;
};
