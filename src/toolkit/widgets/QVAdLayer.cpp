/*
 * Keeps a layer's layout in step with the banner: entering the stage catches up with one already
 * showing, then listens for news, and a flag lets only real changes reach the layout hooks.
 */
#include "toolkit/widgets/QVAdLayer.h"

#include "platform/QVAdController.h"

namespace quorvanti {

void QVAdLayer::onEnter()
{
    if (QVAdController::isDisplayingBannerAd())
        willShowAd();
    observe(kNotificationWillShowBannerAd, [this] { willShowAd(); });
    observe(kNotificationWillDismissBannerAd, [this] { willDismissAd(); });
}

void QVAdLayer::onExit()
{
    stopObserving();
}

void QVAdLayer::willShowAd()
{
    if (!std::exchange(isAdLayoutActive_, true))
        willChangeToAdUI();
}

void QVAdLayer::willDismissAd()
{
    if (std::exchange(isAdLayoutActive_, false))
        willChangeToNormalUI();
}

}  // namespace quorvanti
