#pragma once

#include "common_ui/EventNotice.h"

/// Announces the running mission event and counts down to its end.
class StartMissionActivityLayer : public EventNotice {
public:
    static StartMissionActivityLayer* create() { return make<StartMissionActivityLayer>(); }
    bool init();

private:
    void loadResources() { addSpriteFramesWithFile("AlertLayer/StartMissionActivityLayer.plist"); }
};
