#pragma once

#include "table/cards/bar/BottomItemSprite.h"

class BottomLayerDelegate {
public:
    virtual void bottomLayerItemAction(BottomItemType item) = 0;

protected:
    ~BottomLayerDelegate() = default;
};

/// A small bar of hint, undo and pause, anchored at its centre. No screen places it: the table has its own.
class BottomLayer : public Layer {
public:
    static BottomLayer* create() { return make<BottomLayer>(); }
    bool init();

    BottomLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(BottomLayerDelegate* delegate) { delegate_ = delegate; }
    void layerIsLock() { menu_->setEnabled(false); }
    void layerIsUnlock() { menu_->setEnabled(true); }

    /// Plays the button's sound and tells the delegate.
    void itemAction(BottomItemType item);
    bool onTouchBegan(const Touch& touch) override { return containsWorldPoint(touch.location); }

private:
    /// `place` runs from 0 at the left end to 1 at the right.
    Node* addItem(BottomItemType item, float place);

    Sheet sheet_{"GameLayer/BottomLayer.plist"};
    Menu* menu_ = nullptr;
    BottomLayerDelegate* delegate_ = nullptr;
};
