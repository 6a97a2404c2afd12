/*
 * Holds back the loading of videos for one second and merges the requests made meanwhile.
 */
#include "platform/ads/QVAdControllerNode.h"

#include "platform/QVAdController.h"

namespace quorvanti {

void QVAdControllerNode::startLoadNextVideos()
{
    constexpr float kPause = 1;
    if (!std::exchange(isLoadPending_, true))
        scheduler().scheduleOnce(this, "loadNextVideos", kPause, [this] { didLoadNextVideos(); });
}

void QVAdControllerNode::didLoadNextVideos()
{
    // Cleared before loading, so that a request made from there starts a new pause.
    isLoadPending_ = false;
    QVAdController::prepareVideos();
}

}  // namespace quorvanti
