#pragma once

#include "dialogs/result/ResultDialog.h"
#include "ranked/result/RankedMatchOverLayerDelegate.h"

/// The end of a ranked deal: both scores and their league points, and the offer to double the player's.
/// The table has booked the result before it opens.
class RankedMatchOverLayer : public ResultDialog {
public:
    static RankedMatchOverLayer* create(GameData* deal) { return make<RankedMatchOverLayer>(deal); }
    bool init(GameData* deal);

    RankedMatchOverLayerDelegate* getRankedMatchOverLayerDelegate() const { return overDelegate_; }
    void setRankedMatchOverLayerDelegate(RankedMatchOverLayerDelegate* delegate) { overDelegate_ = delegate; }

private:
    float alertLayerShadowOpacity() override { return 0.85f; }
    void loadResources();
    void oldUi();
    void addOutcome();
    void addDan();
    Node* getHeaderNode() const;
    Node* getLabelNode(bool ofPlayer);
    Node* getIconNode() const;
    bool hasEarnedRewards() const;

    GameOverAdItem* createVideoItem(MenuCallback callback, bool needsVideo, float pulseDelay) const override;
    std::string countUpText(int step, int multiple) const override;
    void payDouble() override;
    void reportDismiss() override;

    RankedMatchOverLayerDelegate* overDelegate_ = nullptr;
    int playerChange_ = 0;
    bool isWon_ = false;
};
