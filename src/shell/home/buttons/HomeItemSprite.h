#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

enum HomeItemSpriteType : int {
    kHomeItemNewGame = 1,
    kHomeItemSettings,
    kHomeItemThemes,
    kHomeItemBare,
    kHomeItemBare2,
};

/// A spare home button with a label and a red dot for news. It dims under the finger. No screen places it.
class HomeItemSprite : public QVMenuItemNormalSprite {
public:
    /// Null for an unknown type.
    static HomeItemSprite* create(HomeItemSpriteType type, MenuCallback callback)
    {
        return make<HomeItemSprite>(type, std::move(callback));
    }
    bool init(HomeItemSpriteType type, MenuCallback callback);

    void showRedPointSprite();
    void hiddenRedPointSprite() { removeAndClear(redPoint_); }
    /// The call for attention, which only a button with a place in a row of them makes. This one has none.
    void starItmetAction() { startRepeatForeverAction(); }
    void stopItmeAction() { stopRepeatForeverAction(); }

    void selected() override;
    void unselected() override;

private:
    Sprite* redPoint_ = nullptr;
};
