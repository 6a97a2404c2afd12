#pragma once

#include "dialogs/result/GameOverLayerDelegate.h"
#include "dialogs/result/ResultDialog.h"

enum GameOverLabelType : int { kGameOverLabelTime = 1, kGameOverLabelMoves, kGameOverLabelScore };

/// The celebration of a won deal: its time, moves and score, what it earned, and the offer to double the coins.
/// The rewards are already pending in the profile when it opens.
class GameOverLayer : public ResultDialog {
public:
    static GameOverLayer* create(GameData* deal) { return make<GameOverLayer>(deal); }
    bool init(GameData* deal);

    GameOverLayerDelegate* getGameOverLayerDelegate() const { return gameOverDelegate_; }
    void setGameOverLayerDelegate(GameOverLayerDelegate* delegate) { gameOverDelegate_ = delegate; }

    /// Credits what is pending, saves, and asks the delegate for the next deal.
    void newDealItemAction();
    void layerDismiss() { dismiss(); }
    void goldBonusActionDone() { reportMenuItem(1); }
    void hiddenVideoItemSprite();
    Point getVideoItemSpritePos() const;

    /// A row of the result. A best score lights up after `wait`.
    Node* getLabelNode(GameOverLabelType type, float wait);
    /// The same with a record badge, or the standing record, at its right.
    Node* getNewLabelNode(GameOverLabelType type, float wait);

private:
    void oldUi();
    void addVictory();
    Node* getIconNode();
    int valueOf(GameOverLabelType type) const;
    static void creditPendingRewards();

    GameOverAdItem* createVideoItem(MenuCallback callback, bool needsVideo, float pulseDelay) const override;
    std::string countUpText(int step, int multiple) const override;
    void payDouble() override;
    void reportDismiss() override;

    GameOverLayerDelegate* gameOverDelegate_ = nullptr;
    int goldBonus_ = 0;
};
