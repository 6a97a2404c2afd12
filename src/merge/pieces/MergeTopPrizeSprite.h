#pragma once

#include "engine/Engine.h"

/// A button for a prize, a fish or a decoration, which a skeleton shows off.
class MergeTopPrizeSprite : public MenuItemSprite {
public:
    static MergeTopPrizeSprite* create(MenuCallback callback, int prizeID)
    {
        return make<MergeTopPrizeSprite>(std::move(callback), prizeID);
    }
    bool init(MenuCallback callback, int prizeID);

    int getPrizeID() const { return prizeID_; }
    void setPrizeID(int prizeID) { prizeID_ = prizeID; }
    /// A skeleton with a "_play" and a "_loop" animation for the prize.
    void setPrizeAnimation(Skeleton* animation);
    void displayCardAction();

    void selected() override;
    void unselected() override;

private:
    int prizeID_ = 0;
    Skeleton* animation_ = nullptr;
};
