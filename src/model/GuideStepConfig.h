#pragma once

#include "engine/Base.h"

/// One step of a guide, as the configuration archive defines it.
class GuideStepConfig : public Object {
public:
    static GuideStepConfig* create(Dictionary* definition) { return make<GuideStepConfig>(definition); }
    bool init(Dictionary* definition);

    int getStepID() const { return stepID_; }
    int getStepType() const { return stepType_; }
    /// A key of the text tables; empty for a step without words.
    const std::string& getTextKey() const { return textKey_; }

private:
    int stepID_ = 0;
    int stepType_ = 0;
    std::string textKey_;
};
