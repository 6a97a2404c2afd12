#pragma once

#include "engine/Engine.h"

class GameData;
class QVLabel;

class GameTopLayerDelegate {
public:
    virtual void gameTopLayerDelegate_RankedTimeOver() {}
    /// One of a ranked deal's two clocks has ticked.
    virtual void gameTopLayerDelegate_Update() = 0;

protected:
    ~GameTopLayerDelegate() = default;
};

/// The strip with score, time and moves. It runs the play clock, and in a ranked deal the countdown and the opponent.
class GameTopLayer : public Layer {
public:
    static constexpr int kRankedSeconds = 300;

    static GameTopLayer* create(GameData* deal) { return make<GameTopLayer>(deal); }
    bool init(GameData* deal);

    GameTopLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GameTopLayerDelegate* delegate) { delegate_ = delegate; }
    /// Stops the clocks and shows a deal that is about to start. A replay goes on with the seconds that were left.
    void showDeal(GameData* deal, bool replay);
    /// Takes the ranked deal once the opponents have been presented, and restarts the clocks if they may run.
    void showPkNode(GameData* deal);

    void updateScoreLabel();
    void updateMovesLabel();
    /// Shows the time. In a ranked deal it also takes a second off the countdown, and ends the deal at 0.
    void updatePlayTime();

    /// Neither clock starts until this is set.
    bool getDidPlayGames() const { return didPlayGames_; }
    void setDidPlayGames(bool playing) { didPlayGames_ = playing; }
    void startUpdateTime();
    void stopUpdateTime();
    void startAiUpdateTime();
    void stopAiUpdateTime();

    void layerIsLock() { topMenu_->setEnabled(false); }
    void layerIsUnlock() { topMenu_->setEnabled(true); }

private:
    void addLabels();
    void updateScoreLabelVec2();
    void showTime(int seconds);
    void updateTime();
    void updateAiTime();
    void backApp();

    Sheet sheet_{"GameLayer/GameTopLayer.plist"};
    RefPtr<GameData> gameData_;
    GameTopLayerDelegate* delegate_ = nullptr;
    Menu* topMenu_ = nullptr;
    QVLabel* scoreTitleLabel_ = nullptr;
    QVLabel* scoreLabel_ = nullptr;
    QVLabel* timeLabel_ = nullptr;
    QVLabel* movesLabel_ = nullptr;
    int rankedSecondsLeft_ = kRankedSeconds;
    bool didPlayGames_ = false;
};
