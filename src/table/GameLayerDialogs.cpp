// How the play screen opens its dialogs, and the back key.

#include "common_ui/FrontDialog.h"
#include "common_ui/HintSprite.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/challenge/DailyChallengeTipLayer.h"
#include "daily/missions/DailyMissionActivityLayer.h"
#include "daily/missions/DailyMissionLayer.h"
#include "dialogs/AutoCardTipLayer.h"
#include "dialogs/HowToPlayLayer.h"
#include "dialogs/PauseLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "dialogs/rescue/GetStuckLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "dialogs/rescue/OneMoreGame.h"
#include "dialogs/rescue/ShopLayer.h"
#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "ranked/league/RankedMatchLayer.h"
#include "ranked/result/RankedMatchGiveUpLayer.h"
#include "settings/notices/NoNetworkConnectionLayer.h"
#include "settings/options/SettingLayer.h"
#include "settings/rating/EvaluateLayer.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"
#include "themes/events/ActivityThemesLayer.h"
#include "themes/screen/ThemesLayer.h"
#include "themes/wheels/LuckySpinLayer.h"

namespace {

/// In the first deals a dead end offers another deal, and no wand.
bool isNewcomer()
{
    // The limit is inclusive: a count of 4 is still a newcomer, 5 is not.
    return gameUser()->getNewGameNum() <= 4;
}

}  // namespace

// A ranked countdown runs on behind dialogs, so opening one cannot buy time. The automatic hints
// stop in either kind of deal.
void GameLayer::pausePlay()
{
    if (!gameData_->getIsPkLevel())
        topLayer_->stopUpdateTime();
    cardLayer_->stopAutoHints();
}

// Play is paused even when the answer is false. A caller that then opens nothing has still stopped
// the clock of an unranked deal.
bool GameLayer::makeWayForDialog(int tag)
{
    pausePlay();
    return !showsDialog(tag);
}

void GameLayer::open(QVAlertLayer* dialog)
{
    // Lets callers pass the result of create() straight in, since a failed creation arrives here
    // as null.
    if (!dialog)
        return;
    dialog->setDelegate(this);
    dialog->showInNode(this);
}

void GameLayer::showPauseLayer()
{
    if (makeWayForDialog(PauseLayer::kTag))
        open(PauseLayer::create(gameData_->getIsPkLevel()));
}

void GameLayer::showSettingLayer()
{
    if (makeWayForDialog())
        open(SettingLayer::create());
}

void GameLayer::showThemesLayer()
{
    // The null check cannot be left to open(), because the second delegate is set on the dialog
    // before that. The same goes for the invitation and the calendar below.
    if (ThemesLayer* themes = makeWayForDialog() ? ThemesLayer::create(true) : nullptr) {
        themes->setThemesLayerDelegate(this);
        open(themes);
    }
}

void GameLayer::themesLayerDelegate_ShowDailyMissionActivityLayer()
{
    // Checks its own tag alone, so this dialog can open on top of the themes dialog that asks for
    // it. Play is not paused here, as showThemesLayer() has done that already.
    if (isPlaying() && !showsDialog(ActivityThemesLayer::kTag))
        open(ActivityThemesLayer::create(true));
}

void GameLayer::showLuckySpinLayer()
{
    if (makeWayForDialog())
        open(LuckySpinLayer::create(true));
}

void GameLayer::showWatchVideoLayer()
{
    // The video dialog has a tag of its own, so it needs a second check to keep two of them from
    // stacking up.
    if (makeWayForDialog() && !showsDialog(WatchVideoLayer::kTag))
        open(WatchVideoLayer::create(false, false));
}

void GameLayer::showAutoCardTipLayer()
{
    if (makeWayForDialog())
        open(AutoCardTipLayer::create());
}

void GameLayer::showShopLayer()
{
    if (makeWayForDialog())
        open(ShopLayer::create());
}

void GameLayer::showDailyChallengeTipLayer()
{
    if (DailyChallengeTipLayer* invitation = makeWayForDialog() ? DailyChallengeTipLayer::create() : nullptr) {
        invitation->setDailyChallengeTipLayerDelegate(this);
        open(invitation);
    }
}

void GameLayer::showMissionLayer()
{
    // Generic because the two mission dialogs are different types that take the same delegate. A
    // null dialog skips the setter and is dropped by open().
    const auto openMissions = [this](auto* missions) {
        if (missions)
            missions->setDailyMissionDelegate(this);
        open(missions);
    };
    if (!makeWayForDialog())
        return;
    // While the cool time lies in the future the activity dialog stands in for the missions. With
    // a cool time of 1000, a clock at 999 opens the activity and one at 1000 the missions.
    if (gameUser()->getDailyMissionCoolTime() > now())
        openMissions(DailyMissionActivityLayer::create());
    else
        openMissions(DailyMissionLayer::create());
}

bool GameLayer::showRateUsLayer()
{
    // Moves on even if another dialog keeps this one from opening, so a blocked request also uses
    // up its turn.
    appInfo()->setNextShowRateUsLevelIndex();
    if (makeWayForDialog())
        open(EvaluateLayer::create());
    // Looks for the dialog itself instead of trusting the branch above, so a failed creation
    // yields false, and a rating dialog that was already up yields true.
    return getChildByTag<EvaluateLayer>(QVAlertLayer::kDefaultTag);
}

void GameLayer::showHowToPlayLayer()
{
    if (makeWayForDialog())
        open(HowToPlayLayer::create());
}

void GameLayer::showQuitGameLayer()
{
    if (makeWayForDialog())
        open(QuitGameLayer::create());
}

void GameLayer::showDailyChallengeLayer(int year, int month, bool afterFinish)
{
    const bool isFree = makeWayForDialog() && !showsDialog(DailyChallengeLayer::kTag);
    DailyChallengeLayer* calendar = isFree ? DailyChallengeLayer::create(afterFinish) : nullptr;
    if (!calendar)
        return;
    calendar->setChallengeLayerDelegate(this);
    open(calendar);
    // The calendar is turned to a given month only once it is shown. If either number is 0 or less
    // it keeps the month it opened with.
    if (year > 0 && month > 0)
        calendar->TrophyRoomLayerDelegate_updateView(year, month);
}

void GameLayer::showRankedMatchLayer()
{
    // Only a second league dialog is refused, so the league can open over other dialogs. The
    // notice about a missing network is more modest and appears only if showsDialog() finds
    // nothing.
    if (showsDialog(RankedMatchLayer::kTag))
        return;
    if (!QVAdController::CheckNetworkConnection()) {
        if (!showsDialog())
            open(NoNetworkConnectionLayer::create());
    } else if (RankedMatchLayer* league = RankedMatchLayer::create()) {
        league->setRankedMatchLayerDelegateDelegate(this);
        open(league);
    }
}

void GameLayer::showRankedMatchGiveUpLayer(int points)
{
    // If another dialog is in the way the question is dropped and the deal simply goes on.
    if (!showsDialog())
        open(RankedMatchGiveUpLayer::create(points));
}

void GameLayer::cardLayerDelegate_DisplayNoMoreLayer()
{
    markDeadEnd();
    // Newcomers go by whether the offer of another game has been shown, other players by their
    // no-move setting. Where that is false, a passing hint appears and play is not interrupted.
    if (isNewcomer() ? gameUser()->getDidShowOneMoreGame() : appSetting()->getNoMoveTip())
        showNoMoreMovesLayer(false);
    else
        HintSprite::showHintSpriteAction("OneMoreGame_Dec", 0.1f, this, 768);
}

void GameLayer::showNoMoreMovesLayer(bool fromWandButton)
{
    // Newcomers leave here before anything is paused or reset. They get the offer of another game
    // or, if the flag is not set, nothing.
    if (isNewcomer()) {
        if (gameUser()->getDidShowOneMoreGame())
            showOneMoreGameLayer();
        return;
    }
    if (!makeWayForDialog())
        return;
    // cardLayerDelegate_DidNoMoreMoves() wants five clicks before it offers a rescue, so the count
    // starts again each time one opens.
    gameData_->setClickNum(0);
    if (gameUser()->checkCanshowGetStuckLayer())
        open(GetStuckLayer::create(true));
    else
        open(NoMoreMovesLayer::create(gameData_->getUseMagicNum(), fromWandButton));
}

void GameLayer::showOneMoreGameLayer()
{
    // Passes its own tag, so the prompt is kept out only by another prompt and may open over a
    // different dialog.
    if (makeWayForDialog(OneMoreGame::kTag))
        open(OneMoreGame::create());
}

void GameLayer::onKeyReleased()
{
    // The result dialog over a finished deal belongs to the scene, which hears the key itself.
    if (gameData_->getGameStatus() == kGameStatusAutoFinish || gameData_->checkWin() || cardLayer_->getIsLock())
        return;
    // The order is the priority when several dialogs are up. With a pause dialog and a default-tag
    // dialog both showing, the pause dialog gets the key.
    constexpr int kTagsInOrder[] = {RankedMatchLayer::kTag,    OneMoreGame::kTag,        PauseLayer::kTag,
                                    ActivityThemesLayer::kTag, MissionDialog::kTag,      DailyChallengeLayer::kTag,
                                    WatchVideoLayer::kTag,     QVAlertLayer::kDefaultTag};
    for (const int tag : kTagsInOrder) {
        QVAlertLayer* dialog = frontDialog(*this, tag);
        if (!dialog)
            continue;
        // Giving up wants an answer.
        if (!dynamic_cast<RankedMatchGiveUpLayer*>(dialog))
            dialog->onBackKey();
        // One press reaches at most one dialog. It is used up even when the give-up question
        // ignores it, so the quit dialog cannot open over that question.
        return;
    }
    showQuitGameLayer();
}
