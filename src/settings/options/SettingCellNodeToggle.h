#pragma once

#include "engine/Engine.h"
#include "settings/options/SettingCellType.h"

class SetItemNode;

/// A row that shows one state of a setting: a switch, the choice of regular or large, or the three speeds.
class SettingCellNodeToggle : public MenuItemSprite {
public:
    /// Null for a type that is none of those.
    static SettingCellNodeToggle* create(SettingCellType type, MenuCallback callback)
    {
        return make<SettingCellNodeToggle>(type, std::move(callback));
    }
    bool init(SettingCellType type, MenuCallback callback);

    SettingCellType getCellType() const { return cellType_; }
    /// In the speed row, lights the current speed.
    void refreshItem();

private:
    Node* createFace();
    Node* getNormalSprite() const;
    Node* getFontSizeNode(bool cardNumbers) const;
    Node* getActionSpeedNode();

    SettingCellType cellType_{};
    std::vector<SetItemNode*> speedButtons_;
};
