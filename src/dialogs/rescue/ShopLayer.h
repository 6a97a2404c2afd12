#pragma once

#include "dialogs/PauseItemType.h"
#include "toolkit/widgets/QVAlertLayer.h"

class GoldSprite;
class RewardedVideoOffer;
class VideoButton;
enum ShopConfigType : int;

/// Wands for coins or for a video. One wand of each purchase is used at once: the shop takes it and reports
/// `kPauseItemUseMagicStick`; the delegate dismisses it and makes the move.
class ShopLayer : public QVAlertLayer {
public:
    static ShopLayer* create() { return make<ShopLayer>(); }
    bool init();

    /// Wands have been paid for and are on their way to the counter.
    bool getIsShowAddAction() const { return isShowAddAction_; }
    void setIsShowAddAction(bool showing) { isShowAddAction_ = showing; }

    /// Refused while a purchase is under way.
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/ShopLayerBg.pvr.ccz"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/ShopLayer.plist"); }
    void addVideoItem();
    void addPack(ShopConfigType type, int row);

    void buyItemAction(ShopConfigType type);
    void videoItemAction();
    void closeItemAction();
    void flyWands(int count);
    void useBoughtWand();
    bool isPurchasing() const;

    RewardedVideoOffer* video_ = nullptr;
    VideoButton* videoItem_ = nullptr;
    GoldSprite* wandCounter_ = nullptr;
    bool isShowAddAction_ = false;
};
