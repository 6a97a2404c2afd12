/*
 * Splits a scroll view into a window, which is the layer itself, and a container that moves inside
 * it. Ordinary children go to the container, and touches come in through the view's own listener
 * and on to its handlers. The clip flag governs drawing and touch reach alike.
 */
#include "toolkit/widgets/scroll/QVViewport.h"

namespace quorvanti {

QVViewport::QVViewport() : touchListener_(addTouchListener())
{
    replaceContainer(make<QVScrollLayerContainer>());
    touchListener_->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener_->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener_->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    touchListener_->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

Size QVViewport::withoutEmptySides(Size size)
{
    // Zero and negative sides both become 1: {0, 50} gives {1, 50}.
    return {size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1};
}

void QVViewport::replaceContainer(Node* container)
{
    removeAndClear(container_);
    // This goes through the layer's own `adopt`; the override below would try to add the new
    // container to the old one.
    container_ = addChildToBound(container);
}

void QVViewport::adopt(Node* child, std::optional<int> zOrder, std::optional<int> tag)
{
    container_->addChild(child, zOrder, tag);
}

bool QVViewport::isWithinReach(const Touch& touch) const
{
    return isVisibleInTree() && (!clipToBounds_ || containsWorldPoint(touch.location));
}

void QVViewport::pause()
{
    // The loop reaches direct children only.
    container_->pause();
    for (Node* child : container_->getChildren())
        child->pause();
}

void QVViewport::resume()
{
    for (Node* child : container_->getChildren())
        child->resume();
    container_->resume();
}

std::optional<Rect> QVViewport::getClipBox() const
{
    return clipToBounds_ ? std::optional(getViewRect()) : std::nullopt;
}

void QVViewport::visit(Canvas& canvas, const Transform& parent)
{
    if (!isVisible())
        return;
    if (getClipBox())
        canvas.withScissor(parent.apply(getBoundingBox()), [&] { Layer::visit(canvas, parent); });
    else
        Layer::visit(canvas, parent);
}

}  // namespace quorvanti
