#pragma once

#include "profile/features/merge/MergeTileData.h"

/// A place on the merge board: its column from the left and its row from the top.
struct MergeCell {
    int x = 0;
    int y = 0;

    constexpr int index() const { return MergeTileData::getTileIndex(x, y); }
    constexpr bool operator==(const MergeCell&) const = default;
};

/// Where the first guide puts its two items, and the second has them merged.
inline constexpr MergeCell kGuidedLeftCell{1, 2};
inline constexpr MergeCell kGuidedRightCell{2, 2};

inline constexpr char kMergeLayerSheet[] = "AlertLayer/MergeLayer.plist";
