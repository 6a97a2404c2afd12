#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// How chips are won, in three rows. A tap anywhere closes it.
class PuzzleHelpLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1013;

    static PuzzleHelpLayer* create() { return make<PuzzleHelpLayer>(); }
    bool init();

    void showInNode(Node* node) override;
    void dismiss() override;
    int alertLayerTag() override { return kTag; }

private:
    Sprite* getBgSprite() override { return nullptr; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/PuzzleHelpLayer.plist"); }

    static Node* getItemNode(int row);
    void popIn(Node* element, float y, int order);
    void closItemAction();
};
