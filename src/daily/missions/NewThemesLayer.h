#pragma once

#include "common_ui/EventNotice.h"
#include "profile/features/daily/DailyMissionType.h"

/// Presents the theme set of a mission event.
class NewThemesLayer : public EventNotice {
public:
    static constexpr int kTag = 1019;

    /// Null for a type that is no event.
    static NewThemesLayer* create(DailyMissionType type) { return make<NewThemesLayer>(type); }
    bool init(DailyMissionType type);

    int alertLayerTag() override { return kTag; }

private:
    void loadResources() { addSpriteFramesWithFile("AlertLayer/NewThemesLayer.plist"); }
};
