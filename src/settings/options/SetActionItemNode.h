#pragma once

#include "settings/options/SettingRowLook.h"

/// A speed button of `SetActionItemNode`.
class SetActionItem : public QVMenuItemNormalSprite {
public:
    /// 0 is slow, 1 the middle speed and 2 quick.
    static SetActionItem* create(int index, MenuCallback callback)
    {
        return make<SetActionItem>(index, std::move(callback));
    }
    bool init(int index, MenuCallback callback);

    void showOnSp() { pill_->showChosen(true); }
    void showOffSp() { pill_->showChosen(false); }
    void hiddenOnSp() { pill_->hidePill(true); }
    void hiddenOffSp() { pill_->hidePill(false); }

private:
    OptionPill* pill_ = nullptr;
};

/// The three speeds as a row that stands by itself, outside a list. It posts nothing.
class SetActionItemNode : public Node {
public:
    static SetActionItemNode* create(SettingCellType type) { return make<SetActionItemNode>(type); }
    bool init(SettingCellType type);

    SettingCellType getSettingCellType() const { return cellType_; }
    /// Lights the current speed.
    void refreshItem();

private:
    void slowBtnItemAction() { speedItemAction(kSpeedOptions[0].speed); }
    void midBtnItemAction() { speedItemAction(kSpeedOptions[1].speed); }
    void quickBtnItemAction() { speedItemAction(kSpeedOptions[2].speed); }
    void speedItemAction(float speed);

    SettingCellType cellType_{};
    std::array<SetActionItem*, kSpeedOptions.size()> items_{};
};
