#pragma once

#include "themes/shop/ThemeShop.h"
#include "toolkit/widgets/QVAlertLayer.h"

class QVLabel;
class RewardedVideoOffer;
class VideoButton;

/// The day's offer of one theme that the player does not own: 30 % off, or free for a video.
class LuckyThemeLayer : public QVAlertLayer {
public:
    /// Null when there is nothing left to offer.
    static LuckyThemeLayer* create() { return make<LuckyThemeLayer>(); }
    bool init();

    Theme getOffer() const { return offer_; }
    /// Ignored from the start of a video until its theme is unlocked.
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0.9f; }
    Size alertLayerBackgroundContentSize() override;
    void loadResources();

    // The offer
    void addTitle();
    void addButtons();
    void addVideoOffer();
    void showThemeNode();
    Node* getGoldBtnNode() const;
    Node* getRefreshBtnNode() const;
    /// Clicks and answers true while the offer's buttons may act.
    bool acceptPress();
    void closItemAction();
    void goldItemAction();
    void refreshItemAction();
    void adItemAction();
    void videoAdsCompletedAction();

    // The reward
    void showRewardNode();
    float showRewardAction(Node* screen);
    void laterItemAction();
    void nowItemAction();

    Theme offer_;
    Node* shown_ = nullptr;
    MenuItemSprite* goldButton_ = nullptr;
    MenuItemSprite* refreshButton_ = nullptr;
    VideoButton* adItem_ = nullptr;
    RewardedVideoOffer* video_ = nullptr;
    Node* rewardScreen_ = nullptr;
    bool hasReportedGold_ = false;
};
