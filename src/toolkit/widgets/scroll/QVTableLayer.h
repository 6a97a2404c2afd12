#pragma once

#include "toolkit/widgets/scroll/QVScrollLayer.h"
#include "toolkit/widgets/scroll/QVTableLayerCell.h"

#include <map>

namespace quorvanti {

class QVTableLayer;

class QVTableLayerDataSource {
public:
    virtual ~QVTableLayerDataSource() = default;

    virtual unsigned numberOfRowsInTableLayer(QVTableLayer*) = 0;
    /// Try `dequeueReusableCellWithIdentifier` before making one. Null leaves the row empty.
    virtual QVTableLayerCell* tableLayerCellForRow(QVTableLayer*, int row) = 0;
    /// A negative height for row 0 gives all rows the table's own row height.
    virtual float tableLayerHeightForRow(QVTableLayer*, int /*row*/) { return -1; }
};

class QVTableLayerDelegate {
public:
    virtual ~QVTableLayerDelegate() = default;

    virtual void tableLayerDidTouchRow(QVTableLayer*, int row) = 0;
};

/// Rows from a data source, top to bottom. Only the rows in view have cells. It loads on entering the stage.
class QVTableLayer : public QVScrollLayer {
public:
    /// A row's edges, measured down from the top of the content.
    struct QVTableCellRowPosInfo {
        float top;
        float bottom;
        int row;
    };

    static QVTableLayer* create(Size viewSize, QVTableLayerDataSource* dataSource = nullptr)
    {
        return make<QVTableLayer>(viewSize, dataSource);
    }
    bool init(Size viewSize, QVTableLayerDataSource* dataSource = nullptr);

    QVTableLayerDataSource* getTableDataSource() const { return dataSource_; }
    void setTableDataSource(QVTableLayerDataSource* dataSource) { dataSource_ = dataSource; }
    QVTableLayerDelegate* getTableDelegate() const { return tableDelegate_; }
    void setTableDelegate(QVTableLayerDelegate* delegate) { tableDelegate_ = delegate; }
    float getRowHeight() const { return rowHeight_; }
    void setRowHeight(float height);

    /// Asks the data source for everything again, keeping the offset where it can.
    void reloadData();
    /// A cell that has just scrolled out of view, or null.
    QVTableLayerCell* dequeueReusableCellWithIdentifier(const std::string& identifier);
    /// Null for a row out of view.
    QVTableLayerCell* cellForRow(int row) const;

    void onEnter() override { reloadData(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void containerDidScroll() override { refreshVisibleCells(); }

private:
    using Cells = std::map<int, RefPtr<QVTableLayerCell>>;

    struct Press {
        int row;
        RefPtr<QVTableLayerCell> cell;
        bool wasSelected;
    };

    /// Returns the height of all rows.
    float measureRows();
    QVTableCellRowPosInfo placeOf(int row) const;
    std::vector<QVTableCellRowPosInfo> getVisibleCellRowsInfo() const;
    void refreshVisibleCells();
    void addCell(const QVTableCellRowPosInfo& place);
    void endPress();

    QVTableLayerDataSource* dataSource_ = nullptr;
    QVTableLayerDelegate* tableDelegate_ = nullptr;
    float rowHeight_ = 44;
    int rowCount_ = 0;
    std::vector<QVTableCellRowPosInfo> rowPlaces_;  ///< empty while all rows are equally high
    Cells visibleCells_;
    RefVector<QVTableLayerCell> reusableCells_;
    std::optional<Press> press_;
};

}  // namespace quorvanti

using quorvanti::QVTableLayer;
using quorvanti::QVTableLayerDataSource;
using quorvanti::QVTableLayerDelegate;
