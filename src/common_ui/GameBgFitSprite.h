#pragma once

#include "engine/Engine.h"

namespace engine {
class RippleMesh;
}

/// The table's background: a picture standing on the node's bottom edge, under water in the aquariums and with a
/// skeleton over it in the animated ones. It changes with the player's choice.
class GameBgFitSprite : public Node {
public:
    static constexpr int kCurrentBackground = -1;

    static GameBgFitSprite* create(int id = kCurrentBackground) { return make<GameBgFitSprite>(id); }
    bool init(int id);

    int getBgID() const { return id_; }
    /// Follows the profile after a cloud restore.
    void saveProgressChanged() { gameBgFitSpriteChanged(); }

    /// Stirs the water around a point of the node's space.
    void doTouch(Point point, float depth, float radius);
    void startBgSpriteUpdate();
    void stopBgSpriteUpdate();

    /// Empty for an id without a picture.
    static std::string getGameBgFileName(int id);
    /// A blurred copy of the current background; null when it has no picture.
    static Sprite* getBackgroundSpriteBlure(float blur);

private:
    void showBackgroundSprite();
    void gameBgFitSpriteChanged();

    int id_ = 0;
    RippleMesh* water_ = nullptr;
    Skeleton* animation_ = nullptr;
};
