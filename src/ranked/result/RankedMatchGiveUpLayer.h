#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Asks before a give-up that costs league points. It books nothing.
class RankedMatchGiveUpLayer : public QVAlertLayer {
public:
    /// The delegate dismisses the dialog and books the give-up.
    static constexpr int kCodeGiveUp = 1;

    /// The points are shown without their sign.
    static RankedMatchGiveUpLayer* create(int points) { return make<RankedMatchGiveUpLayer>(points); }
    bool init(int points);

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void giveUpItemAction();
    void closItemAction();

    bool isConfirmed_ = false;
};
