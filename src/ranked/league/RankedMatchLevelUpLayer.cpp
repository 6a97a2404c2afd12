/*
 * Shows the new dan with a fanfare and one button that closes the dialog. Creating it already
 * changes the league data, so it should be made once per promotion, and whoever shows the
 * standings must sort and redraw them after it closes, as the league screen does in its dismissal
 * callback.
 */
#include "ranked/league/RankedMatchLevelUpLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "ranked/RankedPictures.h"
#include "toolkit/core/resolution/QVRes.h"

bool RankedMatchLevelUpLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    // Starts loading a video ahead of time if none is ready; the dialog itself does not offer one.
    if (!QVAdController::isVideoAdAvailable())
        QVAdController::prepareVideos();
    RankedMatchData* league = gameUser()->getRankedMatchData();
    league->levelUpAiRankedMatchData();
    oldUi(league->getCurDanIndex());
    return true;
}

Size RankedMatchLevelUpLayer::alertLayerBackgroundContentSize()
{
    return resSize({768, 1280});
}

void RankedMatchLevelUpLayer::oldUi(int dan)
{
    const Point middle = belowTop(visibleSize_, 520);
    bgNode_->addChildAt(openingEffect(kGameAnimationPkLevelUp, "play", "loop"), middle);
    // The icon comes in at 0.3 and the name at 0.5, so the dan is seen before it is read.
    popUp(bgNode_->addChildAt(danIcon(dan, 440), middle), 0.3f);
    popUp(bgNode_->addChildAt(danName(dan, 68, 400), belowTop(visibleSize_, 808)), 0.5f);
    bgNode_->addChildAt(headline("LeagueRush_PromotedDes", 1.6f, 600), belowTop(visibleSize_, 190));
    menu_->addChildAt(textButton(kGreenButtonSmall, "LeagueRush_PromotedBtn", 64, [this] { closeItemAction(); }),
                      belowTop(visibleSize_, 1030));
}

void RankedMatchLevelUpLayer::closeItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
