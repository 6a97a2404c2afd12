/*
 * Opens the dialogs of the home screen and decides which of them the back key goes to. Most show
 * methods go through openUnless, which makes a dialog only while none with the given tag is
 * displayed, and then through open, which makes home its delegate before showing it. The merge
 * panel is looked up and shown on its own path. The results tell the caller whether something came
 * up: the start-up sequence ends when its announcements and the win celebration all answer false,
 * so a show method must not answer true when nothing opened.
 */
#include "shell/home/HomeLayer.h"

#include "common_ui/FrontDialog.h"
#include "daily/challenge/ChallengeUnlockLayer.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/challenge/TrophyRoomLayer.h"
#include "daily/missions/DailyMissionActivityLayer.h"
#include "daily/missions/DailyMissionLayer.h"
#include "daily/missions/StartMissionActivityLayer.h"
#include "daily/pass/Activity2EndClaimLayer.h"
#include "daily/pass/Activity2EndLayer.h"
#include "daily/pass/NewActivity2Layer.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/dialogs/MergeUnlockLayer.h"
#include "merge/panel/MergeLayer.h"
#include "merge/puzzle/PuzzleHelpLayer.h"
#include "merge/puzzle/PuzzleLayer.h"
#include "platform/QVAdController.h"
#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"
#include "ranked/league/RankedMatchLayer.h"
#include "ranked/season/NewRankedMatchStartLayer.h"
#include "ranked/season/RankedMatchEndLayer.h"
#include "settings/notices/IDFALayer.h"
#include "settings/notices/NoNetworkConnectionLayer.h"
#include "settings/options/SettingLayer.h"
#include "settings/statistics/StatisticsLayer.h"
#include "shell/home/buttons/PuzzleItem.h"
#include "themes/events/ActivityThemesLayer.h"
#include "themes/lucky/LuckyThemeLayer.h"
#include "themes/preview/ThemesGuideLayer.h"
#include "themes/preview/ThemesPreviewLayer.h"
#include "themes/screen/ThemesLayer.h"
#include "themes/wheels/GameOverSpinLayer.h"

namespace {

// Dialogs opened under this tag shut each other out: while one is displayed, openUnless makes no
// second one.
constexpr int kPlainDialog = QVAlertLayer::kDefaultTag;

/// Of several that are open, the first of these gets the back key.
constexpr int kBackKeyOrder[] = {ThemesPreviewLayer::kTag,  WatchVideoLayer::kTag,     TrophyRoomLayer::kTag,
                                 DailyChallengeLayer::kTag, MissionDialog::kTag,       MergeLayer::kTag,
                                 PuzzleHelpLayer::kTag,     PuzzleLayer::kTag,         RankedMatchLayer::kTag,
                                 GameOverSpinLayer::kTag,   ActivityThemesLayer::kTag, kPlainDialog};

/// These two leave only through their buttons.
bool ignoresBackKey(QVAlertLayer* dialog)
{
    // The back key is still used up when this is true, so it neither closes the dialog nor reaches
    // one beneath it.
    return dynamic_cast<MergeNewItemLayer*>(dialog) || dynamic_cast<ChallengeUnlockLayer*>(dialog);
}

}  // namespace

// Null is a normal argument: it means that the dialog was barred or could not be made, and gives
// false.
bool HomeLayer::open(QVAlertLayer* dialog)
{
    if (!dialog)
        return false;
    dialog->setDelegate(this);
    dialog->showInNode(this);
    return true;
}

// Null when the tag is taken or create fails, so callers test the pointer before they set a
// further delegate on it. That delegate arrives after the dialog has been shown. The template is
// defined here, so another source file could not use it without an explicit instantiation.
template <class Dialog, class... Arguments>
Dialog* HomeLayer::openUnless(int tag, Arguments... arguments)
{
    Dialog* dialog = isAlertLayerDisplay(tag) ? nullptr : Dialog::create(arguments...);
    open(dialog);
    return dialog;
}

MergeLayer* HomeLayer::mergePanel() const
{
    return getChildByTag<MergeLayer>(MergeLayer::kTag);
}

// The start-up sequence asks this before it announces anything. The merge panel is asked for by
// itself, and any other child counts if it is a QVAlertLayer, whatever its tag.
bool HomeLayer::isHaveOtherLayerOpne() const
{
    return mergePanel() ||
           std::ranges::any_of(getChildren(), [](Node* child) { return dynamic_cast<QVAlertLayer*>(child); });
}

// Walks the tags in order and stops at the first that finds something. With a theme preview open
// over the plain themes dialog, the preview gets the key, as its tag comes first and the plain one
// last. If nothing is found, the key asks whether to quit.
void HomeLayer::onBackKey()
{
    for (const int tag : kBackKeyOrder) {
        // The panel is dismissed directly, while the dialogs get the key passed on.
        if (tag == MergeLayer::kTag && mergePanel())
            return mergePanel()->dismiss();
        if (QVAlertLayer* dialog = frontDialog(*this, tag)) {
            if (!ignoresBackKey(dialog))
                dialog->onBackKey();
            return;
        }
    }
    showQuitGameLayer();
}

// The top bar, and notices

bool HomeLayer::showStatisticsLayer()
{
    return openUnless<StatisticsLayer>(kPlainDialog);
}

// No tag is checked here, so the settings open even while a plain dialog is up.
bool HomeLayer::showSettingLayer()
{
    return open(SettingLayer::create());
}

bool HomeLayer::showWatchVideoLayer()
{
    return openUnless<WatchVideoLayer>(WatchVideoLayer::kTag, true, true);
}

bool HomeLayer::showQuitGameLayer()
{
    return openUnless<QuitGameLayer>(kPlainDialog);
}

bool HomeLayer::showIDFALayer()
{
    return openUnless<IDFALayer>(kPlainDialog);
}

// A plain dialog that is already on its way out does not block the notice. openUnless is not used
// because it asks only whether the tag is displayed, not whether the dialog is leaving.
bool HomeLayer::showNoNetworkConnection()
{
    const QVAlertLayer* other = frontDialog(*this, kPlainDialog);
    return (!other || other->getIsDismissing()) && open(NoNetworkConnectionLayer::create());
}

// Missions, challenge and pass

bool HomeLayer::showMissionLayer()
{
    // Generic because the two mission dialogs are different types, each with its own setter call.
    // They share one tag, so only one of them can be open.
    const auto adopt = [this](auto* missions) {
        if (missions)
            missions->setDailyMissionDelegate(this);
        return missions != nullptr;
    };
    // While the cool time still lies ahead of now, the activity version opens instead of the
    // mission list.
    return gameUser()->getDailyMissionCoolTime() > now()
               ? adopt(openUnless<DailyMissionActivityLayer>(MissionDialog::kTag))
               : adopt(openUnless<DailyMissionLayer>(MissionDialog::kTag));
}

bool HomeLayer::showStartMissionActivityLayer()
{
    return openUnless<StartMissionActivityLayer>(kPlainDialog);
}

// Returns the calendar itself, so that a caller can go on working with it. It is null when one is
// already open.
DailyChallengeLayer* HomeLayer::showDailyChallengeLayer()
{
    DailyChallengeLayer* calendar = openUnless<DailyChallengeLayer>(DailyChallengeLayer::kTag, false);
    if (calendar)
        calendar->setChallengeLayerDelegate(this);
    return calendar;
}

bool HomeLayer::showChallengeUnlockLayer()
{
    return openUnless<ChallengeUnlockLayer>(kPlainDialog);
}

bool HomeLayer::showTrophyRoomLayer()
{
    TrophyRoomLayer* room = openUnless<TrophyRoomLayer>(TrophyRoomLayer::kTag, kTrophyRoomFromHome, -1, -1);
    if (room)
        room->setTrophyRoomLayerDelegate(this);
    return room;
}

bool HomeLayer::showRedudavuvPassLayer()
{
    return openUnless<RedudavuvPassLayer>(kPlainDialog);
}

bool HomeLayer::showNewActivity2Layer(ActivityType type)
{
    return openUnless<NewActivity2Layer>(kPlainDialog, type);
}

bool HomeLayer::showActivity2EndLayer(ActivityType type)
{
    return openUnless<Activity2EndLayer>(kPlainDialog, type);
}

bool HomeLayer::showActivity2EndClaimLayer(ActivityType type)
{
    return openUnless<Activity2EndClaimLayer>(kPlainDialog, type);
}

// Themes and the wheel

bool HomeLayer::showThemesLayer()
{
    ThemesLayer* themes = openUnless<ThemesLayer>(kPlainDialog, false);
    if (themes)
        themes->setThemesLayerDelegate(this);
    return themes;
}

bool HomeLayer::showActivityThemesLayer()
{
    return openUnless<ActivityThemesLayer>(ActivityThemesLayer::kTag, false);
}

bool HomeLayer::showThemesGuideLayer()
{
    return openUnless<ThemesGuideLayer>(kPlainDialog);
}

bool HomeLayer::showThemesPreviewLayer(int background)
{
    return openUnless<ThemesPreviewLayer>(ThemesPreviewLayer::kTag, background);
}

bool HomeLayer::showLuckyThemeLayer()
{
    return openUnless<LuckyThemeLayer>(kPlainDialog);
}

bool HomeLayer::showHomeSpinLayer()
{
    return openUnless<GameOverSpinLayer>(GameOverSpinLayer::kTag);
}

// The league

bool HomeLayer::showRankedMatchLayer()
{
    // Asked before the network check, so that a league screen already open does not bring up the
    // notice when the connection is gone.
    if (isAlertLayerDisplay(RankedMatchLayer::kTag))
        return false;
    // True here can mean that the notice opened and not the league.
    if (!QVAdController::CheckNetworkConnection())
        return showNoNetworkConnection();
    RankedMatchLayer* league = openUnless<RankedMatchLayer>(RankedMatchLayer::kTag);
    if (!league)
        return false;
    league->setRankedMatchLayerDelegateDelegate(this);
    // Reopens the sequence even if it had run to its end, since doNext returns at once while this
    // flag is set.
    doNextFinish_ = false;  // what a promotion pays flies in afterwards
    return true;
}

bool HomeLayer::showRankedMatchEndLayer()
{
    return openUnless<RankedMatchEndLayer>(kPlainDialog);
}

bool HomeLayer::showNewRankedMatchStart()
{
    return openUnless<NewRankedMatchStartLayer>(kPlainDialog);
}

// Puzzle and merge

bool HomeLayer::showPuzzleLayer()
{
    // The mark for news goes as soon as the puzzle is asked for, even if the dialog then does not
    // open.
    if (puzzleItem_)
        puzzleItem_->hiddenNewSprite();
    return openUnless<PuzzleLayer>(PuzzleLayer::kTag);
}

bool HomeLayer::showMergeLayer()
{
    // A second panel is never stacked on the first: with one present, nothing is created and the
    // answer is false.
    MergeLayer* panel = mergePanel() ? nullptr : MergeLayer::create();
    if (!panel)
        return false;
    panel->setDelegate(this);
    panel->showInNode(this);
    return true;
}

bool HomeLayer::showMergeUnlockLayer()
{
    return openUnless<MergeUnlockLayer>(kPlainDialog);
}

// Uses the new-item dialog with no item. The back key does not close it, as ignoresBackKey lists
// its type.
bool HomeLayer::showMergeTimeUpLayer()
{
    return openUnless<MergeNewItemLayer>(kPlainDialog, kMergeItemNone);
}

// Opens only when the merge game has run out of time and there is a remaining bonus to claim.
// announceEvent falls back on this when the game is neither new nor just unlocked.
bool HomeLayer::checkShowMergeTimeUpLayer()
{
    const MergeGameData* game = gameUser()->getMergeGameData();
    if (game->getMergeGameStatus() != kMergeGameStatusTimeUp || !game->checkClaimRemainBonus())
        return false;
    const bool opened = showMergeTimeUpLayer();
    // The button is refreshed whether or not the dialog opened.
    if (mergeItem_)
        mergeItem_->checkRefreshView();
    return opened;
}
