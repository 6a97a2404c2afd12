#pragma once

#include "engine/Engine.h"

class QVLabel;

/// The day's wins, counted towards the next box. It drops in at the top of the window, fills its bar by the latest
/// win and, at a milestone, opens the box and leaves.
class DailyWinPanel : public Node {
public:
    /// Exactly one of the first two is called, when the panel has had its say.
    struct Listener {
        std::function<void()> onFilled;
        std::function<void(int gold, int wands)> onBoxOpened;
        std::function<void()> onHelp;
    };

    /// Starts after `wait`. Without `countsAsWin` the bar stands still and no box is due.
    /// Null once the day's last box has been won.
    static DailyWinPanel* create(float wait, bool countsAsWin, Listener listener)
    {
        return make<DailyWinPanel>(wait, countsAsWin, std::move(listener));
    }
    bool init(float wait, bool countsAsWin, Listener listener);

private:
    void build();
    void showBar(float wins);
    void showCount(int wins);
    void fill(float wait, int from, int to);
    void onDailyMilestoneReached();

    Listener listener_;
    int span_ = 1;  // the wins from the last box to the next
    int gold_ = 0;
    int wands_ = 0;
    NineSlice* bar_ = nullptr;
    QVLabel* count_ = nullptr;
    Sprite* box_ = nullptr;
};
