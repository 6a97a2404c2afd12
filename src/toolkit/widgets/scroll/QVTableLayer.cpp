/*
 * Shows the rows of a data source in a vertical scroll view, keeping cells just for the rows in
 * sight. reloadData measures the rows, sizes the container and drops the old cells;
 * refreshVisibleCells keeps the cells of rows still in view and asks the data source for the
 * others. Row places count down from the top of the content, while offsets and cell positions
 * count up from the bottom. A touch highlights a cell until it moves or ends.
 */
#include "toolkit/widgets/scroll/QVTableLayer.h"

namespace quorvanti {

bool QVTableLayer::init(Size viewSize, QVTableLayerDataSource* dataSource)
{
    dataSource_ = dataSource;
    setStyle(kQVScrollLayerStyleVertical);
    setClipToBounds(true);
    return QVScrollLayer::init(viewSize);
}

void QVTableLayer::setRowHeight(float height)
{
    // getVisibleCellRowsInfo divides by this height, so it must stay above 0.
    rowHeight_ = height > 0 ? height : 1;
    if (getParent())
        reloadData();
}

// Rows

void QVTableLayer::reloadData()
{
    const bool wasEmpty = rowCount_ == 0;
    rowCount_ = dataSource_ ? static_cast<int>(dataSource_->numberOfRowsInTableLayer(this)) : 0;

    // A point more than the view, so that even a short table gives under the finger.
    const Size view = getBoundSize();
    getContainer()->setContentSize({view.width, std::max(measureRows(), view.height + 1)});
    // After the table shrinks, the old offset can lie beyond the new top: in a view of 400, going
    // from 1000 to 500 points moves the top offset from -600 to -100.
    if (wasEmpty || getContentOffset().y < getTopOffset().y)
        getContainer()->setPosition(getTopOffset());

    for (const auto& [row, cell] : std::exchange(visibleCells_, {}))
        cell->removeFromParent();
    reusableCells_.clear();
    refreshVisibleCells();
}

float QVTableLayer::measureRows()
{
    rowPlaces_.clear();
    // A negative height for row 0 means equal rows; the list then stays empty, which tells placeOf
    // to multiply instead. Negative heights further on count as 0, which keeps the bottoms in
    // order for the binary search.
    if (rowCount_ == 0 || dataSource_->tableLayerHeightForRow(this, 0) < 0)
        return rowCount_ * rowHeight_;

    float bottom = 0;
    for (int row = 0; row < rowCount_; ++row) {
        const float top = bottom;
        bottom += std::max(0.0f, dataSource_->tableLayerHeightForRow(this, row));
        rowPlaces_.push_back({top, bottom, row});
    }
    return bottom;
}

QVTableLayer::QVTableCellRowPosInfo QVTableLayer::placeOf(int row) const
{
    return rowPlaces_.empty() ? QVTableCellRowPosInfo{row * rowHeight_, (row + 1) * rowHeight_, row} : rowPlaces_[row];
}

std::vector<QVTableLayer::QVTableCellRowPosInfo> QVTableLayer::getVisibleCellRowsInfo() const
{
    // The distance from the content's top. At 100, in a view of 400 with rows of 44, rows 2 to 11
    // are visible. Pulled past the top it is negative, and the rows start at 0.
    const float viewTop = getContentOffset().y - getTopOffset().y;
    const float viewBottom = viewTop + getBoundSize().height;
    int row = std::max(0, static_cast<int>(viewTop / rowHeight_));
    if (!rowPlaces_.empty())
        row = static_cast<int>(std::ranges::lower_bound(rowPlaces_, viewTop, {}, &QVTableCellRowPosInfo::bottom) -
                               rowPlaces_.begin());

    std::vector<QVTableCellRowPosInfo> places;
    for (; row < rowCount_ && placeOf(row).top <= viewBottom; ++row)
        places.push_back(placeOf(row));
    return places;
}

// Cells

void QVTableLayer::refreshVisibleCells()
{
    Cells leaving = std::exchange(visibleCells_, {});
    for (const QVTableCellRowPosInfo& place : getVisibleCellRowsInfo()) {
        if (auto kept = leaving.extract(place.row))
            visibleCells_.insert(std::move(kept));
        else
            addCell(place);
    }

    // Emptied after the loop, as the data source may draw on cells that left in the previous
    // refresh; those leaving now serve the next one.
    reusableCells_.clear();
    for (const auto& [row, cell] : leaving) {
        reusableCells_.push_back(cell);
        cell->removeFromParent();
        // Removal ends a highlight's fade, which must not come back half done in another row.
        cell->setSelected(cell->getIsSelected());
    }
}

void QVTableLayer::addCell(const QVTableCellRowPosInfo& place)
{
    QVTableLayerCell* cell = dataSource_ ? dataSource_->tableLayerCellForRow(this, place.row) : nullptr;
    // A row without a cell stays blank and is asked for again at the next refresh.
    if (!cell)
        return;
    cell->setContentSize({getBoundSize().width, place.bottom - place.top});
    // Converts from top-down to bottom-up: a row ending at 132 in content 500 high sits at 368.
    visibleCells_[place.row] = addChildAt(cell, {0, getContentSize().height - place.bottom});
}

QVTableLayerCell* QVTableLayer::dequeueReusableCellWithIdentifier(const std::string& identifier)
{
    const auto found = std::ranges::find(reusableCells_, identifier, &QVTableLayerCell::getReuseIdentifier);
    if (found == reusableCells_.end())
        return nullptr;
    QVTableLayerCell* cell = *found;
    autorelease(cell);
    reusableCells_.erase(found);
    return cell;
}

QVTableLayerCell* QVTableLayer::cellForRow(int row) const
{
    const auto found = visibleCells_.find(row);
    return found == visibleCells_.end() ? nullptr : found->second.get();
}

// Touches

bool QVTableLayer::onTouchBegan(const Touch& touch)
{
    if (!QVScrollLayer::onTouchBegan(touch))
        return false;
    endPress();
    for (const auto& [row, cell] : visibleCells_) {
        if (!cell->containsWorldPoint(touch.location))
            continue;
        // Remembers the earlier state, so that endPress does not deselect a cell that was selected
        // before the touch.
        press_ = Press{row, cell, cell->getIsSelected()};
        cell->setSelected(true, true);
        break;
    }
    return true;
}

void QVTableLayer::onTouchMoved(const Touch& touch)
{
    // The smallest move ends the press, so a scroll does not reach the delegate as a touched row.
    if (touch.location != touch.startLocation)
        endPress();
    QVScrollLayer::onTouchMoved(touch);
}

void QVTableLayer::onTouchEnded(const Touch& touch)
{
    if (press_ && tableDelegate_)
        tableDelegate_->tableLayerDidTouchRow(this, press_->row);
    endPress();
    QVScrollLayer::onTouchEnded(touch);
}

void QVTableLayer::endPress()
{
    if (const auto press = std::exchange(press_, std::nullopt); press && !press->wasSelected)
        press->cell->setSelected(false, true);
}

}  // namespace quorvanti
