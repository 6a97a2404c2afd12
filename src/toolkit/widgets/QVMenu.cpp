/*
 * Stacks buttons in the order given, finds the first usable one at a point, and lays buttons out
 * in centred rows or columns.
 */
#include "toolkit/widgets/QVMenu.h"

namespace quorvanti {

bool QVMenu::initWithArray(const RefVector<MenuItem>& items)
{
    setPosition(windowCenter());
    int zOrder = 0;
    for (const auto& item : items)
        addChild(item, zOrder++);
    return true;
}

std::vector<MenuItem*> QVMenu::getItems() const
{
    std::vector<MenuItem*> items;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child))
            items.push_back(item);
    }
    return items;
}

// Hidden and disabled buttons are passed over, so a usable one that overlaps them can still be
// found.
MenuItem* QVMenu::getItemAt(Point world) const
{
    for (MenuItem* item : getItems()) {
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

void QVMenu::alignInLines(const std::vector<int>& itemsPerLine, bool linesAreRows)
{
    const std::vector<MenuItem*> items = getItems();
    const Point along = linesAreRows ? Point{windowSize().width, 0} : Point{0, -windowSize().height};
    const Point across = linesAreRows ? Point{0, -1} : Point{1, 0};

    size_t placed = 0;
    float depth = 0;
    for (const int count : itemsPerLine) {
        const size_t end = std::min(items.size(), placed + std::max(count, 0));
        float thickness = 0;
        for (size_t i = placed; i < end; ++i) {
            const Size size = items[i]->getScaledSize();
            thickness = std::max(thickness, linesAreRows ? size.height : size.width);
        }
        // Positions are relative to the menu: three slots in a window 400 wide land at -100, 0 and
        // 100. The step depends on the full count, so a line that runs out of items leaves its
        // last slots empty.
        for (int slot = 1; placed < end; ++slot)
            items[placed++]->setPosition(along * (slot / (count + 1.0f) - 0.5f) + across * (depth + thickness / 2));
        depth += thickness + kItemGap;
    }

    // The depth includes a gap after the last line, which is taken off here. Rows 40 and 60 high
    // give 110, so they move up by 52.5 and span 105 around the menu's position.
    const Point toMiddle = across * ((kItemGap - depth) / 2);
    for (size_t i = 0; i < placed; ++i)
        items[i]->setPosition(items[i]->getPosition() + toMiddle);
}

}  // namespace quorvanti
