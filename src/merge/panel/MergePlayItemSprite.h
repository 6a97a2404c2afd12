#pragma once

#include "engine/Engine.h"

class QVLabel;

/// The button that puts a new item on the board. A red dot counts the plays that are left.
class MergePlayItemSprite : public MenuItemSprite {
public:
    static MergePlayItemSprite* create(MenuCallback callback) { return make<MergePlayItemSprite>(std::move(callback)); }
    bool init(MenuCallback callback);

    /// Shows the profile's count of plays.
    void checkRefreshView();
    /// How far up the button must go to keep its top edge, in a layout that shows it smaller.
    float getTopAlignOffsetY() const { return (1 - baseScale_) * getContentSize().height / 2; }

    void selected() override;
    void unselected() override;

private:
    static Node* buttonNode();
    /// The dot's distance from the top right corner.
    static Point getRedPointPos();
    Point redPointPlace() const { return getContentSize().at(kAnchorTopRight) - getRedPointPos(); }
    void showRedPointSprite();
    void hiddenRedPointSprite() { removeAndClear(redPoint_); }
    void showMagicNumLabel();
    void hiddenMagicNumLabel();
    void updateMagicNum();

    // These two are null while no play is left.
    Sprite* redPoint_ = nullptr;
    QVLabel* countLabel_ = nullptr;

    float baseScale_ = 1;
};
