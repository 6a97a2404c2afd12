#pragma once

#include "common_ui/EventNotice.h"
#include "profile/features/ActivityType.h"

/// Tells that a pass season has ended with nothing left to claim.
class Activity2EndLayer : public EventNotice {
public:
    /// Null for anything but the pass.
    static Activity2EndLayer* create(ActivityType type) { return make<Activity2EndLayer>(type); }
    bool init(ActivityType type);
};
