#pragma once

#include "engine/Engine.h"
#include "settings/options/SettingCellType.h"

/// A row that opens something: a title and an arrow.
class SettingCellNodeNormal : public MenuItemSprite {
public:
    /// Null for a type that opens nothing.
    static SettingCellNodeNormal* create(SettingCellType type, MenuCallback callback)
    {
        return make<SettingCellNodeNormal>(type, std::move(callback));
    }
    bool init(SettingCellType type, MenuCallback callback);

    void selected() override;
    void unselected() override;

private:
    Node* trailing_ = nullptr;  ///< the arrow and any value: what shrinks under the finger
};
