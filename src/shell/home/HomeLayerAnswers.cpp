/*
 * Reacts to what dialogs, the merge panel and the event buttons report back to home. A closed
 * dialog is recognised by its class, and that decides what is redrawn, whether a further dialog
 * follows and whether the start-up sequence goes on. Requests to play are handed to the delegate,
 * except that a daily challenge mission leads to the calendar first. When an event ends, the
 * profile is told before the right column is laid out again, because the column asks the profile
 * which event is running.
 */
#include "shell/home/HomeLayer.h"

#include "common_ui/GoldSprite.h"
#include "common_ui/NormalItme.h"
#include "daily/challenge/ChallengeUnlockLayer.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/missions/DailyMissionLayer.h"
#include "daily/missions/StartMissionActivityLayer.h"
#include "daily/pass/NewActivity2Layer.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "merge/dialogs/MergeUnlockLayer.h"
#include "merge/panel/MergeLayer.h"
#include "profile/DataSource.h"
#include "profile/features/FishData.h"
#include "ranked/season/NewRankedMatchStartLayer.h"
#include "settings/options/SettingLayer.h"
#include "themes/events/ActivityThemesLayer.h"
#include "themes/preview/ThemesGuideLayer.h"
#include "themes/wheels/GameOverSpinLayer.h"

namespace {

constexpr float kPauseBeforeFollowUp = 0.3f;
constexpr float kPauseBeforeCalendar = 0.4f;

template <class Dialog>
Dialog* as(QVAlertLayer* dialog)
{
    // Gives null for a dialog of another class, which lets the callers test and convert in one
    // step.
    return dynamic_cast<Dialog*>(dialog);
}

}  // namespace

// Dialogs

void HomeLayer::alertLayerDelegateDidDismiss(QVAlertLayer* dialog)
{
    // The order matters: refreshAfter may reopen the start-up sequence by clearing doNextFinish_,
    // and followUp may schedule a dialog, both before doNextWhenClear looks at where things stand.
    gameUser()->setNoOperationTime();
    refreshAfter(dialog);
    followUp(dialog);
    doNextWhenClear();
}

/// Brings home up to date with what a dialog may have changed.
void HomeLayer::refreshAfter(QVAlertLayer* dialog)
{
    // What these leave pending goes through the start-up sequence again.
    if (as<WatchVideoLayer>(dialog) || as<MergeUnlockLayer>(dialog) || as<StartMissionActivityLayer>(dialog))
        doNextFinish_ = false;
    else if (as<GameOverSpinLayer>(dialog) && spinItem_)
        spinItem_->updateNum();
    else if (as<SettingLayer>(dialog))
        refreshBotton();
    else if (as<ActivityThemesLayer>(dialog) && eventThemesItem_ && !gameUser()->getAllDailyMissionTypeNew())
        eventThemesItem_->hiddenNewSprite();
}

/// Opens what an announcement has invited to, if the player accepted.
void HomeLayer::followUp(QVAlertLayer* dialog)
{
    // These dialogs report whether they were merely closed, so the next one opens only if they
    // were not. The pause separates the two on screen.
    if (const auto* merge = as<MergeUnlockLayer>(dialog); merge && !merge->getDidColse())
        doNextAfter(kPauseBeforeFollowUp, [this] { showMergeLayer(); });
    else if (const auto* event = as<StartMissionActivityLayer>(dialog); event && !event->getDidColse())
        doNextAfter(kPauseBeforeFollowUp, [this] { showActivityThemesLayer(); });
    else if (const auto* season = as<NewActivity2Layer>(dialog); season && season->getIsYes())
        doNextAfter(kPauseBeforeFollowUp, [this] { showRedudavuvPassLayer(); });
}

void HomeLayer::alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float)
{
    // The cloud save flow has the first say; a press that it handles goes no further.
    if (cloudSave_.handleMenuItem(dialog, code))
        return;
    if (as<ThemesGuideLayer>(dialog)) {
        dialog->dismiss();
        showThemesPreviewLayer(kFishbowlFishMap);
    } else if (as<NewRankedMatchStartLayer>(dialog)) {
        dialog->dismiss();
        showRankedMatchLayer();
    } else if (as<ChallengeUnlockLayer>(dialog)) {
        dialog->dismiss();
        doNextAfter(kPauseBeforeCalendar, [this] { showDailyChallengeLayer(); });
    } else if (as<RedudavuvPassLayer>(dialog)) {
        // The pass dialog is not dismissed here, so the coins and the column are updated while it
        // is still in front.
        coins_->updateNum();
        showRightItem();
    }
}

void HomeLayer::TrophyRoomLayerDelegate_updateView(int year, int month)
{
    // Zero for both year and month asks for nothing, and an open dialog with the default tag takes
    // precedence.
    if ((year == 0 && month == 0) || isAlertLayerDisplay(QVAlertLayer::kDefaultTag))
        return;
    DailyChallengeLayer* calendar = showDailyChallengeLayer();
    // The month is passed on only when both numbers are set: 2024 and 5 open the calendar at that
    // month, while 2024 and 0 just open it.
    if (calendar && year > 0 && month > 0)
        calendar->TrophyRoomLayerDelegate_updateView(year, month);
}

void HomeLayer::themesLayerDelegate_ShowDailyMissionActivityLayer()
{
    if (doNextFinish_)
        showActivityThemesLayer();
}

// Going to play

void HomeLayer::dailyMissionLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level, CardPatternType cards)
{
    // Event dialogs also arrive here through the method below, and they are not dismissed by this
    // test.
    if (as<DailyMissionLayer>(dialog))
        dialog->dismiss();
    // A mission names no day, so the player picks one in the calendar instead of going straight
    // into a game.
    if (level == kLevelPatternDailyChallenge)
        doNextAfter(kPauseBeforeCalendar, [this] { showDailyChallengeLayer(); });
    else if (delegate_)
        delegate_->homeLayerDelegate_GotoPlay(level, cards, false);
}

void HomeLayer::DailyMissionActivityLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                                           CardPatternType cards)
{
    dailyMissionLayerDelegate_GotoPlay(dialog, level, cards);
}

void HomeLayer::rankedMatchLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level, CardPatternType cards)
{
    dialog->dismiss();
    // The last argument is true only for league games; the mission path passes false.
    if (delegate_)
        delegate_->homeLayerDelegate_GotoPlay(level, cards, true);
}

void HomeLayer::dailyChallengeLayerDelegate_play(int year, int month, int day)
{
    if (delegate_)
        delegate_->homeLayerDelegate_playDailyChallenge(year, month, day);
}

// The end of an event

void HomeLayer::mergeLayerDelegateWillDismiss()
{
    // Laying out the column may remove the merge button and clear its pointer, so the test has to
    // come afterwards.
    showRightItem();
    if (mergeItem_)
        mergeItem_->checkRefreshView();
}

void HomeLayer::mergeLayerDelegateFishPrize(MergeLayer* panel, int, Point)
{
    panel->dismiss();
    gameUser()->activityEnd();
    showRightItem();
}

void HomeLayer::homeMergeItemDelegate_TimeOver()
{
    // The event ends in the profile first, then its button goes, then an open panel closes, and
    // only then is the notice of unclaimed things considered.
    gameUser()->activityEnd();
    showRightItem();
    if (MergeLayer* panel = mergePanel())
        panel->dismissForTimeOver();
    checkShowMergeTimeUpLayer();
}

void HomeLayer::homeSpinItemDelegate_TimeOver()
{
    gameUser()->activityEnd();
    showRightItem();
}
