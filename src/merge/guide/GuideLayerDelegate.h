#pragma once

#include "engine/input/Touch.h"
#include "merge/board/MergeCell.h"

enum GuideLayerItem : int {
    kGuideLayerItemNone = -1,
    kGuideLayerItemTopProgress = 1,
    kGuideLayerItemMerge = 2,
};

/// The screen under a guide.
class GuideLayerDelegate {
public:
    virtual void guideLayerDidShow() {}
    /// The guide's copy of the play button was pressed: an item belongs on that tile.
    virtual void guideLayerDidPressItem(GuideLayerItem item, MergeCell cell) = 0;
    /// The guide leaves its parent right after this.
    virtual void guideLayerDidEndGuide(GuideLayerItem item) = 0;

    /// Touches within the guided tiles; and the end of any touch, also of a cancelled one.
    virtual void guideLayerTouchBegan(const Touch& touch) = 0;
    virtual void guideLayerTouchMoved(const Touch& touch) = 0;
    virtual void guideLayerTouchEnded(const Touch& touch) = 0;
    virtual void guideLayerTouchCancelled(const Touch& touch) = 0;

protected:
    ~GuideLayerDelegate() = default;
};
