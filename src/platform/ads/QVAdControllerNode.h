#pragma once

#include "engine/Base.h"

namespace quorvanti {

/// Loads the next rewarded videos after a pause.
class QVAdControllerNode : public Object {
public:
    static QVAdControllerNode* sharedHelper() { return shared<QVAdControllerNode>(); }

    /// Further requests during the pause add nothing.
    void startLoadNextVideos();

private:
    void didLoadNextVideos();

    bool isLoadPending_ = false;
};

}  // namespace quorvanti

using quorvanti::QVAdControllerNode;
