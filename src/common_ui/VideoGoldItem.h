#pragma once

#include "common_ui/SideButton.h"

/// The offer of coins for a video. At home it stands on a plate, on the table it is bare.
class VideoGoldItem : public SideButton {
public:
    static VideoGoldItem* create(MenuCallback callback, bool onTable)
    {
        return make<VideoGoldItem>(std::move(callback), onTable);
    }
    bool init(MenuCallback callback, bool onTable);

    void startAnimation();

private:
    Skeleton* picture_ = nullptr;
};
