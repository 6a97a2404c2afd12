/*
 * Scrolls a long list with a small pool of cells. Setting the data fixes the measures and sizes
 * the content before it goes to the start and builds the pool, since the start and the cells'
 * places depend on the content's size. From then on a scroll compares the group that should lead
 * the pool with firstGroup_ and moves groups from one end to the other, refilling them through the
 * refresher. Pool entry i must show group firstGroup_ + i.
 */
#include "toolkit/widgets/scroll/QVInfiniteScrollLayer.h"

#include "toolkit/widgets/QVIgnoreMoveMenu.h"

namespace quorvanti {

namespace {

constexpr const char* kAnimationTimer = "onScrollAnimTick";

}  // namespace

void QVInfiniteScrollLayer::setData(int itemCount, ItemMaker makeItem, float cellWidth, float cellHeight,
                                    float spacingX, float spacingY, ItemRefresher refreshItem, int itemsPerGroup,
                                    float leadingMargin, QVInfiniteScrollDirection direction)
{
    // With the pool empty, a scroll reported while the sizes change below returns early and
    // touches no old cell.
    clearItemPool();
    direction_ = direction;
    itemCount_ = std::max(itemCount, 0);
    itemsPerGroup_ = std::max(itemsPerGroup, 1);
    cellSize_ = {cellWidth, cellHeight};
    spacing_ = {spacingX, spacingY};
    if (leadingMargin != 0)
        leadingMargin_ = leadingMargin;
    makeItem_ = std::move(makeItem);
    refreshItem_ = std::move(refreshItem);
    hasData_ = true;

    applyScrollStyle();
    applyContentSize();
    resetContainerPosition();
    buildItemPool();
}

void QVInfiniteScrollLayer::setDataCount(int count)
{
    if (!hasData_)
        return;
    itemCount_ = std::max(count, 0);
    applyContentSize();
    // A vertical list hangs from the top of its content, so a new length puts other rows under the same offset.
    firstGroup_ = calcTargetFirstGroup();
    reloadVisible();
}

void QVInfiniteScrollLayer::reloadVisible()
{
    for (int i = 0; i < poolSize(); ++i)
        refreshGroup(pool_[i], firstGroup_ + i);
}

void QVInfiniteScrollLayer::jumpToIndex(int index, float duration)
{
    if (!hasData_)
        return;
    const QVAxis axis = primaryAxis();
    // Clamped before the division: with 10 items in threes, index 7 gives group 2, and index 50
    // counts as 9, group 3. An empty list gives 0.
    const int group = std::max(0, std::min(index, itemCount_ - 1)) / itemsPerGroup_;
    const float longestWay = std::max(0.0f, axis.of(getContentSize()) - axis.of(getBoundSize()));
    setContentOffset(offsetAfter(std::clamp(leadingMargin_ + group * pitch(axis), 0.0f, longestWay)), duration > 0);
}

// Layout

float QVInfiniteScrollLayer::calcContentPrimarySize() const
{
    const QVAxis axis = primaryAxis();
    // The last group has no spacing after it: three rows of 100 spaced by 10 take 3 * 110 - 10 =
    // 320.
    return groupCount() == 0 ? 0 : leadingMargin_ + groupCount() * pitch(axis) - axis.of(spacing_) + tailSpace_;
}

float QVInfiniteScrollLayer::getGroupPrimaryCenter(int group) const
{
    const QVAxis axis = primaryAxis();
    const float fromStart = leadingMargin_ + group * pitch(axis) + axis.of(cellSize_) / 2;
    return isVertical() ? getContentSize().height - fromStart : fromStart;
}

float QVInfiniteScrollLayer::getGroupSecondaryCenter(int slot) const
{
    const QVAxis axis = secondaryAxis();
    return axis.of(getBoundSize()) / 2 + (slot - (itemsPerGroup_ - 1) / 2.0f) * pitch(axis);
}

Point QVInfiniteScrollLayer::offsetAfter(float distance) const
{
    // Going down a list raises its content, so y grows from the top offset; going right moves it
    // left, so x falls from 0.
    return isVertical() ? getTopOffset() + Point{0, distance} : Point{-distance, 0};
}

void QVInfiniteScrollLayer::applyScrollStyle()
{
    setStyle(isVertical() ? kQVScrollLayerStyleVertical : kQVScrollLayerStyleHorizontal);
}

void QVInfiniteScrollLayer::applyContentSize()
{
    Size size = getBoundSize();
    float& length = size.*primaryAxis().extent;
    length = std::max(length, calcContentPrimarySize());
    setContentSize(size);
}

void QVInfiniteScrollLayer::resetContainerPosition()
{
    getContainer()->setPosition(offsetAfter(0));
}

// The pool

void QVInfiniteScrollLayer::clearItemPool()
{
    for (const Group& group : pool_) {
        for (Node* cell : group)
            cell->removeFromParent();
    }
    pool_.clear();
    shownNodes_.clear();
}

void QVInfiniteScrollLayer::buildItemPool()
{
    const QVAxis axis = primaryAxis();
    firstGroup_ = 0;
    // Without a maker or a positive pitch the pool stays empty, which turns recycling off and
    // spares the divisions by the pitch.
    if (!makeItem_ || pitch(axis) <= 0)
        return;

    // A view of 500 with cells of 90 spaced by 10 needs ceil(510 / 100) = 6 groups. One more
    // covers a view that cuts off a group at each end.
    const int groupsInView = static_cast<int>(std::ceil((axis.of(getBoundSize()) + axis.of(spacing_)) / pitch(axis)));
    const int groups = std::min(groupsInView + bufferRows_ + 1, groupCount());
    for (int index = 0; index < groups; ++index) {
        Group group;
        for (int slot = 0; slot < itemsPerGroup_; ++slot)
            group.push_back(cloneItem());
        pool_.push_back(group);
        refreshGroup(group, index);
    }
}

Node* QVInfiniteScrollLayer::cloneItem()
{
    Node* cell = makeItem_();
    if (!cell)
        cell = Node::create();
    cell->setAnchorPoint(kAnchorCenter);
    cell->setVisible(false);
    applyClipToMenus(cell);
    return addChild(cell);
}

void QVInfiniteScrollLayer::applyClipToMenus(Node* node)
{
    if (auto* menu = dynamic_cast<QVIgnoreMoveMenu*>(node)) {
        menu->setClipToBounds(true);
        menu->setClipScrollLayer(this);
    }
    for (Node* child : node->getChildren())
        applyClipToMenus(child);
}

void QVInfiniteScrollLayer::refreshGroup(const Group& group, int groupIndex)
{
    for (int slot = 0; slot < std::ssize(group); ++slot) {
        Node* cell = group[slot];
        // With 10 items in threes, group 3 shows item 9 in its first slot and hides the other two.
        const int index = groupIndex * itemsPerGroup_ + slot;
        const bool hasItem = index < itemCount_;
        cell->setVisible(hasItem);
        if (!hasItem)
            continue;

        cell->setPosition(primaryAxis().at(getGroupPrimaryCenter(groupIndex)) +
                          secondaryAxis().at(getGroupSecondaryCenter(slot)));
        const bool firstShowing = shownNodes_.insert(cell).second;
        if (refreshItem_)
            refreshItem_(index, cell, firstShowing);
    }
}

// Recycling

int QVInfiniteScrollLayer::calcTargetFirstGroup() const
{
    if (pool_.empty())
        return 0;
    const Point way = getContentOffset() - offsetAfter(0);
    // Margin 20, pitch 110 and 570 scrolled: 550 / 110 = 5 is the first visible group, and with 2
    // spare ones the pool starts at 3.
    const float scrolled = (isVertical() ? way.y : -way.x) - leadingMargin_;
    const int firstVisible = static_cast<int>(std::max(0.0f, scrolled / pitch(primaryAxis())));
    return std::max(0, firstVisible - bufferRows_);
}

void QVInfiniteScrollLayer::containerDidScroll()
{
    if (pool_.empty())
        return;
    const int groups = calcTargetFirstGroup() - firstGroup_;
    // A leap this long keeps no group in the pool, so all are refilled in place.
    if (std::abs(groups) >= poolSize()) {
        firstGroup_ += groups;
        reloadVisible();
    } else if (groups > 0) {
        recycleFrontToBack(groups);
    } else {
        recycleBackToFront(-groups);
    }
}

void QVInfiniteScrollLayer::recycleFrontToBack(int groups)
{
    for (int i = 0; i < groups; ++i) {
        pool_.push_back(std::move(pool_.front()));
        pool_.pop_front();
        ++firstGroup_;
        // firstGroup_ has already gone up, so this is the group just past the old last one: from 3
        // with 9 groups, 4 + 8 = 12.
        refreshGroup(pool_.back(), firstGroup_ + poolSize() - 1);
    }
}

void QVInfiniteScrollLayer::recycleBackToFront(int groups)
{
    for (int i = 0; i < groups; ++i) {
        pool_.push_front(std::move(pool_.back()));
        pool_.pop_back();
        --firstGroup_;
        refreshGroup(pool_.front(), firstGroup_);
    }
}

void QVInfiniteScrollLayer::containerWillAnimate()
{
    // The view reports only a raw move's end, so this timer recycles in every frame on the way.
    unschedule(kAnimationTimer);
    schedule(kAnimationTimer, 0, [this] { onScrollAnimTick(); });
}

void QVInfiniteScrollLayer::onScrollAnimTick()
{
    containerDidScroll();
    // Checked after the scroll, so the final place is laid out too.
    if (getContainer()->getRunningActionCount() == 0)
        unschedule(kAnimationTimer);
}

}  // namespace quorvanti
