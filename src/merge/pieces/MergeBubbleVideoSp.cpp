/*
 * Builds the offer shown for a bubbled piece and turns a tap on it into a payment. Coins are taken
 * here at once, while a video runs through RewardedVideoOffer and its callbacks; both ways end in
 * the same delegate call with the piece's tile index. The video button and the loading wheel share
 * one place, and onReady switches between them. Either payment sets the flag that makes
 * MergeItemSprite hold its countdown.
 */
#include "merge/pieces/MergeBubbleVideoSp.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/RewardedVideoOffer.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

// Both ways of paying log under this event; the parameter tells them apart, Gold_ with the piece's
// type for coins and RV_ with it for a video.
constexpr char kPaymentEvent[] = "Gold_MergeBubble";

}  // namespace

bool MergeBubbleVideoSp::init(MergeItemSprite* item, MergeBubbleVideoDelegate* delegate)
{
    if (!item || !delegate)
        return false;
    item_ = item;
    delegate_ = delegate;
    Sprite* plate =
        Sprite::createWithFrame(getIsShowVideoBtn() ? "MergeLayer/bubbleVideo.png" : "MergeLayer/bubbleVideo2.png");
    setContentSize(plate->getContentSize());
    setAnchorPoint(kAnchorBottom);
    addChildAt(plate, getContentCenter());
    menu_ = addChild(Menu::create());
    // The offer has to exist before the buttons: showVideoItemSprite does nothing without it, and
    // showGoldItemSprite takes the middle instead of the right while video_ is null.
    if (getIsShowVideoBtn())
        addVideoOffer();
    showVideoItemSprite();
    showGoldItemSprite();
    return true;
}

int MergeBubbleVideoSp::getGoldPrice() const
{
    return MergeGameData::getGoldPriceForBubble(item_->getMergeItemType());
}

bool MergeBubbleVideoSp::getIsShowVideoBtn() const
{
    return MergeGameData::isCanShowVideoBtn(item_->getMergeItemType());
}

bool MergeBubbleVideoSp::isVideoUnderWay() const
{
    return video_ && video_->isUnderWay();
}

// The buttons

float MergeBubbleVideoSp::videoPosY()
{
    return resNumber(55);
}

// Despite its name, videoPosY is a sideways distance: side -1 gives resNumber(55) left of the
// middle, 1 the same to the right and 0 the middle itself, all at 57% of the height.
Point MergeBubbleVideoSp::buttonPlace(int side) const
{
    return getContentSize().at({0.5f, 0.57f}) + Point{side * videoPosY(), 0};
}

void MergeBubbleVideoSp::showGoldItemSprite()
{
    // Later calls only bring the button back; its place and the price on it stay as they were
    // first built.
    if (goldItem_)
        return goldItem_->setVisible(true);
    goldItem_ = menu_->addChildAt(pictureButton("MergeLayer/bubbleGreenBtn.png", [this] { goldItemAction(); }),
                                  buttonPlace(video_ ? 1 : 0));
    auto* price = QVLabelSpriteFrame::create(std::to_string(getGoldPrice()), "MergeLayer/yellowNum/");
    price->setCharacterOffset({-2, 0});
    const Size button = goldItem_->getContentSize();
    goldItem_->addChildAt(rowOf({price}, 0, button.width), button.at({0.5f, 0.26f}));
}

Sprite* MergeBubbleVideoSp::videoItemSprite(bool loading)
{
    Sprite* face = Sprite::createWithFrame("MergeLayer/bubbleBlueBtn.png");
    if (loading) {
        const Point middle = face->getContentCenter();
        face->addChildAt(Sprite::createWithFrame("MergeLayer/adBtn.png"), middle);
        face->addChildAt(Sprite::createWithFrame("MergeLayer/loading.png"), middle)->runAction(spinForever(3.5f));
    }
    return face;
}

void MergeBubbleVideoSp::showVideoItemSprite()
{
    if (!video_)
        return;
    if (!videoItem_) {
        videoItem_ = QVMenuItemNormalSprite::create(videoItemSprite(false), [this] { videoItemAction(); });
        menu_->addChildAt(videoItem_, buttonPlace(-1));
    }
    videoItem_->setVisible(true);
    hiddenLoadingSprite();
}

void MergeBubbleVideoSp::hiddenVideoItemSprite()
{
    if (videoItem_)
        videoItem_->setVisible(false);
}

void MergeBubbleVideoSp::showLoadingSprite()
{
    // The wheel hangs on this node and not on the menu, so it fills the button's place without
    // taking taps.
    if (!loadingSprite_)
        loadingSprite_ = addChildAt(videoItemSprite(true), buttonPlace(-1));
    hiddenVideoItemSprite();
}

// Paying

void MergeBubbleVideoSp::addVideoOffer()
{
    video_ = addChild(RewardedVideoOffer::create({
        .completedEvent = "Video_MergeBubble",
        .onReady = [this](bool ready) { ready ? showVideoItemSprite() : showLoadingSprite(); },
        .onReward = [this] { videoAdsCompletedAction(); },
        .onAbandoned = [this] { videoWasAbandoned(); },
        .levelEvent = "",
    }));
}

void MergeBubbleVideoSp::goldItemAction()
{
    const int price = getGoldPrice();
    // An exact match is enough: with a price of 20, 20 coins pay and 19 go to NotEnough.
    if (gameUser()->getGoldCoinsNum() < price)
        return delegate_->mergeBubbleVideoDelegate_NotEnough();
    gameUser()->setIsPlayingAdsForMerge(true);
    gameUser()->addGoldCoinsNum(-price);
    delegate_->mergeBubbleVideoDelegate_DidWatchVideo(getMergeItemIndex());
    QVFirebaseHelper::firebaseEvents(kPaymentEvent, format("Gold_%d", item_->getMergeItemType()));
    notifications().post(kGoldDidChanged);
}

void MergeBubbleVideoSp::videoItemAction()
{
    // If the video does not start, nothing has been locked or frozen yet and the button stays as
    // it was.
    if (!video_->start())
        return;
    isLock();
    delegate_->mergeBubbleVideoDelegate_Lock();
    showLoadingSprite();
    // The countdowns stand still until the reward, or the bubble could burst in the moment before it.
    gameUser()->setIsPlayingAdsForMerge(true);
}

void MergeBubbleVideoSp::videoWasAbandoned()
{
    // Takes back the lock and the freeze of videoItemAction; the wheel stays until
    // showVideoItemSprite removes it.
    unlock();
    delegate_->mergeBubbleVideoDelegate_Unlock();
    gameUser()->setIsPlayingAdsForMerge(false);
}

void MergeBubbleVideoSp::videoAdsCompletedAction()
{
    QVFirebaseHelper::firebaseEvents(kPaymentEvent, format("RV_%d", item_->getMergeItemType()));
    delegate_->mergeBubbleVideoDelegate_DidWatchVideo(getMergeItemIndex());
}
