#pragma once

#include "engine/Engine.h"

class SuspendLayerDelegate {
public:
    /// The player wants to go on.
    virtual void suspendLayerDelegate_Dismiss() = 0;

protected:
    ~SuspendLayerDelegate() = default;
};

/// A pause that covers the whole screen. No screen opens it.
class SuspendLayer : public Layer {
public:
    static SuspendLayer* create() { return make<SuspendLayer>(); }
    bool init();

    SuspendLayerDelegate* getSuspendeDlegate() const { return delegate_; }
    void setSuspendeDlegate(SuspendLayerDelegate* delegate) { delegate_ = delegate; }

private:
    void continueItemAction();

    Sheet sheet_{"AlertLayer/SuspendLayer.plist"};
    SuspendLayerDelegate* delegate_ = nullptr;
};
