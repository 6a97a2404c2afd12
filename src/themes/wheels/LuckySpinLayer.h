#pragma once

#include "themes/wheels/RewardWheelLayer.h"

/// The table's wheel. It turns from the start, and a video stops it; closing before that gives nothing.
class LuckySpinLayer : public RewardWheelLayer {
public:
    /// `fromGame` only names the analytics events.
    static LuckySpinLayer* create(bool fromGame) { return make<LuckySpinLayer>(fromGame); }
    bool init(bool fromGame);

private:
    void startSpinAction();
    void updateSpinRotation();
    void stopSpinAction() override;
    void btnItemAction();

    void prizeWillBeClaimed() override;
    void prizeWillBeDoubled() override;
    std::string eventValue(const std::string& action) const { return fromGame_ ? action + "_Game" : action; }

    bool fromGame_ = false;
    float spinSpeed_ = 0;              // degrees a frame
    std::optional<float> spinRemain_;  // degrees to the prize, once it is slowing down
};
