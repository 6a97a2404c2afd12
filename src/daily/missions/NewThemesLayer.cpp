/*
 * Turns down a type without a look before loading anything, then loads the sheet and opens the
 * notice with that event's text and picture.
 */
#include "daily/missions/NewThemesLayer.h"

#include "daily/missions/MissionEvents.h"

bool NewThemesLayer::init(DailyMissionType type)
{
    const MissionEventLook* look = findMissionEventLook(type);
    if (!look)
        return false;
    loadResources();
    return EventNotice::init({"NewTheme_title", look->themesKey, "OK"}, Sprite::createWithFrame(look->themesPicture));
}
