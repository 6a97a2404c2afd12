#pragma once

#include "engine/Engine.h"

class QVMenuItemSprite;

/// What a `QVMenuItemSprite` does while it waits to be pressed.
enum ItemsAction : int {
    kItemsActionBreathe = 0,
    kItemsActionAttention = 1,
};

class QVMenuItemSpriteDelegte {
public:
    virtual void menuItemDidSelect(QVMenuItemSprite*) {}
    virtual void menuItemDidUnselect(QVMenuItemSprite*) {}

protected:
    ~QVMenuItemSpriteDelegte() = default;
};

/// A livelier button with up to three faces: it never stands still, and wobbles like jelly when pressed.
class QVMenuItemSprite : public MenuItemSprite {
public:
    static QVMenuItemSprite* create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback,
                                    ItemsAction idleAction = kItemsActionBreathe)
    {
        return make<QVMenuItemSprite>(normal, pressed, disabled, std::move(callback), idleAction);
    }
    bool init(Node* normal, Node* pressed, Node* disabled, MenuCallback callback, ItemsAction idleAction);

    void setDelegate(QVMenuItemSpriteDelegte* delegate) { delegate_ = delegate; }

    /// Trades the idle animation for a slow sway, until the next press.
    void slowlyScaleAction();

    void selected() override;
    void unselected() override;

private:
    void idle();
    void idleWith(Action* round);
    Action* wobble() const;

    ItemsAction idleAction_ = kItemsActionBreathe;
    QVMenuItemSpriteDelegte* delegate_ = nullptr;
};
