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

    // Other ways to end a spin that is under way. The dialog itself uses none of them.

    /// The wheel glides to its prize within two turns.
    void stopSpinAction() override;
    /// Starts a video, and keeps the wheel turning until that ends. False when none starts.
    bool stopSpinByVideo();
    /// Turns the wheel frame by frame instead: up to speed, then ever more slowly onto the prize.
    void stopSpinByFrames();

    int alertLayerTag() override { return kTag; }
    void onBackKey() override { layerDismiss(); }
    void onEnterTransitionDidFinish() override;

private:
    void showWinsNeeded(int wins);
    void showSpinOffer();
    void addCheckBox();
    void btnItemAction();
    void startSpinAction();
    void haltWheel();
    float degreesToPrize() const;
    void updateSpinRotation();
    void noLongerAppearItem();

    Sprite* createPrizeIcon() const override;
    void prizeWillBeClaimed() override { hideClaimButtons(); }
    void prizeWillBeDoubled() override { hideClaimButtons(); }
    bool postsGoldChange() const override { return getbIsGold(); }

    Node* description_ = nullptr;
    MenuItem* checkBox_ = nullptr;
    Sprite* tick_ = nullptr;
    bool isHelpPending_ = false;
    float spinSpeed_ = 0;   // degrees a frame
    float spinRemain_ = 0;  // degrees
};
