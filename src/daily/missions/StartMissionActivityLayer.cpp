/*
 * Builds the notice of the running mission event from the player's mission data and adds a plate
 * with its time once the notice itself stands.
 */
#include "daily/missions/StartMissionActivityLayer.h"

#include "common_ui/TimePlate.h"
#include "daily/missions/MissionEvents.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyMissionData.h"

bool StartMissionActivityLayer::init()
{
    loadResources();
    const DailyMissionData* missions = gameUser()->getDailyMissionData();
    const MissionEventLook* look = findMissionEventLook(missions->getDailyMissionType());
    // A type without a look borrows the first row's title, so the notice still opens where
    // NewThemesLayer would refuse.
    const char* title = (look ? *look : kMissionEventLooks[0]).titleKey;
    Sprite* picture = Sprite::createWithFrame("StartMissionActivityLayer/StartMissionActivityLayerBg.png");
    if (!EventNotice::init({title, "Daily_Des", "LeagueRush_StartBtn"}, picture))
        return false;
    addTimePlate(TimePlate::create(missions->getCoolTime(), "StartMissionActivityLayer/TimeBg.png"));
    return true;
}
