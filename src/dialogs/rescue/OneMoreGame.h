#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// What a beginner sees at a dead end: the menu or a new deal. After a code the delegate dismisses it.
class OneMoreGame : public QVAlertLayer {
public:
    static constexpr int kTag = 1008;
    static constexpr int kCodeMenu = 0;
    static constexpr int kCodeRandomDeal = 1;

    static OneMoreGame* create() { return make<OneMoreGame>(); }
    bool init();

    int alertLayerTag() override { return kTag; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/GetStuckLayer.plist"); }
    MenuItem* createNoShowItem();

    void closItemAction();
    void noShowItemAction();
    void menuItemAction();
    void randomItemAction();

    Sprite* tick_ = nullptr;
    bool isDone_ = false;
};
