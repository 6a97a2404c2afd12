#include "model/GuideStepConfig.h"

#include "toolkit/core/QVDictionaryUtil.h"

bool GuideStepConfig::init(Dictionary* definition)
{
    stepID_ = QVDictionaryUtil::tryToGetIntValue(definition, "StepID");
    stepType_ = QVDictionaryUtil::tryToGetIntValue(definition, "Type");
    // Read as a text, a missing key would be "0".
    if (QVDictionaryUtil::tryToGetObjectValue(definition, "TextKey"))
        textKey_ = QVDictionaryUtil::tryToGetStringValue(definition, "TextKey");
    return true;
}
