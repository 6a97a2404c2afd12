#pragma once

#include "engine/Engine.h"

enum MainTopItem : int { kMainTopItemNone = -1 };

class MainTopItemDelegate;

/// A spare button for the top bar, without a picture of its own. No screen places it.
class MainTopItemSprite : public MenuItemSprite {
public:
    static MainTopItemSprite* create(MainTopItem kind, MenuCallback callback)
    {
        return make<MainTopItemSprite>(kind, std::move(callback));
    }
    bool init(MainTopItem kind, MenuCallback callback);

    MainTopItem getKind() const { return kind_; }
    Sprite* getBgSprite() const { return nullptr; }
    MainTopItemDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MainTopItemDelegate* delegate) { delegate_ = delegate; }

    void selected() override;
    void unselected() override;

private:
    MainTopItem kind_ = kMainTopItemNone;
    MainTopItemDelegate* delegate_ = nullptr;
};
