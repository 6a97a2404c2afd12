/*
 * Declares the how-to-play dialog, which is an alert layer and also the delegate of its own page
 * scroller. Page changes come back through that delegate call, so the caption, dots and arrows
 * have one place where they are updated.
 */
#pragma once

#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/scroll/QVScrollPageLayer.h"

class QVLabel;

/// The rules in four animated lessons, turned by a swipe or the arrows.
class HowToPlayLayer : public QVAlertLayer, public QVScrollPageLayerDelegate {
public:
    static HowToPlayLayer* create() { return make<HowToPlayLayer>(); }
    bool init();

    void dismiss() override;
    // Called as a scroll sets off, so the caption changes before the page has come to rest.
    void scrollPageLayerWillScrollToPage(QVScrollPageLayer*, int page) override { showPageState(page); }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x1060.png"); }
    float alertLayerShadowOpacity() override { return 0.9f; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/HowToPlayLayer.plist"); }
    void addLessons();
    void addControls();
    MenuItem* addArrow(const std::string& frame, Point place, int step);

    void showPageState(int page);
    void turnBy(int step);
    void startItemAction();

    QVScrollPageLayer* pages_ = nullptr;
    QVLabel* caption_ = nullptr;
    Node* dots_ = nullptr;
    MenuItem* leftArrow_ = nullptr;
    MenuItem* rightArrow_ = nullptr;
    // Fixed in init, before the profile's flag is set, and read again on closing so that the two
    // logged events pair up.
    bool isFirstIntroduction_ = false;
};
