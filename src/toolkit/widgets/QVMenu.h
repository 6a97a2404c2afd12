#pragma once

#include "engine/Engine.h"

namespace quorvanti {

/// The toolkit's menu. Unlike the engine's it starts at the window's centre, and of two
/// overlapping buttons presses the one added first.
class QVMenu : public Menu {
public:
    static QVMenu* create() { return createWithArray({}); }
    template <class... More>
    static QVMenu* create(MenuItem* first, More*... more)
    {
        return createWithArray({first, more...});
    }
    static QVMenu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    static QVMenu* createWithArray(const RefVector<MenuItem>& items) { return make<QVMenu>(items); }
    bool init(const RefVector<MenuItem>& items = {}) { return initWithArray(items); }
    bool initWithArray(const RefVector<MenuItem>& items);

    /// Whether a touch on a button is kept from what lies beneath.
    void updateTouchListener(bool swallow) { setSwallowsTouches(swallow); }

    MenuItem* getItemForTouch(const Touch& touch) const { return getItemAt(touch.location); }
    MenuItem* getItemAt(Point world) const override;

    void alignItemsVertically(float padding = kItemGap) { Menu::alignItemsVertically(padding); }
    void alignItemsHorizontally(float padding = kItemGap) { Menu::alignItemsHorizontally(padding); }
    /// Rows from the top with so many columns each, spread over the window's width.
    void alignItemsInColumns(const std::vector<int>& columnsPerRow) { alignInLines(columnsPerRow, true); }
    /// Columns from the left with so many rows each, spread over the window's height.
    void alignItemsInRows(const std::vector<int>& rowsPerColumn) { alignInLines(rowsPerColumn, false); }

    std::string getDescription() const { return format("<Menu | Tag = %d>", getTag()); }

private:
    static constexpr float kItemGap = 5;

    std::vector<MenuItem*> getItems() const;
    void alignInLines(const std::vector<int>& itemsPerLine, bool linesAreRows);
};

}  // namespace quorvanti

using quorvanti::QVMenu;
