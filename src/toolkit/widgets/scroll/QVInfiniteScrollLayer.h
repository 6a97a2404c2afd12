#pragma once

#include "toolkit/widgets/scroll/QVScrollLayer.h"

#include <deque>
#include <set>

namespace quorvanti {

enum QVInfiniteScrollDirection : int {
    kQVInfiniteScrollVertical = 0,    ///< groups are rows, from the top
    kQVInfiniteScrollHorizontal = 1,  ///< groups are columns, from the left
};

/// A long list of equal cells. It makes only enough to fill the view, and moves those that leave one end to the other.
class QVInfiniteScrollLayer : public QVScrollLayer {
public:
    /// Makes an empty cell. The list anchors it at its centre.
    using ItemMaker = std::function<Node*()>;
    /// Shows the item of that index in a cell; `firstShowing` is true once for each cell.
    using ItemRefresher = std::function<void(int index, Node* cell, bool firstShowing)>;

    static QVInfiniteScrollLayer* create(Size viewSize) { return make<QVInfiniteScrollLayer>(viewSize); }

    // These two take effect with the next `setData`.

    /// Spare groups kept before the first visible one; 2 at first.
    int getBufferRows() const { return bufferRows_; }
    void setBufferRows(int rows) { bufferRows_ = rows; }
    /// Room to scroll on after the last group.
    float getTailSpace() const { return tailSpace_; }
    void setTailSpace(float space) { tailSpace_ = space; }

    /// Builds the list anew and shows its start. A `leadingMargin` of 0 keeps the earlier one.
    void setData(int itemCount, ItemMaker makeItem, float cellWidth, float cellHeight, float spacingX, float spacingY,
                 ItemRefresher refreshItem, int itemsPerGroup = 1, float leadingMargin = 0,
                 QVInfiniteScrollDirection direction = kQVInfiniteScrollVertical);
    /// Changes the number of items, keeping the cells and, where it can, the offset.
    void setDataCount(int count);
    /// Has every cell show its item again.
    void reloadVisible();

    /// Brings an item's group to the start of the view. Any duration above 0 means the usual glide.
    void jumpToIndex(int index, float duration = 0);
    void jumpToStart(float duration = 0) { jumpToIndex(0, duration); }

protected:
    void containerDidScroll() override;
    void containerWillAnimate() override;

private:
    using Group = RefVector<Node>;

    // Layout. "Primary" is the way the list scrolls.
    bool isVertical() const { return direction_ == kQVInfiniteScrollVertical; }
    QVAxis primaryAxis() const { return isVertical() ? kAxisY : kAxisX; }
    QVAxis secondaryAxis() const { return isVertical() ? kAxisX : kAxisY; }
    float pitch(QVAxis axis) const { return axis.of(cellSize_) + axis.of(spacing_); }
    int groupCount() const { return (itemCount_ + itemsPerGroup_ - 1) / itemsPerGroup_; }
    float calcContentPrimarySize() const;
    float getGroupPrimaryCenter(int group) const;
    float getGroupSecondaryCenter(int slot) const;
    /// The offset after scrolling that far from the start.
    Point offsetAfter(float distance) const;
    void applyScrollStyle();
    void applyContentSize();
    void resetContainerPosition();

    // The pool.
    int poolSize() const { return static_cast<int>(pool_.size()); }
    void clearItemPool();
    void buildItemPool();
    Node* cloneItem();
    void applyClipToMenus(Node* node);
    void refreshGroup(const Group& group, int groupIndex);
    int calcTargetFirstGroup() const;
    void recycleFrontToBack(int groups);
    void recycleBackToFront(int groups);
    void onScrollAnimTick();

    QVInfiniteScrollDirection direction_ = kQVInfiniteScrollVertical;
    int bufferRows_ = 2;
    int itemCount_ = 0;
    int itemsPerGroup_ = 1;
    Size cellSize_;
    Size spacing_;
    float leadingMargin_ = 0;
    float tailSpace_ = 0;
    ItemMaker makeItem_;
    ItemRefresher refreshItem_;
    bool hasData_ = false;

    std::deque<Group> pool_;
    int firstGroup_ = 0;  ///< the group that the front of the pool shows
    std::set<const Node*> shownNodes_;
};

}  // namespace quorvanti

using quorvanti::QVInfiniteScrollDirection;
using quorvanti::QVInfiniteScrollLayer;
using enum QVInfiniteScrollDirection;
