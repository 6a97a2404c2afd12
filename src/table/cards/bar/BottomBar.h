#pragma once

#include "table/cards/bar/Banner.h"
#include "table/cards/bar/BottomItemSprite.h"

/// The five buttons along the table's bottom edge, and above them the wand, once the player knows it.
class BottomBar {
public:
    BottomBar(Node& table, std::function<void(BottomItemType)> onPress);

    void show();
    void hide();
    void setEnabled(bool enabled) { bottomMenu_->setEnabled(enabled); }
    void moveAboveBanner(float offset);
    /// The height of its lower edge.
    float getBottom() const { return bottomBarBg_->getPositionY(); }

    /// The new-game button calls for attention, or stops.
    void setNewGameCalling(bool calling) { calling ? newGameItem_->startAction() : newGameItem_->stopAction(); }

    /// Pops the wand button in.
    void showMagicItem();
    void pulseMagicItem();
    void updateMagicNum();
    /// (0, 0) without the button.
    Point getMagicItemPos() const;

private:
    BottomItemSprite* addItem(BottomItemType type, Point position);
    void addMagicItem();

    std::function<void(BottomItemType)> onPress_;
    NineSlice* bottomBarBg_ = nullptr;
    Menu* bottomMenu_ = nullptr;
    BottomItemSprite* newGameItem_ = nullptr;
    BottomItemSprite* magicItem_ = nullptr;
};
