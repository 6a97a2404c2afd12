/*
 * Opens the notice for the pass and fails for other types before creating the picture.
 */
#include "daily/pass/Activity2EndLayer.h"

bool Activity2EndLayer::init(ActivityType type)
{
    return type == kActivityPass &&
           EventNotice::init({"Pass_Title", "Pass_EndDes2", "OK"}, Sprite::create("Activity2/RedudavuvPassEndBg.png"));
}
