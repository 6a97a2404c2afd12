#pragma once

#include "themes/wheels/RewardWheelLayer.h"

/// The home screen's wheel during the spin event: one free spin for every few wins.
class GameOverSpinLayer : public RewardWheelLayer {
public:
    static constexpr int kTag = 1009;

    static GameOverSpinLayer* create() { return make<GameOverSpinLayer>(); }
    bool init();

    /// Closes the help instead, when that is open.
    void layerDismiss();
    void showSpinHelpLayer();
    /// Cuts a spin short: the wheel glides to its prize within two turns.
    void stopSpinAction() override;

    int alertLayerTag() override { return kTag; }
    void onBackKey() override { layerDismiss(); }
    void onEnterTransitionDidFinish() override;

private:
    void showWinsNeeded(int wins);
    void showSpinOffer();
    void addCheckBox();
    void btnItemAction();
    void startSpinAction();
    void noLongerAppearItem();

    Sprite* createPrizeIcon() const override;
    void prizeWillBeClaimed() override { hideClaimButtons(); }
    void prizeWillBeDoubled() override { hideClaimButtons(); }
    bool postsGoldChange() const override { return getbIsGold(); }

    Node* description_ = nullptr;
    MenuItem* checkBox_ = nullptr;
    Sprite* tick_ = nullptr;
    bool isHelpPending_ = false;
};
