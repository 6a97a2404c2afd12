#pragma once

#include "common_ui/fish/FishShoal.h"

class GameBgFitSprite;

/// Any background as the table would show it, the aquariums with their plants and fish. It covers the window.
class BackgroundPreview : public Node {
public:
    static BackgroundPreview* create(int background) { return make<BackgroundPreview>(background); }
    bool init(int background);

    /// Stirs the water at a point of the window.
    void ripple(Point world, float depth);
    /// Leaves only the picture.
    void removeAquarium();

private:
    GameBgFitSprite* picture_ = nullptr;
    Skeleton* aquarium_ = nullptr;
    FishShoal shoal_{this};
};
