#pragma once

#include "common_ui/fish/FishShoal.h"

class GameBgFitSprite;

/// At this scale a card face's strip shows its cards as large as they are on the table.
inline constexpr float kFacePreviewScale = 1.4776f;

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
