#pragma once

#include "common_ui/HelpStepsLayer.h"

/// How chips are won, in three cards. A tap anywhere closes it.
class PuzzleHelpLayer : public HelpStepsLayer {
public:
    static constexpr int kTag = 1013;

    static PuzzleHelpLayer* create() { return make<PuzzleHelpLayer>(); }
    bool init() { return HelpStepsLayer::init({.name = "PuzzleHelpLayer", .keyPrefix = "PuzzleLayer_Tip_"}); }

    int alertLayerTag() override { return kTag; }
};
