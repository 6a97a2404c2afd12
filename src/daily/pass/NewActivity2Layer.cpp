#include "daily/pass/NewActivity2Layer.h"

#include "common_ui/TimePlate.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"

bool NewActivity2Layer::init(ActivityType type)
{
    activityData()->setNewActivityDialog(false);
    if (type != kActivityPass || !EventNotice::init({"Pass_Title", "Pass_StartDes", "LeagueRush_StartBtn"},
                                                    Sprite::create("Activity2/RedudavuvPassBG.png")))
        return false;
    TimePlate* time = TimePlate::create(activityData()->getActivityTime());
    time->stopUpdateTime();
    addTimePlate(time);
    return true;
}

void NewActivity2Layer::accept()
{
    isYes_ = true;
    dismiss();
}
