#pragma once

#include "common_ui/SideButton.h"

/// The table's offer of a lucky spin: a little wheel that keeps turning.
class LuckySpinItem : public SideButton {
public:
    static LuckySpinItem* create(MenuCallback callback) { return make<LuckySpinItem>(std::move(callback)); }
    bool init(MenuCallback callback);

    /// Wobbles for attention, except while it is pressed.
    void startShakeAction() { startWobble(this); }

    void selected() override;
    void unselected() override;
};
