#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window that can take touches. Its position is its corner and its pivot its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    /// Starts or stops calling the four operations below.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ && listener_->enabled; }
    /// Whether a claimed touch is kept from what lies beneath; true at first.
    void setSwallowsTouches(bool swallows);

    /// True claims the gesture.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    TouchListener& listener();

    RefPtr<TouchListener> listener_;
};

/// The root of what is on stage.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
