#pragma once

#include "engine/Engine.h"
#include "profile/features/daily/DailyChItemData.h"

/// A day's round badge: an empty disc, which a gold crown covers once the day is solved.
class IconNode : public Node {
public:
    /// With `awaitsSweep` the crown of a solved day is left transparent, for `showSweepAction`.
    static IconNode* create(DailyItemType state, bool awaitsSweep) { return make<IconNode>(state, awaitsSweep); }
    bool init(DailyItemType state, bool awaitsSweep);

    void setStatus(DailyItemType state, bool awaitsSweep);
    /// After `wait`, fades the crown in under a burst of stars. Returns the seconds of the fade.
    float showSweepAction(float wait);
    void showStar();
    /// Shows the crown at once.
    void showIcon();

private:
    Sprite* crown_ = nullptr;
    Node* gleam_ = nullptr;
};

constexpr bool isSolved(DailyItemType state)
{
    return state == kDailyItemSolved || state == kDailyItemSolvedAlt;
}
