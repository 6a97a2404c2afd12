#include "daily/pass/NewActivity2Layer.h"

#include "common_ui/TimePlate.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/widgets/QVLabel.h"

bool NewActivity2Layer::init(ActivityType type)
{
    activityData()->setNewActivityDialog(false);
    if (type != kActivityPass || !EventNotice::init({"Pass_Title", "Pass_StartDes", "LeagueRush_StartBtn"},
                                                    Sprite::create("Activity2/RedudavuvPassBG.png")))
        return false;
    // The time is told once, as the notice opens; a season that has already run out tells none.
    const double end = activityData()->getActivityTime();
    TimePlate* time = TimePlate::create(end);
    time->stopUpdateTime();
    if (end <= now())
        time->getLabel()->setPlainText({});
    addTimePlate(time);
    return true;
}

void NewActivity2Layer::accept()
{
    isYes_ = true;
    dismiss();
}
