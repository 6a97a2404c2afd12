#pragma once

#include "engine/Engine.h"

/// The player and the opponent slide in around a "VS", and out again. It removes itself.
class VersusIntro : public Node {
public:
    static VersusIntro* create() { return make<VersusIntro>(); }
    bool init();

private:
    Node* addPanel(const std::string& frame, Point start, float travelIn, float travelOut);
    void addPlayer();
    void addOpponent();

    Sheet heads_{"AlertLayer/RankedMatchHead.plist"};
    Sheet panels_{"AlertLayer/RankedMatchPkLayer.plist"};
};
