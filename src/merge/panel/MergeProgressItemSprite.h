#pragma once

#include "engine/Engine.h"
#include "profile/features/merge/MergeItemData.h"

/// A level on the progress strip: grey until it is reached.
class MergeProgressItemSprite : public Node {
public:
    static MergeProgressItemSprite* create(MergeItemTypes type) { return make<MergeProgressItemSprite>(type); }
    bool init(MergeItemTypes type);

    MergeItemTypes getMergeItemTypes() const { return type_; }
    /// Lays the coloured picture over the grey one.
    void showIconSprite(bool pop);

private:
    MergeItemTypes type_ = kMergeItemNone;
    Sprite* icon_ = nullptr;
};
