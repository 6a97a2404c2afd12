#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// The one-time gift of five wands. It dismisses itself once the wand has flown to the table's button.
class GetStuckLayer : public QVAlertLayer {
public:
    static constexpr int kCodeShowWandButton = 0;
    /// At a dead end, after the gift: one wand move, free of charge.
    static constexpr int kCodeUseWand = 1;

    static GetStuckLayer* create(bool noMoreMoves) { return make<GetStuckLayer>(noMoreMoves); }
    bool init(bool noMoreMoves);

    bool getIsNoMoreMoves() const { return isNoMoreMoves_; }

    /// The gift is offered only once, so every way out takes it.
    void dismiss() override { claimItemAction(); }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/GetStuckLayer.plist"); }
    void addWand();

    void claimItemAction();
    void flyWand();
    void giveWands();

    Node* wand_ = nullptr;
    bool isNoMoreMoves_ = false;
    bool isPressed_ = false;
};
