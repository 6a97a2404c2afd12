#pragma once

#include "engine/Engine.h"
#include "merge/board/MergeCell.h"
#include "profile/features/merge/MergeItemData.h"

namespace quorvanti {
class QVLabelSpriteFrame;
}

class MergeItemDelegate {
public:
    /// The bubble on that tile ran out of time.
    virtual void mergeItemDelegate_TimeOut(int tileIndex) = 0;

protected:
    ~MergeItemDelegate() = default;
};

/// A piece of the merge board: its picture, its bubble with the countdown, and every move that it makes.
/// It knows no rules. Places are in the parent's space.
class MergeItemSprite : public Node {
public:
    static constexpr int kRestingZOrder = 4;
    static constexpr int kFlyingZOrder = 100;

    /// Null without data.
    static MergeItemSprite* create(MergeItemData* data) { return make<MergeItemSprite>(data); }
    bool init(MergeItemData* data);

    MergeItemDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MergeItemDelegate* delegate) { delegate_ = delegate; }
    float getTargetScale() const { return targetScale_; }
    void setTargetScale(float scale) { targetScale_ = scale; }
    void setIconScale(float scale);
    /// Shows a finer picture at the same size, and no mark, for a piece that will be enlarged.
    void setCloseUp(const std::string& frame);

    MergeItemData* getMergeItemData() const { return data_; }
    MergeItemTypes getMergeItemType() const { return data_->getMergeItemTypes(); }
    MergeCell getCell() const { return {data_->getPosX(), data_->getPosY()}; }
    int getItemIndex() const { return data_->getItemIndex(); }
    bool getIsBubble() const { return data_->getIsBubble(); }
    bool isGold() const { return data_->isGold(); }
    /// Of the gem chain.
    bool isShell() const { return data_->isMagic(); }
    bool isCollect() const { return data_->isCollect(); }
    /// What the two merge into, or none.
    MergeItemTypes checkCanMergeNextLevel(const MergeItemSprite* other) const
    {
        return data_->checkCanMergeNextLevel(other->data_);
    }

    /// Bursts the bubble. One that timed out leaves a coin in place of what it held.
    void hiddenBubbleSpriteForTime(bool timedOut);

    // Moves (MergeItemSpriteMoves.cpp). Those that return a number return their seconds.

    /// Jumps onto the board in a trail of sparks.
    float newItemAction(Point place);
    /// Pops up as the result of a merge, once the two halves have vanished, then calls back.
    void mergeAppearAction(float wait, std::function<void()> done);
    /// These two end with the piece removed.
    float mergeDismissAction(Point place);
    void forceClaimDismissAction();
    void moveToOthersNullTiles(Point place, float seconds);
    /// Springs out of a merge as a bonus.
    void moveToOthersTilesForSpecial(Point place);
    /// The finger came down: cuts any move short.
    void showSelectedSprite(Point place);
    /// The finger left: after a tap the piece bounces, after a drag it goes back.
    void cancleSelectedForTouch();
    void cancleSelectedForMove(Point place);
    /// Nudges towards its twin until stopped.
    void moveTipsAction(Point direction);
    void stopMoveTipsAction();

    // Lights.

    /// Grows to the target scale in a turning light.
    void showLightAnimation();
    /// The glow under a piece that a dragged twin hovers over.
    void showWillMergeLightAnimation();
    void hiddenWillMergeLightAnimation() { removeAndClear(glow_); }
    void resetDisplayLightVaildTime() { glowTime_ = 0; }
    /// Whether the other is of this kind, and the glow showed a moment ago.
    bool checkIsVaildMergeForLight(const MergeItemData* other) const;

private:
    float restingIconScale() const { return targetScale_ * iconScale_; }
    void showIconSprite();
    void showHighLevelSprite();
    void showBubbleSprite(bool alreadyBlown);
    void turnToGold();

    void startUpdateTime();
    void stopUpdateTime();
    void updateTime(float elapsed);

    Action* settle();

    MergeItemDelegate* delegate_ = nullptr;
    RefPtr<MergeItemData> data_;
    Sprite* icon_ = nullptr;
    Sprite* highLevelMark_ = nullptr;
    Skeleton* bubble_ = nullptr;
    Skeleton* glow_ = nullptr;
    quorvanti::QVLabelSpriteFrame* countdown_ = nullptr;
    float targetScale_ = 1;
    float iconScale_ = 1.1f;
    double glowTime_ = 0;
};
