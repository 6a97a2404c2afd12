#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// The button under the stock's cards. It does not give under the finger.
class DeckItemSprite : public QVMenuItemNormalSprite {
public:
    static DeckItemSprite* create(MenuCallback callback) { return make<DeckItemSprite>(std::move(callback)); }
    bool init(MenuCallback callback);

    /// The hint to turn the waste over: a pulsing frame and a finger.
    void showHintsSprite();
    void hiddenHintsSprite();

private:
    Sprite* hintBox_ = nullptr;
    Skeleton* hintFinger_ = nullptr;
};
