#pragma once

#include "engine/Engine.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

/// The keys counted towards the next level of the pass, and that level's badge. Its origin is the bar's middle.
class PassKeyBar : public Node {
public:
    static PassKeyBar* create() { return make<PassKeyBar>(); }
    bool init();

    void showKeys(int keys, int need);
    void showNextLevel(int level);
    /// Counts up and fills the bar in that many seconds.
    void countKeys(int from, int to, int need, float seconds);
    /// Swells under a burst of light, and comes back with the new badge.
    void celebrate(int nextLevel);

private:
    void showCount(float keys, int need);

    Node* group_ = nullptr;
    NineSlice* bar_ = nullptr;
    QVLabelSpriteFrame* keys_ = nullptr;
    QVLabelSpriteFrame* nextLevel_ = nullptr;
};
