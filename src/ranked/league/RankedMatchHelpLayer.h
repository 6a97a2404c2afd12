/*
 * Sets up the general help layer for the league, with its own name, text keys and tag, and makes
 * it insist on being read.
 */
#pragma once

#include "common_ui/HelpStepsLayer.h"

/// How the league works.
class RankedMatchHelpLayer : public HelpStepsLayer {
public:
    static constexpr int kTag = 1022;

    static RankedMatchHelpLayer* create() { return make<RankedMatchHelpLayer>(); }
    bool init()
    {
        return HelpStepsLayer::init(
            {.name = "RankedMatchHelpLayer", .keyPrefix = "LeagueRush_Help", .insistsOnReading = true});
    }

    int alertLayerTag() override { return kTag; }
};
