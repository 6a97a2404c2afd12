/*
 * Shows the season's final dan and the best one in a timed reveal, with one invisible button over
 * the whole window. Until the last label has appeared, taps and the back key are ignored, so the
 * result cannot be skipped by accident. Creating the dialog clears the flag that marks the
 * season's end.
 */
#include "ranked/season/RankedMatchEndLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "ranked/RankedPictures.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kEmblemDepth = 500;  // art pixels below the page's top

}  // namespace

bool RankedMatchEndLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    if (!QVAdController::isVideoAdAvailable())
        QVAdController::prepareVideos();
    setLayerAnimation(kQVAlertAnimationFade);
    RankedMatchData* league = gameUser()->getRankedMatchData();
    league->setActivityEnd(false);

    bgNode_->addChildAt(openingEffect(kGameAnimationPkEnd, "play", "loop"), belowTop(visibleSize_, kEmblemDepth));
    // The delays set the order of the reveal: title at 1, the dan and its name at 1.5, the best
    // record at 1.7 and the tap hint at 1.9.
    popUp(bgNode_->addChildAt(headline("LeagueRush_EventEndedTitle", 1.4f, 640), belowTop(visibleSize_, 155)), 1, 0.3f);
    addDans(*league);
    // popUp returns the time at which its label has finished appearing. The hint is the last to
    // come, so its end unlocks closing.
    const float end =
        popUp(bgNode_->addChildAt(boldLabel("GetStuckLayer_Tap", 48, 680), belowTop(visibleSize_, 1090)), 1.9f);
    runAfter(end, [this] { isRevealing_ = false; });
    menu_->addChildAt(MenuItem::create(windowSize(), [this] { closeItemAction(); }), visibleSize_.center());
    return true;
}

Size RankedMatchEndLayer::alertLayerBackgroundContentSize()
{
    return resSize({768, 1280});
}

void RankedMatchEndLayer::addDans(const RankedMatchData& league)
{
    // Reads the dan stored for the ended season, not the current one that the other ranked screens
    // show.
    const RankedMatchDan dan = league.getEndDanIndex();
    popUp(bgNode_->addChildAt(danIcon(dan, 380), belowTop(visibleSize_, kEmblemDepth)), 1.5f);
    popUp(bgNode_->addChildAt(danName(dan, 60, 380), belowTop(visibleSize_, 768)), 1.5f);

    Node* best = rowOf({Sprite::createWithFrame("RankedMatchEndLayer/icon.png"),
                        boldLabel("LeagueRush_BestRecord", 44, 240), danName(league.getBestDanIndex(), 50, 320)},
                       10);
    popUp(bgNode_->addChildAt(best, belowTop(visibleSize_, 930)), 1.7f);
}

void RankedMatchEndLayer::closeItemAction()
{
    // The back key comes through here too, so both ways out obey the same lock.
    if (isRevealing_ || isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
