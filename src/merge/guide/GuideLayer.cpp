/*
 * Lays one of two tutorials over the merge panel, picked by the guide's id in init. In the first,
 * a tap takes away the copy of the strip, then two presses on a copied play button each have the
 * delegate fill a tile, and the second press ends the guide. The other leaves a hole in its shadow
 * and hands touches on the two tiles there to the delegate, until guideLayerEndForMerge is called.
 * Both finish in endGuide, which notes the guide as done and has the layer leave. During a fade,
 * isFading holds back taps and further calls.
 */
#include "merge/guide/GuideLayer.h"

#include "common_ui/Effects.h"
#include "engine/sprites/DrawNode.h"
#include "merge/guide/GuideSprite.h"
#include "merge/panel/MergePlayItemSprite.h"
#include "merge/panel/MergeProgressNode.h"
#include "merge/pieces/ShrinkAway.h"
#include "model/GameConfig.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"

namespace {

constexpr int kZOrder = 10000;
constexpr int kDark = 204;
constexpr float kShowSeconds = 0.4f;
constexpr float kWordsDelay = 0.3f;
/// From the middle of what a bubble speaks of to its tail.
constexpr float kSpeechGap = 44;

// Marks the timer that brings the finger back, so that it can be cancelled without touching the
// layer's other timers.
constexpr int kFingerReturnTag = 100;
constexpr float kFingerReturnDelay = 2;

}  // namespace

bool GuideLayer::init(GuideData* guide, Point point)
{
    if (!guide)
        return false;
    guide_ = guide;
    point_ = point;
    shadow_ = addChild(ColorLayer::create(kTransparent));
    content_ = addChild(Node::create(windowSize()), 1);
    menu_ = content_->addChild(Menu::create(), 1);
    checkShowGuideLayer();
    setTouchEnabled(true);
    return true;
}

void GuideLayer::checkShowGuideLayer()
{
    if (guide_->getGuideID() == kGuideMergeTopProgress)
        showMergeGameTopProgress();
    else if (guide_->getGuideID() == kGuideMergePlay)
        showMergeGamePlayMerge();
}

// Coming and going

int GuideLayer::shadowOpacity() const
{
    constexpr int kDim = 51;
    if (item_ == kGuideLayerItemNone)
        return kDim;
    // The merge guide brings a shadow of its own, with a hole in it.
    return item_ == kGuideLayerItemMerge ? 0 : kDark;
}

void GuideLayer::showInNode(Node* node)
{
    if (isFading() || !node)
        return;
    isShowing_ = true;
    layerIsLock();
    shadow_->runAction(fadeTo(kShowSeconds, shadowOpacity()));
    content_->setOpacity(0);
    content_->runAction(fadeIn(0.3f));
    node->addChild(this, kZOrder, kTag);
    runAfter(kShowSeconds, [this] { didShowActionDone(); });
}

void GuideLayer::didShowActionDone()
{
    // Falls before the delegate hears of it, so that the delegate may end or dismiss the guide
    // from within the call.
    isShowing_ = false;
    layerIsUnlock();
    if (delegate_)
        delegate_->guideLayerDidShow();
}

void GuideLayer::endGuide(bool animated)
{
    // Asked here as well as in dismiss: otherwise a call during the fade-in would note the guide
    // as done and yet leave it standing.
    if (isFading())
        return;
    hiddenFingerSprite();
    gameUser()->setUserDataChanged(true);
    gameUser()->finishGuide(guide_->getGuideID());
    dismiss(animated);
}

void GuideLayer::dismiss(bool animated)
{
    constexpr float kSeconds = 0.2f;
    if (isFading())
        return;
    isDismissing_ = true;
    layerIsLock();
    if (!animated)
        return dismissingActionDone();
    shadow_->stopAllActions();
    shadow_->runAction(fadeOut(kSeconds));
    content_->runAction(fadeOut(kSeconds));
    runAfter(kSeconds, [this] { dismissingActionDone(); });
}

void GuideLayer::dismissingActionDone()
{
    if (delegate_)
        delegate_->guideLayerDidEndGuide(item_);
    removeFromParent();
}

// The first guide

void GuideLayer::showMergeGameTopProgress()
{
    item_ = kGuideLayerItemTopProgress;
    showGuideSprite(guide_->getCurGuideStepConfig(), point_.y);
    MergeProgressNode* strip = content_->addChildAt(MergeProgressNode::create(gameUser()->getMergeGameData()), point_);
    strip->isLock();
    stripCopy_ = strip;
    showArrowSprite(point_ - Point{0, 78}, 180);
}

void GuideLayer::showMergeGamePlayBtn()
{
    removeAndClear(stripCopy_);
    hiddenArrowSprite();
    askForPlay([this] { mergeGamePlayItemAction(); });
}

Point GuideLayer::playButtonPlace() const
{
    return playButton_ && playButton_->getParent() ? playButton_->getWorldPosition() : point_ - Point{0, 419};
}

// Both presses come through here, each with its own callback. The new button takes no press for
// 0.3 seconds, when the words begin to show.
void GuideLayer::askForPlay(MenuCallback onPress)
{
    const Point place = playButtonPlace();
    layerIsLock();
    showGuideSprite(guide_->getNextStepGuideStepConfig(), place.y);
    menu_->addChildAt(MergePlayItemSprite::create(std::move(onPress)), place);
    showFinerSprite(place + Point{76, 0}, -30);
    runAfter(0.3f, [this] { layerIsUnlock(); });
}

void GuideLayer::mergeGamePlayItemAction()
{
    // The shadow lifts for this long, to show the item landing.
    constexpr float kLookSeconds = 0.8f;
    playSound(kSoundEffectButton);
    layerIsLock();
    menu_->removeAllChildren();
    // The member is emptied first, so that showFinerSprite can put up a new finger without cutting
    // the shrinking short.
    shrinkAway(std::exchange(finger_, nullptr));
    hiddenTextAction();
    if (delegate_)
        delegate_->guideLayerDidPressItem(item_, kGuidedLeftCell);
    // Counted from the press, the dark is gone at 0.2 seconds, starts to return at 1.0 and is full
    // at 1.3; the next button comes at 0.8.
    shadow_->runAction(sequence(fadeOut(0.2f), delay(kLookSeconds), fadeTo(0.3f, shadowOpacity())));
    runAfter(kLookSeconds, [this] { askForPlay([this] { mergeGamePlayItemDoneAction(); }); });
}

void GuideLayer::mergeGamePlayItemDoneAction()
{
    playSound(kSoundEffectButton);
    if (delegate_)
        delegate_->guideLayerDidPressItem(item_, kGuidedRightCell);
    endGuide(true);
}

// The second guide

void GuideLayer::showMergeGamePlayMerge()
{
    item_ = kGuideLayerItemMerge;
    const Size tile = GameConfig::sharedGameConfig()->getMergeTileSize();
    // The area starts half a tile before point_ and is two tiles wide. With tiles of 100 by 100
    // and point_ at (200, 300) it runs from (150, 250) to (350, 350).
    guidedTiles_ = {point_ - tile.center(), {2 * tile.width, tile.height}};

    DrawNode* hole = DrawNode::create();
    hole->fillRect(guidedTiles_, kWhite);
    ClippingNode* around = content_->addChild(ClippingNode::create(hole));
    // Inverted, the stencil keeps the dark out of the filled area; the white itself is not seen.
    around->setInverted(true);
    around->addChild(ColorLayer::create(kTransparent))->runAction(sequence(delay(0.1f), fadeTo(0.2f, kDark)));

    showGuideSprite(guide_->getCurGuideStepConfig(), point_.y);
    speech_->setPositionX(guidedTiles_.center().x);
    startFingerMoveAction();
}

void GuideLayer::startFingerMoveAction()
{
    // Mimes dragging the right tile onto the left one. With tiles 100 high and point_ at x 200,
    // the finger goes from 320 to 180, fades, and is put back unseen before it shows again.
    const float tile = guidedTiles_.size.height;
    const Point start = point_ + Point{1.2f * tile, 0};
    showFinerSprite(start, 0);
    if (!finger_)
        return;
    finger_->play("stop");
    finger_->runAction(repeatForever(sequence(moveTo(0.4f, point_ - Point{0.2f * tile, 0}), delay(0.1f), fadeOut(0.1f),
                                              place(start), delay(1), fadeIn(0.1f), delay(0.1f))));
}

// Touches

bool GuideLayer::onTouchBegan(const Touch& touch)
{
    if (isFading())
        return true;
    // The strip's copy doubles as the mark of the first step: while it stands, a tap anywhere
    // moves the guide on.
    if (stripCopy_) {
        showMergeGamePlayBtn();
    } else if (item_ == kGuideLayerItemMerge && isTouchInGuide(touch.location)) {
        isTouchInside_ = true;
        hiddenFingerSprite();
        if (delegate_)
            delegate_->guideLayerTouchBegan(touch);
    }
    return true;
}

void GuideLayer::onTouchMoved(const Touch& touch)
{
    if (isTouchInside_ && isTouchInGuide(touch.location) && delegate_)
        delegate_->guideLayerTouchMoved(touch);
}

void GuideLayer::onTouchEnded(const Touch& touch)
{
    isTouchInside_ = false;
    if (item_ == kGuideLayerItemMerge) {
        // Each lifted finger starts the wait afresh. The timer is set before the delegate is told,
        // because the delegate may end the guide within that call, and endGuide then cancels it.
        stopActionsByTag(kFingerReturnTag);
        runAfter(
            kFingerReturnDelay, [this] { startFingerMoveAction(); }, kFingerReturnTag);
    }
    // Passed on without a check, so the delegate can get an end whose beginning it never saw.
    if (delegate_)
        delegate_->guideLayerTouchEnded(touch);
}

// The bubble, the arrow and the finger

void GuideLayer::showGuideSprite(const GuideStepConfig* step, float y)
{
    hiddenTextAction();
    speech_ = content_->addChildAt(GuideSprite::create(), {windowCenter().x, y + kSpeechGap}, 2);
    if (step)
        speech_->showText(step->getTextKey(), kWordsDelay);
}

void GuideLayer::hiddenTextAction()
{
    shrinkAway(std::exchange(speech_, nullptr));
}

void GuideLayer::showArrowSprite(Point place, float rotation)
{
    hiddenArrowSprite();
    arrow_ = content_->addChildAt(loopingEffect(kGameAnimationArrows), place, 1);
    if (arrow_)
        arrow_->setRotation(rotation);
}

void GuideLayer::showFinerSprite(Point place, float rotation)
{
    removeAndClear(finger_);
    finger_ = content_->addChildAt(loopingEffect(kGameAnimationFinger), place, 3);
    if (finger_)
        finger_->setRotation(rotation);
}

void GuideLayer::hiddenFingerSprite()
{
    // Without this, a pending return would bring the finger back during a touch or the fade-out.
    stopActionsByTag(kFingerReturnTag);
    removeAndClear(finger_);
}
