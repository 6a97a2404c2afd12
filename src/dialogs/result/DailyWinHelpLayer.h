/*
 * Presents the stepwise help on the daily boxes under its own tag, by which ResultDialog finds an
 * open copy among its children.
 */
#pragma once

#include "common_ui/HelpStepsLayer.h"

/// How the day's wins fill a box.
class DailyWinHelpLayer : public HelpStepsLayer {
public:
    static constexpr int kTag = 1024;

    static DailyWinHelpLayer* create() { return make<DailyWinHelpLayer>(); }
    bool init() { return HelpStepsLayer::init({.name = "DailyWinHelpLayer", .keyPrefix = "VictoryHelp_Des"}); }

    int alertLayerTag() override { return kTag; }
};
