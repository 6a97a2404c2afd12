#pragma once

#include "toolkit/widgets/scroll/QVDrag.h"
#include "toolkit/widgets/scroll/QVViewport.h"

namespace quorvanti {

class QVScrollLayer;

enum QVScrollLayerStyle : int {
    kQVScrollLayerStyleNone = 0,
    kQVScrollLayerStyleHorizontal = 1,
    kQVScrollLayerStyleVertical = 2,
    kQVScrollLayerStyleFree = 3,
};

/// How much of the view the content may be pulled or flung past an edge.
enum QVScrollLayerBounces : int {
    kQVScrollLayerBouncesNone = 0,
    kQVScrollLayerBouncesQuarter = 1,
    kQVScrollLayerBouncesHalf = 2,
};

/// How soon a flick dies down.
enum QVScrollLayerDecelerationRate : int {
    kQVScrollLayerDecelerationRateNormal = 0,
    kQVScrollLayerDecelerationRateFast = 1,
    kQVScrollLayerDecelerationRateFaster = 2,
    kQVScrollLayerDecelerationRateFastest = 3,
};

enum QVScrollLayerOffsetAnimation : int {
    kQVScrollLayerOffsetAnimationNone = 0,
    kQVScrollLayerOffsetAnimationEaseIn = 1,
    kQVScrollLayerOffsetAnimationEaseOut = 2,
    kQVScrollLayerOffsetAnimationEaseInOut = 3,
    kQVScrollLayerOffsetAnimationSineIn = 4,
    kQVScrollLayerOffsetAnimationSineOut = 5,
    kQVScrollLayerOffsetAnimationBackOut = 6,
};

class QVScrollLayerDelegate {
public:
    virtual ~QVScrollLayerDelegate() = default;

    virtual void scrollLayerDidScroll(QVScrollLayer*) {}
    virtual void scrollLayerWillBeginDragging(QVScrollLayer*) {}
    /// `decelerate` is true only for a flick upwards or to the right.
    virtual void scrollLayerDidEndDragging(QVScrollLayer*, bool /*decelerate*/) {}
    /// Every touch, also one outside the view.
    virtual void scrollLayerOnTouchBegin(const Touch&) {}
    /// A move by easing or by duration has arrived.
    virtual void scrollLayerDidContentOffsetAnimationDone() {}
    /// Every 0.15 s of such a move.
    virtual void scrollLayerContentOffsetAutoMoveing() {}
    /// For the delegates' own use: the view never sends it.
    virtual void scrollLayerWaitingLoadingMap() {}
};

/// A window onto content that one finger drags and flicks, with rubber edges. It is anchored at its bottom left.
/// At offset (0, 0) the content's bottom left corner is the view's. Buttons go in a `QVIgnoreMoveMenu`.
///
///     auto* list = addChild(QVScrollLayer::createList(viewSize, kQVScrollLayerStyleVertical));
///     list->setContentSize({viewSize.width, rows * kRowHeight});
///     list->scrollToTop();
class QVScrollLayer : public QVViewport {
public:
    static QVScrollLayer* create(Size viewSize) { return make<QVScrollLayer>(viewSize); }
    static QVScrollLayer* create(Size viewSize, Size contentSize) { return make<QVScrollLayer>(viewSize, contentSize); }
    /// Set up as the game's lists are: clipped, and bouncing by half the view.
    static QVScrollLayer* createList(Size viewSize, QVScrollLayerStyle style);
    bool init(Size viewSize) { return init(viewSize, viewSize); }
    bool init(Size viewSize, Size contentSize);

    // Sizes. A change that leaves the content out of bounds brings it back at once.

    void setBoundSize(Size size);
    /// The size of what scrolls; the view's own is `getBoundSize`.
    Size getContentSize() const override { return getContainer()->getContentSize(); }
    void setContentSize(Size size) override;
    Node* getScrollLayerContainer() const { return getContainer(); }

    // Behaviour.

    QVScrollLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(QVScrollLayerDelegate* delegate) { delegate_ = delegate; }
    QVScrollLayerStyle getStyle() const { return style_; }
    void setStyle(QVScrollLayerStyle style) { style_ = style; }
    QVScrollLayerBounces getBounces() const { return bounces_; }
    void setBounces(QVScrollLayerBounces bounces) { bounces_ = bounces; }
    QVScrollLayerDecelerationRate getDecelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(QVScrollLayerDecelerationRate rate) { decelerationRate_ = rate; }
    /// The share of its speed that a flick keeps from one frame to the next.
    float decelerationRateValue() const;
    /// A cap on the overshoot, in points; negative for none.
    float getMaxBounceDistanceX() const { return maxBounceDistance_.x; }
    float getMaxBounceDistanceY() const { return maxBounceDistance_.y; }
    void setMaxBounceDistanceX(float distance) { maxBounceDistance_.x = distance; }
    void setMaxBounceDistanceY(float distance) { maxBounceDistance_.y = distance; }
    bool getClipTopBounds() const { return getClipToBounds(); }
    void setTouchEnabled(bool enabled) override;

    // Scrolling by the program. Each returns the seconds it takes; an offset out of bounds then springs back.

    /// Jumps, or glides at 400 points a second.
    float setContentOffset(Point offset, bool animated = false);
    /// `speed` is in points a second; `rate` shapes the three plain easings.
    float setContentOffset(Point offset, QVScrollLayerOffsetAnimation animation, float speed, float rate);
    /// At an even pace.
    float setContentOffset(Point offset, float duration);
    /// Jumps so that the content's top edge is the view's.
    void scrollToTop();

    // Raw moves: they stop nothing, and nothing springs back. The content goes left by the point's x.

    /// With `keepY` the point's y is the new offset; without, the content goes down by it.
    void setShowView(Point point, bool keepY = false);
    /// The point's y is the new offset.
    void moveShowView(Point point, float duration, bool overshoots);
    void moveByShowView(Point delta, float duration);

    /// Lets the content spring back where it is out of bounds.
    void checkShouldRelocate();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    /// The view has moved its container: the moment to lay out what came into sight.
    virtual void containerDidScroll() {}
    /// A raw move has set off. The view reports only its end.
    virtual void containerWillAnimate() {}
    /// The offset that shows the content's top left corner.
    Point getTopOffset() const { return {0, getBoundSize().height - getContentSize().height}; }

private:
    /// What is under way along one axis.
    struct AxisMotion {
        bool relocating = false;
        std::optional<float> brake;  ///< worked out once a flick has passed the edge
    };

    // Bounds.
    float minOffset(QVAxis axis) const;
    float overshoot(QVAxis axis) const;
    float bounceFraction() const;
    float bounceAllowance(QVAxis axis) const;
    float limited(QVAxis axis, float offset, float allowance) const;

    // Dragging and flicking.
    bool scrollsAlong(QVAxis axis) const;
    float resisted(QVAxis axis, float delta) const;
    float dragged(QVAxis axis, float delta) const;
    void scrollDecelerating(float seconds);
    void brakeBeyondEdge(QVAxis axis, float seconds);

    // Springing back.
    bool shouldRelocate(QVAxis axis) const;
    bool isRelocating() const { return motions_[0].relocating || motions_[1].relocating; }
    void relocateContainer(QVAxis axis, bool animated);
    void relocateAtOnce();
    void startRelocationWatch();
    void checkRelocateScroll();

    // Moves by the program.
    void stopMoves();
    float jumpTo(Point offset);
    float runReportedMove(Action* move);
    void runRawMove(Action* move);
    float secondsTo(Point offset, float speed) const;
    void startUpdateAutoMoving();
    void updateAutomMoving();
    void stopUpdateAutoMoving();
    void reportScroll();

    QVScrollLayerDelegate* delegate_ = nullptr;
    QVScrollLayerStyle style_ = kQVScrollLayerStyleFree;
    QVScrollLayerDecelerationRate decelerationRate_ = kQVScrollLayerDecelerationRateNormal;
    QVScrollLayerBounces bounces_ = kQVScrollLayerBouncesQuarter;
    Point maxBounceDistance_{-1, -1};

    QVDrag drag_;
    Point velocity_;
    AxisMotion motions_[2];

    static constexpr int kRelocationTags[] = {10, 11};
    static constexpr int kOffsetAnimationTag = 12;
};

}  // namespace quorvanti

using quorvanti::QVScrollLayer;
using quorvanti::QVScrollLayerBounces;
using quorvanti::QVScrollLayerDecelerationRate;
using quorvanti::QVScrollLayerDelegate;
using quorvanti::QVScrollLayerOffsetAnimation;
using quorvanti::QVScrollLayerStyle;
using enum QVScrollLayerBounces;
using enum QVScrollLayerDecelerationRate;
using enum QVScrollLayerOffsetAnimation;
using enum QVScrollLayerStyle;
