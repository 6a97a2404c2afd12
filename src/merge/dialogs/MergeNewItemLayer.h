#pragma once

#include "profile/features/merge/MergeItemData.h"
#include "toolkit/widgets/QVAlertLayer.h"

class MergeBonusNode;
class MergeItemSprite;

enum MergeNewItemLayerType : int {
    kMergeNewItemLayerNewItem = 0,
    kMergeNewItemLayerChainComplete = 1,  ///< pays what lies on the board
    kMergeNewItemLayerEventOver = 2,      ///< pays it, and clears the board
};

/// The merge game's announcement. It pays as it is made. On leaving it flies its item to the place that the delegate
/// names, and reports the item's type as its code when that arrives.
class MergeNewItemLayer : public QVAlertLayer {
public:
    /// `kMergeItemNone` announces the end of the event.
    static MergeNewItemLayer* create(MergeItemTypes type) { return make<MergeNewItemLayer>(type); }
    bool init(MergeItemTypes type);

    MergeNewItemLayerType getMergeNewItemLayerType() const { return layerType_; }

    void showInNode(Node* node) override;
    /// Ignored until the dialog has asked for a tap.
    void dismiss() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0.85f; }
    Size alertLayerBackgroundContentSize() override;
    void loadResources();

    void settleWithBoard();
    void checkAllBonus();
    void addHeadings();
    void addPreview();
    void addBonusRow();
    void addTapLabel();

    void showFireFlower();
    void showAllBonusAction();
    void askForTap();
    void startNewItemAction(Point target);
    void flyBonusesAway();

    MergeItemTypes itemType_ = kMergeItemNone;
    MergeNewItemLayerType layerType_ = kMergeNewItemLayerNewItem;
    Node* tapLabel_ = nullptr;
    MergeItemSprite* preview_ = nullptr;
    std::vector<MergeBonusNode*> bonuses_;
    int coinTotal_ = 0;
    int wandTotal_ = 0;
    bool isReady_ = false;
};
