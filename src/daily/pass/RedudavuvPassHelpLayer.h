#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// The pass in three steps. Once they have all appeared, a tap anywhere closes it.
class RedudavuvPassHelpLayer : public QVAlertLayer {
public:
    static RedudavuvPassHelpLayer* create() { return make<RedudavuvPassHelpLayer>(); }
    bool init();

    void showInNode(Node* node) override;
    void dismiss() override { QVAlertLayer::dismiss(kQVAlertAnimationDrop); }

private:
    Sprite* getBgSprite() override { return nullptr; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/RedudavuvPassHelpLayer.plist"); }
    static Node* getItemNode(int step);
    void closItemAction();

    bool isIntroRunning_ = false;
};
