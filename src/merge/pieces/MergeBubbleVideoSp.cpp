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

constexpr char kPaymentEvent[] = "Gold_MergeBubble";
constexpr char kVideoButton[] = "MergeLayer/bubbleBlueBtn.png";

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
    if (getIsShowVideoBtn())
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

Point MergeBubbleVideoSp::buttonPlace(int side) const
{
    return getContentSize().at({0.5f, 0.57f}) + resPoint({55 * side, 0});
}

void MergeBubbleVideoSp::showGoldItemSprite()
{
    MenuItem* button = pictureButton("MergeLayer/bubbleGreenBtn.png", [this] { goldItemAction(); });
    menu_->addChildAt(button, buttonPlace(video_ ? 1 : 0));
    auto* price = QVLabelSpriteFrame::create(std::to_string(getGoldPrice()), "MergeLayer/yellowNum/");
    price->setCharacterOffset({-2, 0});
    button->addChildAt(rowOf({price}, 0, button->getContentSize().width), button->getContentSize().at({0.5f, 0.26f}));
}

void MergeBubbleVideoSp::showVideoItemSprite()
{
    videoItem_ = menu_->addChildAt(pictureButton(kVideoButton, [this] { videoItemAction(); }), buttonPlace(-1));
    addLoadingSprite();
    video_ = addChild(RewardedVideoOffer::create({
        .completedEvent = "Video_MergeBubble",
        .onReady = [this](bool ready) { setLoading(!ready); },
        .onReward = [this] { videoAdsCompletedAction(); },
        .onAbandoned = [this] { videoWasAbandoned(); },
        .levelEvent = "",
    }));
}

void MergeBubbleVideoSp::addLoadingSprite()
{
    loadingSprite_ = addChildAt(Sprite::createWithFrame(kVideoButton), buttonPlace(-1));
    loadingSprite_->setVisible(false);
    const Point middle = loadingSprite_->getContentCenter();
    loadingSprite_->addChildAt(Sprite::createWithFrame("MergeLayer/adBtn.png"), middle);
    loadingSprite_->addChildAt(Sprite::createWithFrame("MergeLayer/loading.png"), middle)->runAction(spinForever(3.5f));
}

void MergeBubbleVideoSp::setLoading(bool loading)
{
    loadingSprite_->setVisible(loading);
    videoItem_->setVisible(!loading);
}

void MergeBubbleVideoSp::goldItemAction()
{
    const int price = getGoldPrice();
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
    if (!video_->start())
        return;
    isLock();
    delegate_->mergeBubbleVideoDelegate_Lock();
    setLoading(true);
    // The countdowns stand still until the reward, or the bubble could burst in the moment before it.
    gameUser()->setIsPlayingAdsForMerge(true);
}

void MergeBubbleVideoSp::videoWasAbandoned()
{
    unlock();
    delegate_->mergeBubbleVideoDelegate_Unlock();
    gameUser()->setIsPlayingAdsForMerge(false);
}

void MergeBubbleVideoSp::videoAdsCompletedAction()
{
    QVFirebaseHelper::firebaseEvents(kPaymentEvent, format("RV_%d", item_->getMergeItemType()));
    delegate_->mergeBubbleVideoDelegate_DidWatchVideo(getMergeItemIndex());
}
