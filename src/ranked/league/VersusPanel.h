#pragma once

#include "engine/Engine.h"

class RankedMatchItemData;

/// The foot of the league screen. Only its top shows while an opponent is sought; then it rises with the pairing
/// and the start button. It is placed by the middle of its top edge.
class VersusPanel : public Node {
public:
    static constexpr float kRiseTime = 0.25f;

    static VersusPanel* create() { return make<VersusPanel>(); }
    bool init();

    /// How much of the window's bottom it covers once it has risen.
    static float getRaisedHeight();
    void showMatch(const RankedMatchItemData& player, const RankedMatchItemData& opponent, MenuCallback onStart);

private:
    void addEntrant(const RankedMatchItemData& entrant, float side);

    Node* finding_ = nullptr;
};
