#pragma once

#include "engine/Engine.h"
#include "merge/guide/GuideLayerDelegate.h"
#include "profile/features/GuideData.h"

class GuideSprite;

/// The merge game's tutorial, laid over the panel. The first guide shows the progress strip and has the play button
/// pressed twice; the second lights two tiles and waits for their merge. A finished guide is noted in the profile.
class GuideLayer : public Layer {
public:
    static constexpr int kTag = 100000;

    /// `point` is the middle of the strip, or of the left tile, in the window. Null without data.
    static GuideLayer* create(GuideData* guide, Point point) { return make<GuideLayer>(guide, point); }
    bool init(GuideData* guide, Point point);

    GuideLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GuideLayerDelegate* delegate) { delegate_ = delegate; }
    /// The real play button, which the guide covers with a copy.
    void setPlayBtnTargetNode(Node* button) { playButton_ = button; }

    // These are ignored while the guide is fading in or out.
    void showInNode(Node* node);
    /// The guided merge has happened.
    void guideLayerEndForMerge() { endGuide(true); }
    /// Notes the guide as done, and dismisses it.
    void endGuide(bool animated);
    void dismiss(bool animated);

    bool isTouchInGuide(Point point) const { return guidedTiles_.contains(point); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    bool isFading() const { return isShowing_ || isDismissing_; }
    void layerIsLock() { menu_->setEnabled(false); }
    void layerIsUnlock() { menu_->setEnabled(true); }
    int shadowOpacity() const;
    void didShowActionDone();
    void dismissingActionDone();

    /// Sets the guide up, by its id.
    void checkShowGuideLayer();
    void showMergeGameTopProgress();
    void showMergeGamePlayBtn();
    void mergeGamePlayItemAction();
    void mergeGamePlayItemDoneAction();
    /// The next step's words, a copy of the play button and the finger on it.
    void askForPlay(MenuCallback onPress);
    Point playButtonPlace() const;

    void showMergeGamePlayMerge();
    void startFingerMoveAction();

    void showGuideSprite(const GuideStepConfig* step, float y);
    void hiddenTextAction();
    void showArrowSprite(Point place, float rotation);
    void hiddenArrowSprite() { removeAndClear(arrow_); }
    void showFinerSprite(Point place, float rotation);
    void hiddenFingerSprite();

    Sheet sheet_{kMergeLayerSheet};
    RefPtr<GuideData> guide_;
    GuideLayerDelegate* delegate_ = nullptr;
    GuideLayerItem item_ = kGuideLayerItemNone;
    RefPtr<Node> playButton_;
    Point point_;
    Rect guidedTiles_;

    ColorLayer* shadow_ = nullptr;
    Node* content_ = nullptr;
    Menu* menu_ = nullptr;
    // Null while they do not show.
    GuideSprite* speech_ = nullptr;
    Skeleton* finger_ = nullptr;
    Skeleton* arrow_ = nullptr;
    Node* stripCopy_ = nullptr;

    bool isShowing_ = false;
    bool isDismissing_ = false;
    bool isTouchInside_ = false;
};
