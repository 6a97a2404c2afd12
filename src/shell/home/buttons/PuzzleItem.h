#pragma once

#include "common_ui/FeatureButton.h"

/// The way to the puzzle collection. Its mark counts the chips that the player has not seen there yet.
class PuzzleItem : public FeatureButton {
public:
    static PuzzleItem* create(MenuCallback callback) { return make<PuzzleItem>(std::move(callback)); }
    bool init(MenuCallback callback);

    /// Shows the mark if there are such chips, leaving out those still to fly in.
    void showNewSprite() override;
    /// Flies the chips of the last deal in. Returns the seconds that takes; 0 when there are none.
    float showAddAction();
    void startAnimation();

private:
    void didAddActionDone();
    void updataChipNum();

    Skeleton* icon_ = nullptr;
};
