/*
 * Sells a stuck player one move for a wand, for coins or for a video. The stock of wands at
 * opening picks the buttons: use or later with a wand, otherwise coins, video and a close button.
 * The three payments meet in grantMove(), which marks the dialog paid and reports the code. From
 * then on isCommitted() turns away further payments and closing. The free-coins dialog and the
 * shop can open from here, and both get this dialog's delegate.
 */
#include "dialogs/rescue/NoMoreMovesLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/Halo.h"
#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/VideoButton.h"
#include "dialogs/WatchVideoLayer.h"
#include "dialogs/rescue/ShopLayer.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/AppSetting.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr float kVideoAttention = 15;
constexpr char kCategory[] = "NoMoves";
constexpr int kPrice = 400;

int wandsInStock()
{
    return gameUser()->getPropNumber(kPropMagicStick);
}

}  // namespace

bool NoMoreMovesLayer::init(bool onRequest)
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    isOnRequest_ = onRequest;
    // Read before the next line sets the flag. In the other order this would be false even on the
    // first showing.
    isFirstEver_ = !appSetting()->getFirstShowNoMoreMoves();
    appSetting()->setFirstShowNoMoreMoves(true);

    const int wands = wandsInStock();
    addChild(GoldSprite::createInCorner(kGoldCoins), 5);
    bgNode_->addChildAt(titleLabel("GetStuckLayer_Stuck"), belowTop(visibleSize_, 59));
    addWand(wands);
    bgNode_->addChildAt(paragraph("NoMoreMovesLayer_Des", 48, {580, 200}), belowTop(visibleSize_, 640));

    const Point row = belowTop(visibleSize_, 815);
    // An offset of 160 to each side puts the two button centres 320 apart, before resPoint()
    // converts the value.
    const Point apart = resPoint({160, 0});
    if (wands > 0)
        addWandButtons(row - apart, row + apart);
    else
        addPaidButtons(row - apart, row + apart);

    if (isFirstEver_)
        QVFirebaseHelper::firebaseEvents("First_NoMoreMovesShow");
    return true;
}

void NoMoreMovesLayer::addWand(int wands)
{
    const Point place = belowTop(visibleSize_, 330);
    bgNode_->addChildAt(turningHalo(), place);
    bgNode_->addChildAt(Sprite::createWithFrame("NoMovesLayer/MagicBg.png"), place)->setScale(1.6f);
    // Three wands show as "3", the stock. With none the label is "+1", the one move that a payment
    // buys.
    bgNode_->addChildAt(QVLabelSpriteFrame::create(wands > 0 ? std::to_string(wands) : "+1", "NoMovesLayer/MagicNum/"),
                        belowTop(visibleSize_, 470));
}

void NoMoreMovesLayer::addWandButtons(Point left, Point right)
{
    menu_->addChildAt(textButton(kGreenButtonSmall, "MagicWand_TryNow", 60, [this] { useItemAction(); }), left);
    menu_->addChildAt(textButton(kBlueButtonSmall, "MagicWand_Later", 60, [this] { closeItemAction(); }), right);
}

void NoMoreMovesLayer::addPaidButtons(Point left, Point right)
{
    menu_->addChild(closeButton(visibleSize_, [this] { closeItemAction(); }));

    Node* price = rowOf({Sprite::createWithFrame(kGoldIcon),
                         QVLabelSpriteFrame::create(std::to_string(kPrice), "CommonResources/yellowNum/")},
                        resNumber(10));
    menu_->addChildAt(
        QVMenuItemNormalSprite::create(buttonFace(kGreenButtonSmall, price), [this] { goldItemAction(); }), left);

    Node* face = buttonFace(kGreenButtonSmall, "MagicWand_Watch", 49, kVideoIcon);
    // The button is created before the offer, because onReady switches its loading state.
    videoButton_ = menu_->addChildAt(VideoButton::create(
                                         face, [this] { videoItemAction(); }, kVideoAttention),
                                     right);
    video_ = addChild(RewardedVideoOffer::create({
        .category = kCategory,
        .completedEvent = "Video_NoMoreMoves",
        .onReady = [this](bool ready) { videoButton_->setLoading(!ready); },
        .showsLoadingAtOnce = true,
        .onCompleted = [this] { layerIsLock(); },
        .onReward = [this] { grantMove(); },
    }));
    QVFirebaseHelper::firebaseEvents(kCategory, "VideoDisplay");
}

Sprite* NoMoreMovesLayer::getReplayItemSprite()
{
    return buttonFace(kGreenButton, "GamePattern_Btn_Replay", 60, "CommonResources/replayIcon.png");
}

// Paying for the move

bool NoMoreMovesLayer::isCommitted() const
{
    // video_ is null when the dialog opened with a wand in stock, so it is tested first. A running
    // video counts as a commitment even though nothing has been paid yet.
    return isPaid_ || (video_ && video_->isUnderWay());
}

void NoMoreMovesLayer::grantMove()
{
    // Set before the report, so that anything the delegate calls back already sees a paid dialog.
    // Nothing in this class clears it.
    isPaid_ = true;
    if (isFirstEver_)
        QVFirebaseHelper::firebaseEvents("First_NoMoreMovesUse");
    reportMenuItem(kPauseItemUseMagicStick);
}

void NoMoreMovesLayer::useItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // The stock is read again here instead of trusting the number from init(), so a wand that has
    // gone since then cannot take the count below zero.
    if (isCommitted() || wandsInStock() < 1)
        return;
    gameUser()->addPropNumber(kPropMagicStick, -1);
    // Has to come before grantMove(), since the delegate closes the dialog in answer to that
    // report.
    setLayerAnimation(kQVAlertAnimationNone);
    grantMove();
    notifications().post(kGoldDidChanged);
}

void NoMoreMovesLayer::goldItemAction()
{
    playSoundEffect(kSoundEffectButton);
    if (isCommitted())
        return;
    // Exactly 400 coins are enough. With 399 nothing is charged and the free-coins dialog opens
    // instead. The failure event is sent for the first such press only.
    if (gameUser()->getGoldCoinsNum() < kPrice) {
        if (!std::exchange(hasPressedGold_, true))
            QVFirebaseHelper::firebaseEvents(kCategory, "Gold_Failed");
        return showWatchVideoLayer();
    }
    gameUser()->addGoldCoinsNum(-kPrice);
    notifications().post(kGoldDidChanged);
    grantMove();
}

void NoMoreMovesLayer::videoItemAction()
{
    playSoundEffect(kSoundEffectButton);
    if (!isCommitted())
        video_->start();
}

void NoMoreMovesLayer::showWatchVideoLayer()
{
    // An open free-coins dialog is found by its tag, so repeated presses do not stack a second
    // one.
    if (getChildByTag(WatchVideoLayer::kTag))
        return;
    // The arguments ask for the visible offer with its coins paid on the spot, not left pending.
    WatchVideoLayer* freeCoins = WatchVideoLayer::create(true, false);
    freeCoins->setDelegate(delegate_);
    freeCoins->showInNode(this);
}

void NoMoreMovesLayer::magicItemAction()
{
    // The shop is pushed only with an empty stock. Otherwise useItemAction() does its own checks
    // and plays the sound.
    if (wandsInStock() > 0)
        return useItemAction();
    playSoundEffect(kSoundEffectButton);
    ShopLayer* shop = ShopLayer::create();
    shop->setDelegate(delegate_);
    pushAlert(shop);
}

// Other ways out

void NoMoreMovesLayer::choose(PauseItemType code)
{
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(code);
}

void NoMoreMovesLayer::closeItemAction()
{
    // Counts as a refusal only when the dialog came unasked and nothing is being paid. It is set
    // before the dismissal, so the delegate can read it while the dialog closes.
    if (!isOnRequest_ && !isCommitted())
        didClose_ = true;
    layerDismiss();
}

void NoMoreMovesLayer::layerDismiss()
{
    // The inner dialog takes the request first. It may refuse while its own video runs, and this
    // dialog stays open either way.
    if (auto* freeCoins = getChildByTag<WatchVideoLayer>(WatchVideoLayer::kTag))
        return freeCoins->dismiss();
    // Once a price is committed the dialog must stay until the move is reported, or the player
    // would pay for nothing.
    if (isCommitted() || isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
