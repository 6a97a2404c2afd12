#pragma once

#include "profile/features/PuzzleLayerData.h"
#include "toolkit/widgets/QVAlertLayer.h"

class PuzzleItemNode;

namespace quorvanti {
class QVInfiniteScrollLayer;
}

/// The puzzle collection: a page for each picture. It opens on the one being collected and flies the new chips in.
class PuzzleLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1011;

    static PuzzleLayer* create() { return make<PuzzleLayer>(); }
    bool init();

    /// Closes the help if that is open. Ignored while chips are flying in.
    void dismiss() override;
    int alertLayerTag() override { return kTag; }

    void onEnter() override;
    void onExit() override;

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/PuzzleLayer/PuzzleLayerBG.webp"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/PuzzleLayer/PuzzleLayer.plist"); }

    /// A point of the window, in the panel.
    Point onScreen(Point point) const { return bgNode_->convertToNodeSpace(point); }
    void addTopBar();
    void addList();
    void addShelf();
    void changeToAdUI();

    void showScorllItems();
    void checkCollectPuzzleNode(bool jump);
    void scrollLayerMoveDone();
    void setRevealing(bool revealing);

    void closItemAction();
    void helpItemAction();
    void showPuzzleHelpLayer();

    RefPtr<PuzzleLayerData> data_;
    quorvanti::QVInfiniteScrollLayer* list_ = nullptr;
    PuzzleItemNode* collectPage_ = nullptr;
    std::vector<Node*> shelf_;  ///< the strip along the bottom and what stands on it
    bool hasBannerRoom_ = false;
    bool isRevealing_ = false;
};
