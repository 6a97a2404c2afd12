#pragma once

#include "common_ui/fish/FishSprite.h"

/// The fish of an aquarium. Each is a child of the water node, far ones at z 1 and near ones at z 3, and is replaced
/// by a new one whenever it has crossed the screen. The water node keeps the shoal as a member:
///
///     FishShoal shoal_{this};
class FishShoal {
public:
    explicit FishShoal(Node* water) : water_(water) {}

    /// Releases the fish of a background, `interval` seconds apart; none unless it is an aquarium.
    void showAllFishSprite(int background, float interval = 0);
    /// Removes all fish, also those still to be released.
    void hiddenFishSprite();
    /// Ends the crossings of the fish in one slot.
    void removeFishSpriteOfIndex(FishRankIndex slot);

    /// By slot.
    RefVector<FishSprite> getFish() const;

private:
    void createNewFishSpriteForData(FishData* data);

    Node* water_;
};
