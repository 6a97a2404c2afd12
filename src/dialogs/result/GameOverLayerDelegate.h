#pragma once

class GameOverLayerDelegate {
public:
    /// The result is closing: show the home screen, or with `newGame` deal again.
    virtual void gameOverLayerDelegate_Dismiss(bool newGame) = 0;

protected:
    ~GameOverLayerDelegate() = default;
};
