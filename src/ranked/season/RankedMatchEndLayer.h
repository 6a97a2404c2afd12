#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class RankedMatchData;

/// Tells, once, that the season is over: the dan it ended at and the best ever. A tap anywhere closes it.
class RankedMatchEndLayer : public QVAlertLayer {
public:
    static RankedMatchEndLayer* create() { return make<RankedMatchEndLayer>(); }
    bool init();

    void showInNode(Node* node) override { QVAlertLayer::showInNode(node, kQVAlertAnimationNone); }
    void onBackKey() override { closeItemAction(); }
    void onEnterTransitionDidFinish() override { playSoundEffect(kSoundEffectGameSuccessWow); }

private:
    Sprite* getBgSprite() override { return nullptr; }
    Size alertLayerBackgroundContentSize() override;
    void loadResources() { addSpriteFramesWithFile("AlertLayer/RankedMatchEndLayer.plist"); }
    void addDans(const RankedMatchData& league);
    void closeItemAction();

    bool isRevealing_ = true;
};
