#pragma once

#include "engine/Engine.h"

class MergeGameData;
class MergeProgressItemSprite;
class QVProgressSprite;

namespace quorvanti {
class QVScrollLayer;
}

/// The strip above the board: the eleven levels of the base chain along a bar that ends at the highest one reached.
class MergeProgressNode : public Node {
public:
    /// Null without data.
    static MergeProgressNode* create(MergeGameData* data) { return make<MergeProgressNode>(data); }
    bool init(MergeGameData* data);

    /// Null for anything but a level of the chain.
    MergeProgressItemSprite* getItemForKey(int level) const;
    /// In the window; (0, 0) for no level.
    Point getProgressItemPos(int level) const;
    /// The size of the part that scrolls.
    Size getScrollBonusSize() const;

    /// Scrolls the level into view.
    void checkAdjustScrollLayerPos(int level);
    /// Colours the level's icon, with a pop and a burst.
    void showNewProgressIconSp(int level);
    /// Lets the bar grow to the highest level reached.
    void startUpdateProgress();
    void stopUpdateProgress();

    /// Switch scrolling by hand off and on.
    void isLock();
    void isUnlock();

private:
    void addScrollView();
    QVProgressSprite* addBar(const std::string& frame, float progress);
    void showAllItemSprite();
    Point offsetShowing(int level) const;
    float reachedProgress() const;
    void updateProgress();

    RefPtr<MergeGameData> data_;
    quorvanti::QVScrollLayer* scroll_ = nullptr;
    QVProgressSprite* bar_ = nullptr;
    std::vector<MergeProgressItemSprite*> icons_;
};
