/*
 * Opens the shared help steps with the pass's own name and text keys, and leaves the rest to
 * HelpStepsLayer.
 */
#pragma once

#include "common_ui/HelpStepsLayer.h"

/// The pass in three steps.
class RedudavuvPassHelpLayer : public HelpStepsLayer {
public:
    static RedudavuvPassHelpLayer* create() { return make<RedudavuvPassHelpLayer>(); }
    bool init()
    {
        return HelpStepsLayer::init(
            {.name = "RedudavuvPassHelpLayer", .keyPrefix = "Pass_HelpDes", .insistsOnReading = true});
    }
};
