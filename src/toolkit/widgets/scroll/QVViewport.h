#pragma once

#include "engine/Engine.h"

namespace quorvanti {

/// The node that moves inside a view: its position is the scroll offset.
class QVScrollLayerContainer : public Node {};

/// What all scroll views share: a window, the bound, onto a container. `addChild` adds to the container.
class QVViewport : public Layer {
public:
    /// The size of the window.
    Size getBoundSize() const { return Layer::getContentSize(); }
    /// The window in world space.
    Rect getViewRect() const { return getWorldBox(); }

    /// While on, what lies outside the window is neither drawn nor dragged.
    bool getClipToBounds() const { return clipToBounds_; }
    void setClipToBounds(bool clip) { change(clipToBounds_, clip); }

    /// Adds a node that stays put while the content moves.
    template <class T>
    T* addChildToBound(T* child, std::optional<int> zOrder = {}, std::optional<int> tag = {})
    {
        Layer::adopt(child, zOrder, tag);
        return child;
    }

    Node* getContainer() const { return container_; }
    Point getContentOffset() const { return container_->getPosition(); }

    /// A view has a listener of its own, on and swallowing at first. The layer's `setSwallowsTouches` does not reach
    /// it.
    virtual void setTouchEnabled(bool enabled) { touchListener_->enabled = enabled; }
    bool isTouchEnabled() const { return touchListener_->enabled; }
    void setSwallowTouches(bool swallow) { touchListener_->swallows = swallow; }

    /// Holds and resumes the actions and timers of the container and its children.
    void pause();
    void resume();

    std::optional<Rect> getClipBox() const override;
    void visit(Canvas& canvas, const Transform& parent) override;

protected:
    QVViewport();

    /// No side of a window or a content is shorter than a point.
    static Size withoutEmptySides(Size size);

    /// The container takes its children with it.
    void replaceContainer(Node* container);
    /// The view can be seen, and when clipped, the touch is inside it.
    bool isWithinReach(const Touch& touch) const;

    void adopt(Node* child, std::optional<int> zOrder, std::optional<int> tag) override;
    Size getOuterSize() const override { return getBoundSize(); }

private:
    RefPtr<Node> container_;
    TouchListener* touchListener_;
    bool clipToBounds_ = false;
};

}  // namespace quorvanti

using quorvanti::QVScrollLayerContainer;
