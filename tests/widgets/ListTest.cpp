/*
 * Scrolls two kinds of list and checks that the right items stand in the right places while few
 * cells are made. The infinite list gets callbacks that make a cell and show an item in it; the
 * table asks its fixture, which serves as both data source and delegate. Both fixtures count the
 * cells they make, which is how the tests prove that scrolling reuses them.
 */
#include "WidgetTest.h"

#include "toolkit/widgets/scroll/QVInfiniteScrollLayer.h"
#include "toolkit/widgets/scroll/QVTableLayer.h"

namespace {

/// Cells of 40 points with gaps of 10 in a view of 300; each is tagged with the index it shows.
class InfiniteListTest : public WidgetTest {
protected:
    void fill(int count, int perGroup, QVInfiniteScrollDirection direction)
    {
        const auto makeCell = [this] {
            ++cellsMade_;
            return Node::create({40, 40});
        };
        // Runs again when a cell is reused, so the tag names the item shown now. The flag should
        // be true once per cell, so firstShowings_ should equal cellsMade_.
        const auto showItem = [this](int index, Node* cell, bool first) {
            cell->setTag(index);
            firstShowings_ += first;
        };
        list_->setData(count, makeCell, 40, 40, 10, 10, showItem, perGroup, 20, direction);
    }

    const Node* cellOf(int index) const
    {
        for (const Node* cell : list_->getContainer()->getChildren()) {
            // A hidden cell may still carry the tag of an item it showed earlier.
            if (cell->isVisible() && cell->getTag() == index)
                return cell;
        }
        return nullptr;
    }

    /// Every row of four that reaches into the view has its cells, in their places.
    testing::AssertionResult hasNoHoles(int count) const
    {
        const float contentTop = list_->getContentOffset().y + list_->getContentSize().height;
        for (int index = 0; index < count; ++index) {
            // Four cells and three gaps take 190 of the 300 points, so the first centre is at 55 +
            // 20 = 75. Downwards it is the leading space of 20 plus half a cell. Item 5, for
            // example, belongs at x = 125 and 90 below the content's top.
            const Point place{75 + index % 4 * 50, contentTop - 40 - index / 4 * 50};
            // Half a cell beyond both edges of the view, so a cell that shows even a sliver is
            // checked.
            const bool isInView = place.y > -20 && place.y < 320;
            if (isInView && (!cellOf(index) || cellOf(index)->getWorldPosition().distanceTo(place) > 0.01f))
                return testing::AssertionFailure() << "item " << index << " is not in its place";
        }
        return testing::AssertionSuccess();
    }

    QVInfiniteScrollLayer* list_ = scene()->addChild(QVInfiniteScrollLayer::create({300, 300}));
    int cellsMade_ = 0;
    int firstShowings_ = 0;
};

TEST_F(InfiniteListTest, ALongListKeepsAFixedNumberOfCells)
{
    // Not a multiple of four, so the last row has only three cells.
    constexpr int kCount = 1003;
    fill(kCount, 4, kQVInfiniteScrollVertical);
    const auto watchFor = [&](int frameCount) {
        for (int frame = 0; frame < frameCount; ++frame) {
            runFrames(1);
            // Checked after single frames, since a hole might close again by the end of the
            // movement. A failure leaves only this lambda, not the whole test.
            ASSERT_TRUE(hasNoHoles(kCount));
        }
    };

    for (const float way : {200, 4000, -150, -4000}) {
        flick({150, 150}, {0, way});
        watchFor(90);
    }
    list_->jumpToIndex(400, 1);
    watchFor(120);
    list_->moveByShowView({0, 900}, 0.5f);
    watchFor(40);
    // Far past the end, so the list must stop at its last row, where the offset is 0.
    list_->jumpToIndex(5000);
    watchFor(1);

    EXPECT_EQ(list_->getContentOffset().y, 0);
    EXPECT_TRUE(cellOf(kCount - 1));
    EXPECT_FALSE(cellOf(kCount));
    // Up to seven rows reach into the view at once, as five whole rows and six gaps take only 260
    // of its 300 points. Three more rows are in reserve, which makes 40 cells for 1003 items.
    EXPECT_EQ(cellsMade_, (7 + 2 + 1) * 4);
    EXPECT_EQ(firstShowings_, cellsMade_);
}

TEST_F(InfiniteListTest, ItGrowsByItsTailSpaceAndFollowsANewCount)
{
    // Both are set before the data, which is laid out with them.
    list_->setBufferRows(0);
    list_->setTailSpace(75);
    fill(80, 4, kQVInfiniteScrollVertical);
    // Leading space, 20 rows of 50 without the last gap, and the tail: 1085. The last row
    // therefore ends 75 above the bottom.
    EXPECT_EQ(list_->getContentSize(), Size(300, 20 + 20 * 50 - 10 + 75));
    list_->jumpToIndex(79);
    EXPECT_EQ(cellOf(79)->getWorldBox().bottom(), 75);

    // First longer, then much shorter while the list is scrolled down, so the view must move back
    // to where there are still items.
    for (const int count : {160, 43}) {
        list_->setDataCount(count);
        EXPECT_TRUE(hasNoHoles(count));
    }

    fill(3, 4, kQVInfiniteScrollVertical);
    // One row needs far less than the view, so the content is raised to the view's size. The cells
    // of the earlier data must be gone except for one row's worth.
    EXPECT_EQ(list_->getContentSize(), Size(300, 300));
    EXPECT_EQ(list_->getContainer()->getChildCount(), 4);
    EXPECT_TRUE(hasNoHoles(3));
}

TEST_F(InfiniteListTest, AHorizontalListRunsRightwardsWithItsColumnsFromTheBottom)
{
    fill(100, 2, kQVInfiniteScrollHorizontal);
    list_->moveShowView({1000, 0}, 0.5f, false);
    wait(1);
    // A missing cell would be a null pointer in the checks below.
    ASSERT_TRUE(cellOf(40) && cellOf(43));
    // Item 40 opens column 20, so its centre is at 20 + 20 + 20 * 50 = 1040, less the 1000
    // scrolled. Two cells and a gap take 90 of the height, which puts the lower centre at 105 + 20
    // = 125.
    EXPECT_LT(cellOf(40)->getWorldPosition().distanceTo({40, 125}), 0.01f);
    EXPECT_LT(cellOf(43)->getWorldPosition().distanceTo({90, 175}), 0.01f);
}

class TableTest : public WidgetTest, public QVTableLayerDataSource, public QVTableLayerDelegate {
protected:
    QVTableLayer* open(unsigned rows, bool growingRows = false)
    {
        // Set before the table exists, since it asks for these through the overrides below.
        rows_ = rows;
        growingRows_ = growingRows;
        QVTableLayer* table = scene()->addChild(QVTableLayer::create({200, 300}, this));
        table->setTableDelegate(this);
        return table;
    }

    unsigned numberOfRowsInTableLayer(QVTableLayer*) override { return rows_; }
    // A negative height leaves the row at the table's own 44 points.
    float tableLayerHeightForRow(QVTableLayer*, int row) override { return growingRows_ ? 20 + 10 * row : -1; }
    QVTableLayerCell* tableLayerCellForRow(QVTableLayer* table, int) override
    {
        // Only cells the table cannot supply from its store are counted as made.
        if (QVTableLayerCell* cell = table->dequeueReusableCellWithIdentifier("row"))
            return cell;
        ++cellsMade_;
        return QVTableLayerCell::create("row");
    }
    void tableLayerDidTouchRow(QVTableLayer*, int row) override { touchedRows_.push_back(row); }

    unsigned rows_ = 0;
    bool growingRows_ = false;
    int cellsMade_ = 0;
    std::vector<int> touchedRows_;
};

TEST_F(TableTest, RowsHangFromTheTopAndOnlyThoseInViewHaveCells)
{
    QVTableLayer* table = open(3);
    // Three rows take just 132 points, yet the content is kept one point higher than the view.
    EXPECT_EQ(table->getContentSize().height, 301);
    EXPECT_EQ(table->cellForRow(2)->getWorldBox(), Rect(0, 300 - 3 * 44, 200, 44));

    table = open(30, true);
    table->setContentOffset(table->getContentOffset() + Point{0, 100});
    EXPECT_FALSE(table->cellForRow(2));
    // Rows 0 to 2 are 20 + 30 + 40 = 90 high, so a scroll of 100 hides them and puts the top of
    // row 3 at 310. At 50 high, it ends at 260. Rows 3 to 7 then fill the view, hence five cells.
    EXPECT_EQ(table->cellForRow(3)->getWorldBox(), Rect(0, 260, 200, 50));
    EXPECT_EQ(table->getContainer()->getChildCount(), 5);
}

TEST_F(TableTest, ACellThatHasJustLeftIsUsedForTheNextRow)
{
    QVTableLayer* table = open(100);
    const int atFirst = cellsMade_;
    for (int row = 0; row < 20; ++row)
        table->setContentOffset(table->getContentOffset() + Point{0, 44});
    // Twenty rows come into view, but only a single extra cell is made; from then on the cells
    // just go round.
    EXPECT_EQ(cellsMade_, atFirst + 1);
    EXPECT_EQ(table->cellForRow(20)->getWorldBox().top(), 300);
}

TEST_F(TableTest, ATapReportsItsRowAndADragOrATouchOutsideDoesNot)
{
    QVTableLayer* table = open(100);
    // This is 60 below the top, inside row 1, which spans 44 to 88. The row is marked as soon as
    // it is touched and cleared on release.
    input().touchDown({100, 240});
    EXPECT_TRUE(table->cellForRow(1)->getIsSelected());
    input().touchUp({100, 240});
    EXPECT_FALSE(table->cellForRow(1)->getIsSelected());

    pull({100, 240}, {0, 20});
    // Above the table's upper edge at 300, so no row may react.
    tap({100, 310});
    EXPECT_FALSE(table->cellForRow(0)->getIsSelected());
    EXPECT_EQ(touchedRows_, std::vector{1});
}

}  // namespace
