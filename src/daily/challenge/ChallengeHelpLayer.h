#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

#include <array>

class QVLabel;

/// Two pages on how the daily challenge works.
class ChallengeHelpLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1024;
    /// The last page was read; the help dismisses itself.
    static constexpr int kCodeRead = 1;

    static ChallengeHelpLayer* create() { return make<ChallengeHelpLayer>(); }
    bool init();

    int alertLayerTag() override { return kTag; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x1060.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/ChallengeUnlockLayer.plist"); }
    void nextItemAction();
    void refreshDots();

    int page_ = 1;
    Sprite* picture_ = nullptr;
    QVLabel* text_ = nullptr;
    QVLabel* buttonText_ = nullptr;
    std::array<Sprite*, 2> dots_{};
};
