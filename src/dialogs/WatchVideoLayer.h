#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class GoldSprite;
class RewardedVideoOffer;
class VideoButton;

/// Free coins for a video: as an offer, or hidden, when it plays the video at once and shows only the payment.
class WatchVideoLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1002;

    /// With `deferGold` the coins are left pending, for the home screen to fly in.
    /// The hidden form is null when no video starts.
    static WatchVideoLayer* create(bool showLayer, bool deferGold)
    {
        return make<WatchVideoLayer>(showLayer, deferGold);
    }
    bool init(bool showLayer, bool deferGold);

    static int getGoldNum() { return 80; }
    bool getIsShowLayer() const { return isShowLayer_; }
    /// A video was completed, and the dialog will close by itself once it has paid.
    bool getIsShowAddAction() const { return isShowAddAction_; }

    int alertLayerTag() override { return kTag; }
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG670x640.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/WatchVideoLayer.plist"); }
    void addVideoOffer();
    void buildOffer();
    bool playUnseen();
    Point coinsPlace() const;

    void closItemAction();
    void AdItemAction();
    void videoAdsCompletedAction();
    void startGoldBonusAction();
    void goldBonusActionDone();
    void leave();

    RewardedVideoOffer* video_ = nullptr;
    VideoButton* adItem_ = nullptr;
    GoldSprite* counter_ = nullptr;  // none when the coins are deferred
    bool isShowLayer_ = true;
    bool isShowAddAction_ = false;
};
