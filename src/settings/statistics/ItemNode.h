#pragma once

#include "engine/Engine.h"

class QVLabel;
class StatisticsData;

/// A record's games, without the deal that the profile still holds: that one is not lost yet.
struct GameTally {
    GameTally(const StatisticsData& record, int nowPlay);

    float winPercent() const { return total < 1 ? 0 : float(wins) / float(total) * 100; }
    float lossPercent() const { return total < 1 ? 0 : 100 - winPercent(); }

    int wins;
    int total;
};

/// One of the figures of the statistics, with its caption.
class ItemNode : public Node {
public:
    static constexpr int kRowCount = 7;
    /// All rows and the reset button fit the window in either layout.
    static Size rowSize();

    /// `nowPlay` is 1 while the profile holds a deal of the record's mode.
    static ItemNode* create(int row, const StatisticsData* record, int nowPlay)
    {
        return make<ItemNode>(row, record, nowPlay);
    }
    bool init(int row, const StatisticsData* record, int nowPlay);

    void refreshWithData(const StatisticsData* record, int nowPlay);

private:
    int row_ = 0;
    QVLabel* value_ = nullptr;
};
