// What the play screen does for its dialogs' answers.

#include "dialogs/PauseLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "dialogs/rescue/GetStuckLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "dialogs/rescue/OneMoreGame.h"
#include "dialogs/rescue/ShopLayer.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "ranked/result/RankedMatchGiveUpLayer.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"
#include "themes/wheels/LuckySpinLayer.h"

namespace {

/// Time for a dialog to get out of the way.
constexpr float kCalendarDelay = 0.4f;

}  // namespace

// Tells dialogs apart by their runtime type, since open() makes this screen the delegate of
// whatever it shows. At most one branch runs, and a dialog of another type gets just the tip
// check.
void GameLayer::alertLayerDelegateDidDismiss(QVAlertLayer* dialog)
{
    cardLayer_->checkAutoTip();
    if (const auto* wheel = dynamic_cast<LuckySpinLayer*>(dialog)) {
        // The clocks restart whether or not the wheel paid out, because pausePlay() may have
        // stopped the play clock when the wheel opened. A bonus number of 0 or less leaves the
        // wheel's item in place.
        if (wheel->getBonusNumber() > 0)
            cardLayer_->hiddenLuckySpinItem();
        startClocks();
    } else if (const auto* video = dynamic_cast<WatchVideoLayer*>(dialog); video && video->getIsShowAddAction()) {
        cardLayer_->hiddenWatchVideoItem();
    } else if (const auto* rescue = dynamic_cast<NoMoreMovesLayer*>(dialog); rescue && rescue->getDidClose()) {
        showPauseLayer();
    }
}

void GameLayer::alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float)
{
    // The cloud save gets the first look. Once it returns true the press is used up and no branch
    // below sees it.
    if (cloudSave_.handleMenuItem(dialog, code))
        return;
    if (dynamic_cast<NoMoreMovesLayer*>(dialog)) {
        dialog->dismiss();
        // The rescue and pause dialogs both send a PauseItemType as their code, so the cast holds
        // just for these two. The other dialogs have codes of their own.
        noMoreMovesDidReport(PauseItemType(code));
    } else if (dynamic_cast<PauseLayer*>(dialog)) {
        dialog->dismiss();
        pauseDidReport(PauseItemType(code));
    } else if (dynamic_cast<ShopLayer*>(dialog)) {
        dialog->dismiss();
        // Whatever code the shop sends leads to a wand use. useSpentWand() books a wand back if no
        // move is found, while useWand() in the next but one branch leaves the count alone.
        useWandSoon([this] { useSpentWand(); });
    } else if (dynamic_cast<RankedMatchGiveUpLayer*>(dialog)) {
        dialog->dismiss();
        giveUp();
    } else if (const auto* gift = dynamic_cast<GetStuckLayer*>(dialog)) {
        if (code == GetStuckLayer::kCodeUseWand) {
            useWandSoon([this] { useWand(); });
        } else if (code == GetStuckLayer::kCodeShowWandButton) {
            cardLayer_->showMagicItem();
            if (gift->getIsNoMoreMoves())
                cardLayer_->layerIsLock();
        }
    } else if (dynamic_cast<OneMoreGame*>(dialog)) {
        dialog->dismiss();
        if (code == OneMoreGame::kCodeRandomDeal) {
            // The play count goes up before the next level is requested, in the same order as in
            // rankedMatchLayerDelegate_GotoPlay(). A code other than these two just closes the
            // prompt.
            gameUser()->addPlayLevelNum();
            gotoPlayNextLevel({});
        } else if (code == OneMoreGame::kCodeMenu) {
            showPauseLayer();
        }
    }
}

void GameLayer::noMoreMovesDidReport(PauseItemType item)
{
    if (item == kPauseItemUseMagicStick)
        return useSpentWand();
    // The daily challenge choice only opens the calendar over the table, so the deal is not
    // abandoned yet.
    if (item != kPauseItemDailyChallenge)
        reportAbandonedDeal();
    leaveDealFor(item, 0.2f);
}

// The ranked match and give-up choices return early because they open further dialogs while the
// deal stays as it is. Of the rest, only a new deal or a replay is reported as abandoned here.
void GameLayer::pauseDidReport(PauseItemType item)
{
    if (item == kPauseItemRankedMatch)
        return showRankedMatchLayer();
    if (item == kPauseItemGiveUp)
        return askToGiveUp();
    if (item == kPauseItemWinningDeal || item == kPauseItemReplay)
        reportAbandonedDeal();
    // The pause dialog checks for its own tag alone when it opens, so this prompt may still be up
    // beneath it and has to go as well.
    if (auto* prompt = getChildByTag<OneMoreGame>(OneMoreGame::kTag))
        prompt->dismiss();
    leaveDealFor(item, 0.5f);
}

// The wait applies to the calendar and to a change of deal. Home is acted on at once, through the
// delegate if there is one, and an item not listed here does nothing.
void GameLayer::leaveDealFor(PauseItemType item, float wait)
{
    if (item == kPauseItemHome && delegate_) {
        delegate_->gameLayerDelegate_showHomeLayer();
    } else if (item == kPauseItemHome) {
        backHomeAction();
    } else if (item == kPauseItemDailyChallenge) {
        dealSteps_->runAfter(wait, [this] { showDailyChallengeLayer(); });
    } else if (item == kPauseItemWinningDeal || item == kPauseItemReplay) {
        cardLayer_->layerIsLock();  // or a wand could be spent on the deal that is about to go
        dealSteps_->runAfter(wait, [this, replay = item == kPauseItemReplay] {
            QVFirebaseHelper::firebaseEvents(replay ? "Level_Replay" : "Level_NewDeal", gameUser()->getLastLevelID());
            // Only a replay stays ranked: replaying a ranked deal passes true for both fields,
            // while a new deal asked for from a ranked one passes false for both.
            StayLayerDelegate_back({.replay = replay, .ranked = replay && gameData_->getIsPkLevel()});
        });
    }
}

// Asks first only if giving up costs points. With -10 the warning opens, and its answer reaches
// giveUp() through alertLayerDelegateDidPressMenuItem(); with 0 the deal ends at once.
void GameLayer::askToGiveUp()
{
    const RankedMatchDan dan = gameUser()->getRankedMatchData()->getCurDanIndex();
    if (const int points = RankedMatchData::getPointsOfDanIndex(dan, kRankedMatchStateGaveUp); points < 0)
        showRankedMatchGiveUpLayer(points);
    else
        giveUp();
}

void GameLayer::giveUp()
{
    // Set before endRankedDeal(), which books the ranked result from this same deal data. A deal
    // already booked keeps its status.
    if (!winRecorded_)
        gameData_->setPkStatus(kGameStatusPkGiveUp);
    endRankedDeal();
}

void GameLayer::dailyMissionLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level, CardPatternType cards)
{
    dialog->dismiss();
    if (level == kLevelPatternDailyChallenge)
        DailyChallengeTipLayerDelegate_showChallengeLayer();
    else
        StayLayerDelegate_back({.mission = cards});
}

void GameLayer::DailyMissionActivityLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                                           CardPatternType cards)
{
    dailyMissionLayerDelegate_GotoPlay(dialog, level, cards);
}

void GameLayer::dailyChallengeLayerDelegate_play(int year, int month, int day)
{
    StayLayerDelegate_back({.challenge = Day{year, month, day}});
}

void GameLayer::DailyChallengeTipLayerDelegate_play(int year, int month, int day)
{
    dailyChallengeLayerDelegate_play(year, month, day);
}

void GameLayer::DailyChallengeTipLayerDelegate_showChallengeLayer()
{
    // Runs on dealSteps_, so ending a ranked deal, which stops all actions there, also cancels a
    // calendar that has not opened yet.
    dealSteps_->runAfter(kCalendarDelay, [this] { showDailyChallengeLayer(); });
}

void GameLayer::rankedMatchLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType, CardPatternType)
{
    dialog->dismiss();
    gameUser()->addPlayLevelNum();
    gotoPlayNextLevel({.ranked = true});
}
