/*
 * Reads the ad lists of the configuration into waterfalls and walks down them, one step for each
 * failure noted.
 */
#include "platform/ads/QVAdControlHelper.h"

#include "model/GameConfig.h"
#include "toolkit/core/QVDictionaryUtil.h"

namespace quorvanti {

QVAdConfig::QVAdConfig(const Dictionary& entry)
    : adPlatform_(QVDictionaryUtil::tryToGetIntValue(&entry, "AdPlatform")),
      adUnitID_(QVDictionaryUtil::tryToGetStringValue(&entry, "adUnitID"))
{
}

AdWaterfall::AdWaterfall(std::string_view kind)
{
    const Array* entries = QVDictionaryUtil::tryToGetArrayValue(GameConfig::sharedGameConfig()->getAdConfigDic(), kind);
    for (int i = 0; entries && i < entries->count(); ++i) {
        if (const auto* entry = entries->at<Dictionary>(i))
            steps_.emplace_back(*entry);
    }
}

const QVAdConfig* AdWaterfall::getAdConfigForIndex(int index) const
{
    // The empty test comes first: std::clamp must not get an upper bound of -1.
    return steps_.empty() ? nullptr : &steps_[std::clamp(index, 0, getMaxNum() - 1)];
}

bool AdWaterfall::addStepIndex()
{
    // With three units the index goes 1, 2, 3, then 0 with false; an empty list gives false at
    // once.
    stepIndex_ = stepIndex_ < getMaxNum() ? stepIndex_ + 1 : 0;
    return stepIndex_ > 0;
}

}  // namespace quorvanti
