#pragma once

#include "engine/Engine.h"

namespace quorvanti {

/// A layer that makes room for the banner while it is on stage. `QVAdController::getBannerAdHeight` says how much.
class QVAdLayer : public Layer {
public:
    void onEnter() override;
    void onExit() override;

protected:
    /// Each is called once for a change, however often the news repeats.
    virtual void willChangeToAdUI() = 0;
    virtual void willChangeToNormalUI() = 0;

    bool isAdLayoutActive() const { return isAdLayoutActive_; }
    void willShowAd();
    void willDismissAd();

private:
    bool isAdLayoutActive_ = false;
};

}  // namespace quorvanti

using quorvanti::QVAdLayer;
