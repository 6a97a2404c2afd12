#pragma once

#include "dialogs/result/GameOverAdItem.h"

/// The button that doubles the league points of a ranked deal.
class RankedMatchOverAdItem : public GameOverAdItem {
public:
    /// One that costs a video wears its badge.
    static RankedMatchOverAdItem* create(MenuCallback callback, bool needsVideo, float pulseDelay)
    {
        return make<RankedMatchOverAdItem>(std::move(callback), needsVideo, pulseDelay);
    }
    bool init(MenuCallback callback, bool needsVideo, float pulseDelay);
};
