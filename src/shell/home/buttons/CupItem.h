#pragma once

#include "common_ui/SideButton.h"

/// The way to the trophy room.
class CupItem : public SideButton {
public:
    static CupItem* create(MenuCallback callback) { return make<CupItem>(std::move(callback)); }
    bool init(MenuCallback callback);

    void startAnimation();

private:
    Skeleton* cup_ = nullptr;
};
