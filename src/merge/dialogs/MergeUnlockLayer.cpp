/*
 * Fills an EventNotice with the merge event's texts and picture, then adds a time plate once the
 * base has built the notice.
 */
#include "merge/dialogs/MergeUnlockLayer.h"

#include "common_ui/TimePlate.h"
#include "profile/DataSource.h"

bool MergeUnlockLayer::init()
{
    loadResources();
    const Texts texts{.title = "Merge_Tilte", .description = "Merge_Start_Des", .button = "LeagueRush_StartBtn"};
    if (!EventNotice::init(texts, Sprite::createWithFrame("ActivityCommon/bg.png")))
        return false;
    addTimePlate(TimePlate::create(gameUser()->getActivityTime()));
    return true;
}
