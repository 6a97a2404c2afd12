/*
 * Pays coins for a completed video, from a visible offer or from a hidden dialog that starts the
 * video during init(). Both forms use one video offer, whose callbacks first lock the dialog and
 * later pay. The presence of a coin counter selects the payment: flown in on the spot, or recorded
 * as a pending change. dismiss() refuses while a video runs or coins are owed, so the paying path
 * closes through leave() instead.
 */
#include "dialogs/WatchVideoLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/Halo.h"
#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/VideoButton.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr char kCategory[] = "AdFreeGold";

}  // namespace

bool WatchVideoLayer::init(bool showLayer, bool deferGold)
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    isShowLayer_ = showLayer;
    // Needs isShowLayer_ to be set already, since the callbacks differ by form, and must come
    // before playUnseen(), which starts video_.
    addVideoOffer();
    if (!deferGold)
        counter_ = addChild(GoldSprite::createInCorner(kGoldCoins), 5);
    if (!showLayer)
        return playUnseen();

    buildOffer();
    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    return true;
}

void WatchVideoLayer::addVideoOffer()
{
    RewardedVideoOffer::Terms terms{.completedEvent = "Video_WatchVideo"};
    // The flag goes up on completion, before the reward arrives, and nothing in this class clears
    // it. From here on dismiss() does nothing.
    terms.onCompleted = [this] {
        isShowAddAction_ = true;
        layerIsLock();
    };
    terms.onReward = [this] { videoAdsCompletedAction(); };
    if (isShowLayer_) {
        terms.category = kCategory;
        // Uses adItem_, which buildOffer() creates later, so this must not fire before init() has
        // got that far.
        terms.onReady = [this](bool ready) { adItem_->setLoading(!ready); };
    } else {
        // The hidden form has no button for another try, so an abandoned video closes the dialog
        // after half a second.
        terms.onAbandoned = [this] { runAfter(0.5f, [this] { leave(); }); };
    }
    video_ = addChild(RewardedVideoOffer::create(std::move(terms)));
}

void WatchVideoLayer::buildOffer()
{
    bgNode_->addChildAt(titleLabel("WatchVideoLayer_Title"), belowTop(visibleSize_, 59));

    bgNode_->addChildAt(turningHalo(Sprite::createWithFrame("WatchVideoLayer/Light.png"), 1.6f), coinsPlace());
    bgNode_->addChildAt(Sprite::createWithFrame("WatchVideoLayer/gold.png"), coinsPlace());
    bgNode_->addChildAt(QVLabelSpriteFrame::create(format("+%d", getGoldNum()), "WatchVideoLayer/goldNum/"),
                        belowTop(visibleSize_, 350));

    Node* promise = rowOf({boldLabel("WatchVideoLayer_Des1", 44), plainLabel(std::to_string(getGoldNum()), 44),
                           boldLabel("WatchVideoLayer_Des2", 44)},
                          6, 0.9f * visibleSize_.width);
    bgNode_->addChildAt(promise, belowTop(visibleSize_, 432));

    Node* face = buttonFace(kGreenButtonMid, "Shop_Des_get", 76, kVideoIcon);
    adItem_ = menu_->addChildAt(VideoButton::create(face, [this] { AdItemAction(); }), belowTop(visibleSize_, 540));
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));
}

bool WatchVideoLayer::playUnseen()
{
    QVFirebaseHelper::firebaseEvents(kCategory, "Video_Press_Game");
    // The nodes are hidden, not removed: startGoldBonusAction() still shows the counter and
    // measures the coins' start through bgNode_. The counter is null when the coins are deferred.
    for (Node* part : std::initializer_list<Node*>{bgNode_, shadowLayer_, counter_}) {
        if (part)
            part->setVisible(false);
    }
    // Without a video this would be an invisible dialog that swallows every touch.
    return video_->start();
}

Point WatchVideoLayer::coinsPlace() const
{
    return belowTop(visibleSize_, 245);
}

void WatchVideoLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void WatchVideoLayer::AdItemAction()
{
    playSoundEffect(kSoundEffectButton);
    video_->start();
}

void WatchVideoLayer::dismiss()
{
    // Closing from the start of a video until it has paid would forfeit the coins.
    if (!isShowAddAction_ && !video_->isUnderWay())
        QVAlertLayer::dismiss();
}

void WatchVideoLayer::videoAdsCompletedAction()
{
    // No counter means deferred coins: the amount is only noted as a change, and the dialog leaves
    // without an animation.
    if (counter_)
        return startGoldBonusAction();
    gameUser()->addGolChangeNum(getGoldNum());
    leave();
}

void WatchVideoLayer::startGoldBonusAction()
{
    // playUnseen() may have hidden the counter. In the visible form this changes nothing.
    counter_->setVisible(true);
    const float flight = counter_->showClaimGoldAction(getGoldNum(), bgNode_->convertToWorldSpace(coinsPlace()));
    // The flight's own length sets the wait: a flight of 1 second ends the dialog's work after 1.2
    // seconds.
    runAfter(flight + 0.2f, [this] { goldBonusActionDone(); });
}

void WatchVideoLayer::goldBonusActionDone()
{
    notifications().post(kGoldDidChanged);
    leave();
}

// Tries again with zero delay until the opening is over. It then calls the base class, because
// this class's dismiss() would refuse while isShowAddAction_ is set.
void WatchVideoLayer::leave()
{
    // The hidden form's video may end before the dialog has finished opening.
    if (isShowing_)
        runAfter(0, [this] { leave(); });
    else
        QVAlertLayer::dismiss();
}
