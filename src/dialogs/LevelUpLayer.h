#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Announces a new player level with its title, and pays the level's coins.
class LevelUpLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1007;
    /// The coins have landed: the delegate dismisses the dialog.
    static constexpr int kCodePaid = 1;
    static constexpr int kCodePressed = 2;

    static LevelUpLayer* create() { return make<LevelUpLayer>(); }
    bool init();

    int alertLayerTag() override { return kTag; }
    void onBackKey() override { okItemAction(); }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/LevelUpLayerBG.png"); }
    Point getBackgroundPos() override;
    void loadResources() { addSpriteFramesWithFile("AlertLayer/LevelUpLayer.plist"); }
    void addLevel(int level);
    void addReward();
    void okItemAction();

    int gold_ = 0;
    bool isPressed_ = false;
};
