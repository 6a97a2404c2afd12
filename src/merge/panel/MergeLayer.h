#pragma once

#include "merge/guide/GuideLayerDelegate.h"
#include "merge/panel/MergeLayerDelegate.h"
#include "merge/pieces/MergeBubbleVideoSp.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/widgets/QVAlertLayer.h"

class GoldSprite;
class GuideData;
class MergeBoard;
class MergePlayItemSprite;
class MergeProgressNode;

/// The screen of the merge event: a board of five by five tiles on a panel. A play puts an item on the board, and two
/// equal items merge into the next of their chain. It comes and goes like a dialog, but is none, so that it can open
/// dialogs of its own. Each heading below is a source file.
class MergeLayer : public Layer,
                   public QVAlertLayerDelegate,
                   public MergeBubbleVideoDelegate,
                   public MergeItemDelegate,
                   public GuideLayerDelegate {
public:
    static constexpr int kTag = 1016;

    // ---- The panel (MergeLayer.cpp)

    static MergeLayer* create() { return make<MergeLayer>(); }
    bool init();

    void showInNode(Node* node);
    /// Closes the dialog that is open over the panel, or else the panel, unless something is under way.
    void dismiss();
    /// The event is over: closes the panel, whatever is open or under way on it.
    void dismissForTimeOver();

    /// Switch the buttons and the board off and on. They do not count: the last call holds.
    void layerIsLock();
    void layerIsUnlock();

    MergeLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MergeLayerDelegate* delegate) { delegate_ = delegate; }
    Size getVisibleSize() const { return visibleSize_; }
    bool getIsShowing() const { return isShowing_; }
    bool getIsDismissing() const { return isDismissing_; }
    bool getTileIsLock() const { return tileIsLock_; }

    // ---- The finger on the board (MergeLayerTouch.cpp)

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    // ---- Pop-ups (MergeLayerPopups.cpp)

    /// Shows a note on what the chain leads to, or hides it.
    void topPrizeItemAction();

private:
    // ---- The panel
    void addPanel();
    void addHeader();
    void addDescription();
    void mergePlayNumDidChanged();
    void didShowActionDone();
    void closeItemAction();
    void close();
    void didDismissActionDone();
    Point belowTop(float artPixels) const;

    // ---- The finger
    void pickUp(MergeItemSprite* item);
    void checkOperationLawful();
    void tapSelected();
    void dropSelected();
    std::optional<MergeCell> dropCell() const;
    /// Sends the piece under the finger back, and forgets the touch.
    void cancelSelection();
    void clearSelection();
    void checkDisplayLightSprite();
    /// The twin that the dragged piece hovered over a moment ago, so that a near miss still merges; or null.
    MergeItemSprite* checkDisplayLightToMerge() const;
    void resetDisplayLightSprite();

    // ---- The rules (MergeLayerRules.cpp)
    void mergeItemAction();
    void createNewMergeItemSp(MergeCell cell);
    void playTopMagic();
    Point getTopStartPos() const;
    void operationLawfulToMerge(MergeItemSprite* item, MergeItemSprite* target);
    void mergeToNewItemSprite(MergeItemSprite* item, MergeItemSprite* target, MergeItemTypes type);
    void createNewMergeItemSpForTile(MergeCell cell, MergeItemTypes type);
    void announceNewLevel(MergeItemTypes type);
    void payBonusItems(Point from, MergeItemTypes merged);
    void createSpecialItemSpForTile(Point from, MergeItemTypes type, bool isBubble);
    /// False for an item that pays nothing.
    bool claim(MergeItemSprite* item);

    // ---- Pop-ups
    void closePopups();
    void showOver(Node* popup, const MergeItemSprite* over);
    void showBubbleVideoSprite(MergeItemSprite* item);
    void hiddenBubbleVideoSprite();
    bool isBubbleVideoUnderWay() const { return bubbleOffer_ && bubbleOffer_->isVideoUnderWay(); }
    void mergeBubbleVideoDelegate_DidWatchVideo(int tileIndex) override;
    void mergeBubbleVideoDelegate_Lock() override { layerIsLock(); }
    void mergeBubbleVideoDelegate_Unlock() override { layerIsUnlock(); }
    void mergeBubbleVideoDelegate_NotEnough() override { showToast("Shop_Des_NotEnoughCoins"); }
    void mergeItemDelegate_TimeOut(int tileIndex) override;
    void showMaxTipNode(MergeItemSprite* item);
    void hiddenMaxTipNode();
    void maxTipItemAction();
    void showTipsFullSprite() { showToast("Merge_Full"); }
    void showToast(const std::string& key);
    void hiddenTipsFullSprite() { removeAndClear(toast_); }
    void showTipsPrizeSprite();
    void hiddenTipsPrizeSprite();
    /// The counters of coins and of wands. They fade out after `wait`.
    void showGoldSprite();
    void showShellSprite();
    void hiddenGoldSprite(float wait);
    void hiddenShellSprite(float wait);
    /// These pay, and fly the reward from a point of the window to a counter that shows for the while.
    void showClaimGoldAction(int coins, Point from);
    void bonusShellAction(int wands, Point from);

    // ---- Dialogs and guides (MergeLayerDialogs.cpp)
    bool isExistOtherLayer() const { return getChildByTag(QVAlertLayer::kDefaultTag); }
    void showDialog(QVAlertLayer* dialog);
    void showMergeNotEnoughLayer();
    void showMergeNewItemLayer(MergeItemTypes type);
    void alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float value) override;
    Point alertLayerDelegateGetTargetPos(QVAlertLayer* dialog, int code, float value) override;
    void alertLayerDelegateDidDismiss(QVAlertLayer* dialog) override;
    void awardBigPrize();
    void startVideoBonusMagicAction(int plays);
    void resumeBubblesSoon();

    /// Starts the guide that is due; with none, the panel is ready.
    void doNextAction();
    GuideID dueGuide() const;
    void showGuideLayer(GuideData* guide);
    void guideLayerDidPressItem(GuideLayerItem item, MergeCell cell) override;
    void guideLayerDidEndGuide(GuideLayerItem item) override;
    void guideLayerTouchBegan(const Touch& touch) override { onTouchBegan(touch); }
    void guideLayerTouchMoved(const Touch& touch) override { onTouchMoved(touch); }
    void guideLayerTouchEnded(const Touch& touch) override { onTouchEnded(touch); }
    void guideLayerTouchCancelled(const Touch& touch) override { onTouchCancelled(touch); }

    Sheet sheet_{kMergeLayerSheet};
    RefPtr<MergeGameData> data_;
    MergeLayerDelegate* delegate_ = nullptr;
    Size visibleSize_;

    ColorLayer* shadow_ = nullptr;
    Node* panel_ = nullptr;
    Menu* menu_ = nullptr;
    Skeleton* topAnimation_ = nullptr;
    MergeProgressNode* progress_ = nullptr;
    MergeBoard* board_ = nullptr;
    MergePlayItemSprite* playItem_ = nullptr;

    // Null while they do not show.
    MergeBubbleVideoSp* bubbleOffer_ = nullptr;
    Node* maxTip_ = nullptr;
    RefPtr<MergeItemSprite> tipItem_;
    Node* prizeTip_ = nullptr;
    // Made on first use.
    Node* toast_ = nullptr;
    GoldSprite* goldSprite_ = nullptr;
    GoldSprite* shellSprite_ = nullptr;

    RefPtr<MergeItemSprite> selected_;  ///< under the finger
    RefPtr<MergeItemSprite> lightTarget_;
    bool isDragging_ = false;
    bool isRetouch_ = false;  ///< the finger came down on the marked piece
    int mergeCount_ = 0;

    bool isShowing_ = false;
    bool isDismissing_ = false;
    bool tileIsLock_ = false;
    bool isReady_ = false;  ///< open, and no guide is due
    bool isBusy_ = false;   ///< a reward is on its way
    bool isGuidedMerge_ = false;
};
