#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Announces a new season of the league, once, and how long it runs.
class NewRankedMatchStartLayer : public QVAlertLayer {
public:
    /// The delegate dismisses the dialog and opens the league.
    static constexpr int kCodeStart = 1;

    static NewRankedMatchStartLayer* create() { return make<NewRankedMatchStartLayer>(); }
    bool init();

    /// The start button was pressed.
    bool getIsYes() const { return isYes_; }
    void setIsYes(bool yes) { isYes_ = yes; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/NewRankedMatchStartLayer.plist"); }
    void startItemAction();
    void closItemAction();

    bool isYes_ = false;
};
