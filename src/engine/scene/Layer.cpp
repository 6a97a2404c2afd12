/*
 * Sizes a layer to the design window and forwards its touches to the virtual handlers. Both
 * setters reach one listener through `listener()`, which makes it on first use.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer()
{
    // Copied once: a later change of the design size does not resize the layer.
    Node::setContentSize(windowSize());
    setAnchorPoint(kAnchorCenter);
    setPositionedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled)
{
    listener().enabled = enabled;
}

void Layer::setSwallowsTouches(bool swallows)
{
    listener().swallows = swallows;
}

TouchListener& Layer::listener()
{
    if (!listener_) {
        listener_ = addTouchListener();
        // Off until asked for, so that setting only the swallowing does not start touches.
        listener_->enabled = false;
        listener_->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
        listener_->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
        listener_->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
        listener_->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    }
    return *listener_;
}

}  // namespace engine
