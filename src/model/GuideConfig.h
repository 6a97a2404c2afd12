#pragma once

#include "model/GameTypes.h"
#include "model/GuideStepConfig.h"

/// The steps of one guide, in order.
class GuideConfig : public Object {
public:
    static GuideConfig* create(Dictionary* definition) { return make<GuideConfig>(definition); }
    bool init(Dictionary* definition);

    GuideID getGuideID() const { return guideID_; }
    const RefVector<GuideStepConfig>& getSteps() const { return steps_; }
    /// Null past the end.
    GuideStepConfig* getGuideStepConfigForIndex(int index) const;

private:
    GuideID guideID_ = kGuideNone;
    RefVector<GuideStepConfig> steps_;
};
