#pragma once

#include "profile/features/ranked/RankedMatchData.h"
#include "ranked/league/RankedMatchLayerDelegate.h"
#include "toolkit/widgets/QVAlertLayer.h"

class DanBox;
class LeagueTable;
class QVLabel;
class VersusPanel;

/// The league: the player's dan, the table of ten and the next opponent. Opening it applies the points that the last
/// ranked deal left pending, and celebrates a promotion.
class RankedMatchLayer : public QVAlertLayer, public QVAlertLayerDelegate {
public:
    static constexpr int kTag = 1021;

    /// Null before the first season.
    static RankedMatchLayer* create() { return make<RankedMatchLayer>(); }
    bool init();

    RankedMatchLayerDelegate* getRankedMatchLayerDelegateDelegate() const { return rankedDelegate_; }
    void setRankedMatchLayerDelegateDelegate(RankedMatchLayerDelegate* delegate) { rankedDelegate_ = delegate; }
    RankedMatchData* getRankedMatchData() const { return league_; }

    int alertLayerTag() override { return kTag; }
    /// Closes the help or the promotion if one is open, and otherwise the screen. Refused while points are moving.
    void dismiss() override;
    void alertLayerDelegateDidDismiss(QVAlertLayer* dialog) override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0.85f; }
    void didShowActionDone() override;
    void loadResources();
    void addHeader();
    void showDans();
    void UpdateDecLabel();

    void applyPendingPoints(RankedMatchItemData& player);
    void findOpponentAfter(float earliest);
    void showMatchPkNode();
    void showRankedMatchLevelUpLayer();
    void levelUpUpdateUi();
    /// False when it is open already.
    bool showRankedMatchHelpLayer();

    void showHelpAction() { showRankedMatchHelpLayer(); }
    void closeItemAction();
    void playItemAction();

    RankedMatchLayerDelegate* rankedDelegate_ = nullptr;
    RefPtr<RankedMatchData> league_;
    LeagueTable* table_ = nullptr;
    VersusPanel* versus_ = nullptr;
    DanBox* currentDan_ = nullptr;
    DanBox* bestDan_ = nullptr;
    QVLabel* description_ = nullptr;
    bool isMovingPoints_ = false;
};
