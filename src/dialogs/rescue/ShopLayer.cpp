/*
 * Sells packs of wands for coins, or a few for a video, and spends one of them immediately. Coins
 * are charged at the press and a video pays through its reward callback, and both routes continue
 * in flyWands(). That locks the dialog, flies a wand to the counter and credits the pack, then
 * useBoughtWand() takes one back and reports the move. isPurchasing() spans the video and the
 * flight, and holds off coin purchases and closing meanwhile.
 */
#include "dialogs/rescue/ShopLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/HintSprite.h"
#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/VideoButton.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr float kVideoAttention = 15;
constexpr char kCategory[] = "UseMagicStick";
// The order here is the order on screen. The position also picks the picture: the third pack is
// drawn with magic3.png.
constexpr ShopConfigType kPacks[] = {kShopConfigPack1, kShopConfigPack5, kShopConfigPack10};

// Art pixels.
constexpr float kFirstRow = 215;
// Measured from the video row at 215: the first pack lies at 215 + 155 = 370, the third at 215 + 3
// * 155 = 680.
constexpr float kRowDistance = 155;

/// A row of the shop: the wands and their number at the left, what they cost at the right.
Sprite* offerFace(const std::string& frame, int picture, const std::string& count, Node* cost)
{
    Sprite* face = Sprite::createWithFrame(frame);
    // Parts are placed by fractions of the face: on one 600 wide, the cost is centred at 0.77 *
    // 600 = 462.
    const Size size = face->getContentSize();
    face->addChildAt(Sprite::createWithFrame(format("ShopLayer/magic%d.png", picture)), size.at({0.17f, 0.55f}));
    auto* figure = face->addChildAt(QVLabelSpriteFrame::create(count, "ShopLayer/goldNum/"), size.at({0.31f, 0.54f}));
    figure->setCharacterOffset({-2, 0});
    // Anchored at its left edge, so a longer number grows away from the picture, not over it.
    figure->setAnchorPoint(kAnchorLeft);
    face->addChildAt(cost, size.at({0.77f, 0.54f}));
    return face;
}

}  // namespace

bool ShopLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("Shop_Title"), belowTop(visibleSize_, 59));
    menu_->addChild(closeButton(visibleSize_, [this] { closeItemAction(); }));
    addChild(GoldSprite::createInCorner(kGoldCoins), 5);
    wandCounter_ = addChild(GoldSprite::createInCorner(kGoldMagic), 5);

    addVideoItem();
    int row = 0;
    // The increment comes first, so packs start at row 1 and leave row 0 to the video item.
    for (const ShopConfigType pack : kPacks)
        addPack(pack, ++row);
    return true;
}

void ShopLayer::addVideoItem()
{
    // Read once and captured by value below, so the number on the button is the number of wands
    // paid out.
    const int count = GameUser::getShopConfig(kShopConfigVideo).count;
    Node* cost = rowOf({Sprite::createWithFrame("CommonResources/ADicon.png"), boldLabel("Shop_Des_get", 46, 120)}, 5);
    Sprite* face = offerFace("ShopLayer/Btn_Yellow.png", 1, format("+%d", count), cost);
    face->addChildAt(Sprite::createWithFrame("ShopLayer/hot.png"), face->getContentSize().at({0.035f, 0.88f}));
    videoItem_ = menu_->addChildAt(VideoButton::create(
                                       face, [this] { videoItemAction(); }, kVideoAttention),
                                   belowTop(visibleSize_, kFirstRow));
    video_ = addChild(RewardedVideoOffer::create({
        .category = kCategory,
        .pressAction = "Shop_By_Ad_Press",
        .completedEvent = "Video_Shop",
        .onReady = [this](bool ready) { videoItem_->setLoading(!ready); },
        .onCompleted = [this] { layerIsLock(); },
        .onReward = [this, count] { flyWands(count); },
    }));
}

void ShopLayer::addPack(ShopConfigType type, int row)
{
    const ShopConfig pack = GameUser::getShopConfig(type);
    Sprite* coin = Sprite::createWithFrame(kGoldIcon);
    coin->setScale(0.75f);
    Node* cost = rowOf({coin, plainLabel(std::to_string(pack.price), 46)}, 5);
    Sprite* face = offerFace("ShopLayer/Btn_Green.png", row, format("x%d", pack.count), cost);
    // The handler keeps only the type and looks the pack up again when pressed.
    menu_->addChildAt(QVMenuItemNormalSprite::create(face, [this, type] { buyItemAction(type); }),
                      belowTop(visibleSize_, kFirstRow + row * kRowDistance), 0, type);
}

bool ShopLayer::isPurchasing() const
{
    // Reads video_ without a test, so it may be called only after addVideoItem() has run.
    return isShowAddAction_ || video_->isUnderWay();
}

void ShopLayer::buyItemAction(ShopConfigType type)
{
    if (isPurchasing())
        return;
    playSoundEffect(kSoundEffectButton);
    const ShopConfig pack = GameUser::getShopConfig(type);
    // Coins equal to the price are enough. One coin short shows the hint and returns with nothing
    // charged.
    if (gameUser()->getGoldCoinsNum() < pack.price) {
        HintSprite::showHintSpriteAction("Shop_Des_NotEnoughCoins", 0.1f, this, 700);
        return;
    }
    QVFirebaseHelper::firebaseEvents(kCategory, format("Shop_by_Gold%d", pack.count));
    // The price is taken now, but kGoldDidChanged is first posted when the wand lands, so its
    // listeners learn of the spent coins and the new wands together.
    gameUser()->addGoldCoinsNum(-pack.price);
    flyWands(pack.count);
}

void ShopLayer::videoItemAction()
{
    playSoundEffect(kSoundEffectButton);
    video_->start();
}

void ShopLayer::flyWands(int count)
{
    layerIsLock();
    // Stays set until useBoughtWand(), so the paid dialog cannot be dismissed in mid-flight.
    isShowAddAction_ = true;

    Sprite* wand = addChildAt(Sprite::createWithFrame(kMagicIcon), windowCenter(), 10);
    Sprite* halo = wand->addChildAt(Sprite::create("AlertLayer/Light.png"), wand->getContentCenter(), -1);
    halo->setScale(0.5f);
    halo->runAction(sequence(rotateBy(0.9f, 70), fadeOut(0.15f), removeSelf()));

    // Captures only the count and works on the profile, so crediting the wands does not touch the
    // dialog's own fields.
    const auto land = [count] {
        gameUser()->addPropNumber(kPropMagicStick, count);
        notifications().post(kGoldDidChanged);
    };
    // This part lasts 0.25 + 0.1 + 0.1 + 0.5 = 0.95 seconds. With the 0.5 second flight the pack
    // is credited at 1.45 seconds, and one wand is used 0.25 seconds later, at 1.7.
    Action* present =
        sequence(spawn(scaleTo(0.25f, 2.2f), fadeIn(0.25f)), scaleTo(0.1f, 1.8f), scaleTo(0.1f, 2), delay(0.5f));
    Action* fly = spawn(sineIn(moveTo(0.5f, wandCounter_->getIconWorldPosition())), scaleTo(0.5f, 1));
    // The starting state must be in place before the action runs, as the wand fades in and grows
    // from it.
    wand->setScale(0.5f);
    wand->setOpacity(0);
    wand->runAction(
        sequence(present, fly, hide(), call(land), delay(0.25f), call([this] { useBoughtWand(); }), removeSelf()));
}

void ShopLayer::useBoughtWand()
{
    // The move costs one wand of the purchase: a pack of 5 adds 5 on landing and leaves 4 after
    // this line.
    gameUser()->addPropNumber(kPropMagicStick, -1);
    notifications().post(kGoldDidChanged);
    // Must be cleared before the report. The delegate answers by dismissing the shop, and
    // dismiss() refuses while this flag is set.
    isShowAddAction_ = false;
    reportMenuItem(kPauseItemUseMagicStick);
}

void ShopLayer::closeItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // A shop pushed over another dialog goes back to it, and one standing alone is dismissed.
    // During a purchase the call falls through to dismiss(), which then does nothing.
    if (parentLayer_ && !isPurchasing())
        popAlert();
    else
        dismiss();
}

void ShopLayer::dismiss()
{
    // The check sits in the override too, so closing from outside the close button is also held
    // back during a purchase.
    if (!isPurchasing())
        QVAlertLayer::dismiss();
}
