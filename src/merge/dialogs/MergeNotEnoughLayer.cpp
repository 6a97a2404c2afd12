/*
 * Joins the dialog's buttons to an offer of a rewarded video. With a video left for the day, the
 * offer and a live button are made; otherwise a greyed button stands in the same spot and both
 * pointers stay null. A started video locks the layer: abandoning it unlocks the layer, completing
 * it books the plays, and the reward then closes the dialog.
 */
#include "merge/dialogs/MergeNotEnoughLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/VideoButton.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr char kCategory[] = "MergeNotEnough";
constexpr int kPlaysPerVideo = 3;
constexpr float kAttentionIndex = 15;

}  // namespace

bool MergeNotEnoughLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("Merge_NotEnough"), belowTop(visibleSize_, 59));
    bgNode_->addChildAt(Sprite::create("AlertLayer/MergeNotEnoughTopBG.webp"), belowTop(visibleSize_, 345));
    bgNode_->addChildAt(paragraph("Merge_NotEnough_Des", 44, {600, 170}), belowTop(visibleSize_, 640));
    menu_->addChild(closeButton(visibleSize_, [this] { closeItemAction(); }));
    menu_->addChildAt(
        textButton("CommonResources/Btn_Blue.png", "Help_Begin_Btn", 72, [this] { playGameItemAction(); }),
        belowTop(visibleSize_, 942));
    if (gameUser()->isMergeVideoForGetMagic())
        showVideoItemSprite();
    else
        showVideoGraySprite();
    return true;
}

float MergeNotEnoughLayer::getVideoItemPosY() const
{
    return belowTop(visibleSize_, 800).y;
}

Node* MergeNotEnoughLayer::videoSprite()
{
    return buttonFace(kGreenButton,
                      rowOf({Sprite::createWithFrame(kVideoIcon), boldLabel("Merge_PopFree", 72, 270),
                             Sprite::createWithFrame("MergeNotEnoughLayer/magicIcon.png"),
                             QVLabelSpriteFrame::create(std::to_string(kPlaysPerVideo), "CommonResources/yellowNum/")},
                            resNumber(12)));
}

void MergeNotEnoughLayer::showVideoGraySprite()
{
    // Given no action, so a press on it starts nothing.
    MenuItem* spent = QVMenuItemNormalSprite::create(videoSprite());
    setGreyedOut(menu_->addChildAt(spent, {visibleSize_.width / 2, getVideoItemPosY()}), true, {128, 128, 128});
}

void MergeNotEnoughLayer::showVideoItemSprite()
{
    videoItem_ = menu_->addChildAt(VideoButton::create(
                                       videoSprite(), [this] { videoItemAction(); }, kAttentionIndex),
                                   {visibleSize_.width / 2, getVideoItemPosY()});
    // Made after the button, because onReady reaches for videoItem_.
    video_ = addChild(RewardedVideoOffer::create({
        .onReady = [this](bool ready) { videoItem_->setLoading(!ready); },
        .onCompleted = [this] { videoAdsCompleted(); },
        .onReward = [this] { videoAdsCompletedAction(); },
        .onAbandoned = [this] { layerIsUnlock(); },
        .levelEvent = "",
    }));
    QVFirebaseHelper::firebaseEvents(kCategory, "VideoDisplay");
}

void MergeNotEnoughLayer::dismiss()
{
    // Without an offer no video can hold the dialog open, so null lets the call through.
    if (!video_ || !video_->isUnderWay())
        QVAlertLayer::dismiss();
}

void MergeNotEnoughLayer::closeItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void MergeNotEnoughLayer::playGameItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Locked ahead of the report, so that the opener is told by a dialog whose buttons no longer
    // answer.
    layerIsLock();
    reportMenuItem(kPlayCardGame);
}

void MergeNotEnoughLayer::videoItemAction()
{
    // A video that starts locks the layer; one that cannot leaves it open and only clicks.
    if (video_->start())
        layerIsLock();
    else
        playSoundEffect(kSoundEffectButton);
}

void MergeNotEnoughLayer::videoAdsCompleted()
{
    layerIsLock();
    QVFirebaseHelper::firebaseEvents(kCategory, "VideoCompleted");
    bonusNum_ = kPlaysPerVideo;
    // Credited on completion, not on the reward, so the profile holds the plays before the dialog
    // closes.
    gameUser()->addMergePlayNum(kPlaysPerVideo);
    gameUser()->addMergeWatchVideoNum(1);
}

void MergeNotEnoughLayer::videoAdsCompletedAction()
{
    // Works only if the offer has stopped being under way by now; dismiss ignores the call
    // otherwise.
    dismiss();
}
