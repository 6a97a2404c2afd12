#pragma once

#include "profile/features/ActivityType.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// Tells that a pass season has ended. Making it leaves the unclaimed free rewards pending, for home to fly in.
class Activity2EndClaimLayer : public QVAlertLayer {
public:
    enum AwardType : int { kAwardGold = 1, kAwardMagic = 2 };

    /// Null for anything but the pass.
    static Activity2EndClaimLayer* create(ActivityType type) { return make<Activity2EndClaimLayer>(type); }
    bool init(ActivityType type);

private:
    Sprite* getBgSprite() override { return Sprite::create("Activity2/Activity2EndClaimBg.png"); }
    void loadResources() { addSpriteFramesWithFile("Activity2/Activity2EndClaimLayer.plist"); }
    /// Null for an amount below 1.
    static Node* getAwardNode(AwardType type, int amount);
};
