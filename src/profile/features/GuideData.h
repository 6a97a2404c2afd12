#pragma once

#include "model/GuideConfig.h"

/// Walks through the steps of one tutorial.
class GuideData : public Object {
public:
    /// Null without a configuration.
    static GuideData* create(GuideConfig* config) { return make<GuideData>(config); }
    bool init(GuideConfig* config)
    {
        guideConfig_ = config;
        return config != nullptr;
    }

    /// Null past the last step.
    GuideStepConfig* getCurGuideStepConfig() const { return getCurGuideStepConfigForIndex(stepIndex_); }
    /// Moves on by one step and returns it.
    GuideStepConfig* getNextStepGuideStepConfig() { return getCurGuideStepConfigForIndex(++stepIndex_); }
    GuideStepConfig* getCurGuideStepConfigForIndex(int index) const
    {
        return guideConfig_->getGuideStepConfigForIndex(index);
    }

    GuideID getGuideID() const { return guideConfig_->getGuideID(); }
    GuideConfig* getGuideConfig() const { return guideConfig_; }

private:
    int stepIndex_ = 0;
    RefPtr<GuideConfig> guideConfig_;
};
