#pragma once

#include "merge/pieces/MergeItemSprite.h"

class RewardedVideoOffer;

class MergeBubbleVideoDelegate {
public:
    /// The bubble on that tile was paid for, with a video or with coins.
    virtual void mergeBubbleVideoDelegate_DidWatchVideo(int tileIndex) = 0;
    virtual void mergeBubbleVideoDelegate_ShowLoadFailed() {}
    /// A video has started; and it was closed without the reward.
    virtual void mergeBubbleVideoDelegate_Lock() = 0;
    virtual void mergeBubbleVideoDelegate_Unlock() = 0;
    /// The player has fewer coins than the price.
    virtual void mergeBubbleVideoDelegate_NotEnough() = 0;

protected:
    ~MergeBubbleVideoDelegate() = default;
};

/// The offer to open a bubble early: for coins, which it takes itself, and at the lower levels also for a video.
/// It is anchored at the tip of its tail.
class MergeBubbleVideoSp : public Node {
public:
    /// Null without an item or a delegate.
    static MergeBubbleVideoSp* create(MergeItemSprite* item, MergeBubbleVideoDelegate* delegate)
    {
        return make<MergeBubbleVideoSp>(item, delegate);
    }
    bool init(MergeItemSprite* item, MergeBubbleVideoDelegate* delegate);

    int getMergeItemIndex() const { return item_->getItemIndex(); }
    int getGoldPrice() const;
    bool getIsShowVideoBtn() const;
    /// Its video is showing, or the reward for it is still to come.
    bool isVideoUnderWay() const;

    /// Switch both buttons off and on.
    void isLock() { menu_->setEnabled(false); }
    void unlock() { menu_->setEnabled(true); }

    void showGoldItemSprite();
    void hiddenGoldItemSprite() { goldItem_->setVisible(false); }
    /// The video button and the turning wheel take each other's place.
    void showVideoItemSprite();
    void hiddenVideoItemSprite();
    void showLoadingSprite();
    void hiddenLoadingSprite() { removeAndClear(loadingSprite_); }

private:
    /// How far each of two buttons stands from the middle.
    static float videoPosY();
    /// `side` is -1 for the left button, 1 for the right one and 0 for an only one.
    Point buttonPlace(int side) const;
    static Sprite* videoItemSprite(bool loading);

    void addVideoOffer();
    void goldItemAction();
    void videoItemAction();
    void videoWasAbandoned();
    void videoAdsCompletedAction();

    MergeBubbleVideoDelegate* delegate_ = nullptr;
    RefPtr<MergeItemSprite> item_;
    Menu* menu_ = nullptr;
    MenuItem* goldItem_ = nullptr;
    // These three are null in an offer without a video.
    RewardedVideoOffer* video_ = nullptr;
    MenuItem* videoItem_ = nullptr;
    Sprite* loadingSprite_ = nullptr;
};
