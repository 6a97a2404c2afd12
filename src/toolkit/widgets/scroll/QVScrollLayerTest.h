#pragma once

#include "toolkit/widgets/scroll/QVDrag.h"
#include "toolkit/widgets/scroll/QVViewport.h"

/// A second kind of scroll view, anchored at its centre: it coasts by steps, not by speed, and two fingers zoom it.
class QVScrollLayerTest : public quorvanti::QVViewport {
public:
    enum class Direction { horizontal, vertical, both };

    /// Without a container it makes an empty one the size of the window.
    static QVScrollLayerTest* create(Size viewSize = {200, 200}, Node* container = nullptr)
    {
        return make<QVScrollLayerTest>(viewSize, container);
    }
    bool init(Size viewSize, Node* container) { return initWithViewSize(viewSize, container); }
    bool initWithViewSize(Size viewSize, Node* container);

    void setViewSize(Size size) { Layer::setContentSize(size); }
    /// Where the view takes touches, in world space.
    Rect getTouchRect() const { return getViewRect(); }
    Size getContentSize() const override { return getContainer()->getContentSize(); }
    void setContentSize(Size size) override { getContainer()->setContentSize(size); }
    void setContainer(Node* container);
    /// Empties the container.
    void removeAllChildren() { getContainer()->removeAllChildren(); }
    /// Some part of this child of the container is inside the view.
    bool isNodeVisible(const Node* node) const;

    void setDirection(Direction direction) { direction_ = direction; }
    /// Whether the content may pass its edges; it may at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setTouchEnabled(bool enabled) override;

    // Scrolling.

    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float duration);
    void stopAnimatedContentOffset();
    /// Brings the content back inside its edges.
    void relocateContainer(bool animated);

    // Zooming, about the middle of the view or of the pinch.

    /// Both limits are 1 at first.
    void setZoomLimits(float minimum, float maximum);
    float getZoomScale() const { return getContainer()->getScale(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float duration);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool scrollsAlong(quorvanti::QVAxis axis) const;
    Point clampedOffset(Point offset) const;
    bool hasReachedCoastingLimit() const;
    void deaccelerateScrolling();

    Touch* findTouch(int id);
    bool isPinching() const { return touches_.size() == 2; }
    float fingerDistance() const;
    void dragTo(Point point);
    void forgetTouch(int id);

    Direction direction_ = Direction::vertical;
    bool bounceable_ = true;
    float minScale_ = 1;
    float maxScale_ = 1;

    std::vector<Touch> touches_;
    Point touchPoint_;       ///< the finger, or the middle between two, in the view's space
    float touchLength_ = 0;  ///< between the two fingers as they came down, in the container's space
    Point scrollDistance_;   ///< the last move, and then each frame's step
    bool dragging_ = false;
    bool touchMoved_ = false;
};
