#pragma once

#include "engine/Engine.h"
#include "model/CardData.h"

/// Two cards as the wings of a butterfly, as far apart as two foundations.
class ButterflySprite : public Node {
public:
    /// Null without both cards.
    static ButterflySprite* create(const CardData* left, const CardData* right)
    {
        return make<ButterflySprite>(left, right);
    }
    bool init(const CardData* left, const CardData* right);

    /// Flaps until stopped, the right wing a little behind the left.
    void startFlyAction();
    void stopFlyAction();

private:
    void startRightFlyAction();

    Sprite* leftWing_ = nullptr;
    Sprite* rightWing_ = nullptr;
};
