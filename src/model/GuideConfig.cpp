/*
 * Builds a guide from a dictionary, one step for each dictionary in its list, and hands the steps
 * out by position.
 */
#include "model/GuideConfig.h"

#include "model/Lists.h"
#include "toolkit/core/QVDictionaryUtil.h"

bool GuideConfig::init(Dictionary* definition)
{
    guideID_ = static_cast<GuideID>(QVDictionaryUtil::tryToGetIntValue(definition, "GuideID"));
    // Entries that are not dictionaries are skipped, so the steps after them move up one index.
    for (Object* entry : *QVDictionaryUtil::tryToGetArrayValue(definition, "Steps", Array::create())) {
        if (auto* step = dynamic_cast<Dictionary*>(entry))
            steps_.emplace_back(GuideStepConfig::create(step));
    }
    return true;
}

GuideStepConfig* GuideConfig::getGuideStepConfigForIndex(int index) const
{
    return elementAt(steps_, index);
}
