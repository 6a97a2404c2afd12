#pragma once

#include "settings/FullPageDialog.h"

class ItemNode;
class QVLabel;

enum StatisticsSelectedItem : int {
    kStatisticsSelectedItemDrawOne = 0,
    kStatisticsSelectedItemDrawThree = 1,
    kStatisticsSelectedItemDailyChallenge = 2,
};

/// The player's record, one mode to a tab, and the button that clears all three.
class StatisticsLayer : public FullPageDialog {
public:
    static StatisticsLayer* create() { return make<StatisticsLayer>(); }
    bool init();

    /// Closes the reset warning if that is open; else returns to the dialog that pushed this one, or closes.
    void layerDismiss();
    void onBackKey() override { layerDismiss(); }

    void onEnter() override;
    void onExit() override { stopObserving(); }

private:
    /// A share of the games, as a ring and in figures.
    struct Ring {
        QVLabel* caption = nullptr;
        ProgressBar* bar = nullptr;
        QVLabel* label = nullptr;

        void show(float percent, int games) const;
    };

    void addTabs();
    Point tabPosition(int tab) const;
    Ring addRing(float side, const std::string& picture, const std::string& captionKey);
    void addFigures();

    void tabItemAction(StatisticsSelectedItem tab);
    void checkRefreshTapControlStatus();
    void refreshContent();
    void resetItemAction();
    void resetStatistics();

    StatisticsSelectedItem selectedTab_ = kStatisticsSelectedItemDrawOne;
    Sprite* highlight_ = nullptr;
    Ring wins_;
    Ring losses_;
    std::vector<ItemNode*> rows_;
};
