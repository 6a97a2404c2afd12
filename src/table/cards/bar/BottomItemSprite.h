#pragma once

#include "engine/Engine.h"

class QVLabel;

namespace quorvanti {
class QVLabelSpriteFrame;
}

enum BottomItemType : int {
    kBottomItemHint = 1,
    kBottomItemUndo = 2,
    kBottomItemNewGame = 4,
    kBottomItemSetting = 5,
    kBottomItemThemes = 6,
    kBottomItemMagicStick = 7,
};

/// A button of the table's bar: an icon over a caption, or the wand with its count. It dims under the finger.
class BottomItemSprite : public MenuItemSprite {
public:
    /// Null for an unknown type. "GameLayer/BottomLayer.plist" must be loaded.
    static BottomItemSprite* create(BottomItemType type, MenuCallback callback, bool wide = false)
    {
        return make<BottomItemSprite>(type, std::move(callback), wide);
    }
    bool init(BottomItemType type, MenuCallback callback, bool wide);

    /// The wand button shows how many wands the player has, or a plus for none.
    void updateMagicNum();
    /// The new-game button starts and stops calling for attention.
    void startAction();
    void stopAction();
    void showRedPointSprite();
    void hiddenRedPointSprite() { removeAndClear(redPoint_); }
    /// A disabled button is faint.
    void setItemEnabled(bool enabled);

    void selected() override;
    void unselected() override;

private:
    void addWand(const char* frame);

    Sprite* redPoint_ = nullptr;
    quorvanti::QVLabelSpriteFrame* magicNum_ = nullptr;
    Skeleton* newGameAnimation_ = nullptr;
    bool isCalling_ = false;
};
