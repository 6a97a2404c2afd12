/*
 * Runs what happens on the home screen once it has come in: the entrance, then rewards flying to
 * their places, then one announcement at a time, and last the celebration of a win. doNext picks
 * one step per call, and timed steps call it again through doNextAfter. doNextFinish_ ends the
 * sequence when nothing is left, and has to be cleared before it can run again. While a dialog is
 * open, doNextWhenClear keeps asking until the stage is free. Most of the flags that start a step
 * live in the user's profile, and many are cleared as the step is taken, so asking has side
 * effects.
 */
#include "shell/home/HomeLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/NormalItme.h"
#include "common_ui/VideoGoldItem.h"
#include "platform/QVAdController.h"
#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/ThemesData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "shell/home/buttons/CupItem.h"
#include "shell/home/buttons/HomeBottomItem.h"
#include "shell/home/buttons/PuzzleItem.h"

namespace {

// Marks a wait between steps. doNext does nothing while an action with this tag exists, so two
// steps cannot overlap.
constexpr int kStepTag = 3000001;
// Apart from kStepTag, so that waiting for a dialog to close does not make doNext think a step is
// running.
constexpr int kResumeTag = 3000002;
constexpr float kPauseBetweenDialogs = 0.25f;
constexpr float kWandSpeed = 500;
constexpr int kFlightZOrder = 100;
constexpr int kWinsToAnnounceChallenge = 5;

}  // namespace

void HomeLayer::onEnterTransitionDidFinish()
{
    GameUser* user = gameUser();
    // A gift above 0 is counted both as the puzzle's chips and among the temporary chips. This
    // comes before doNext so that the first round of rewards already finds it.
    if (const int gift = user->checkFirstShowPuzzle(); gift > 0) {
        user->setPuzzleChip(gift);
        user->setTempChipNum(countPlus(user->getTempChipNum(), gift));
    }
    videoItem_->startAnimation();
    if (cupItem_)
        cupItem_->startAnimation();
    // Coming back to the screen starts the sequence afresh, even if it had finished before.
    doNextFinish_ = false;
    doNext();
}

// The order matters: the entrance runs once, rewards come before dialogs, and the win is
// celebrated only if no announcement was made. When both answer false the sequence is finished;
// when either is true it stays open for a later call.
void HomeLayer::doNext()
{
    if (std::exchange(isEntrancePending_, false))
        return doNextAfter(showLayerAction());
    if (doNextFinish_ || getActionByTag(kStepTag))
        return;
    if (const float flight = flyRewards(); flight > 0)
        return doNextAfter(flight);
    // An announcement is used up by being shown, so none is looked at while something stands in its way.
    if (isHaveOtherLayerOpne())
        return doNextWhenClear();
    doNextFinish_ = !announce() && !celebrateWin();
}

/// Holds the sequence for that long, takes the step if there is one, and goes on.
void HomeLayer::doNextAfter(float seconds, std::function<void()> step)
{
    const auto goOn = [this, step = std::move(step)] {
        // The wait that has just ended may still be found under its tag, and doNext would then
        // turn back at once.
        stopActionsByTag(kStepTag);
        if (step)
            step();
        doNext();
    };
    runAfter(seconds, goOn, kStepTag);
}

// Looks again every 0.25 seconds. Stopping the earlier wait first keeps a single one alive,
// however often this is called.
void HomeLayer::doNextWhenClear()
{
    stopActionsByTag(kResumeTag);
    if (!doNextFinish_)
        runAfter(
            kPauseBetweenDialogs, [this] { isHaveOtherLayerOpne() ? doNextWhenClear() : doNext(); }, kResumeTag);
}

// Rewards

float HomeLayer::flyRewards()
{
    // The flights start together and the longest sets the wait: 1.2 and 1.6 seconds give 1.6, not
    // 2.8. Zero means that nothing flew, and lets doNext go on to the announcements.
    GameUser* user = gameUser();
    const int coins = user->getGoldChangeNum();
    const int wands = user->getMagicChangeNum();
    float seconds = 0;
    const auto waitFor = [&seconds](float flight) { seconds = std::max(seconds, flight); };

    if (coins > 0) {
        // Taken off before the flight, so that the next round does not fly the same coins again.
        user->setGoldChangeNum(0);
        waitFor(coins_->showClaimGoldAction(coins, windowCenter(), nullptr, 0.2f, wands == 0));
    }
    // Wands start 30 to the right when coins leave from the same spot.
    if (wands > 0)
        waitFor(flyMagicAction(windowCenter() + Point{coins > 0 ? 30.0f : 0, 0}));
    if (puzzleItem_)
        waitFor(puzzleItem_->showAddAction());
    waitFor(flyEventReward());
    if (passItem_ && activityData()->getCurActivityType() == kActivityPass)
        waitFor(passItem_->startCollectionAction());
    return seconds;
}

float HomeLayer::flyEventReward()
{
    GameUser* user = gameUser();
    const ActivityType event = user->checkCurActivityType();
    // The side button has to match the current event before it is asked to receive anything.
    if (event != shownEvent_)
        showRightItem();
    if (event == kActivityMerge && user->checkMergeGameAvaiable() && mergeItem_)
        return mergeItem_->startCollectionAction();
    if (event == kActivitySpin && user->getDidGameOver() && spinItem_) {
        // Remembered for announceEvent, which opens the wheel by itself only after a game has been
        // added here.
        didAddSpin_ = true;
        return spinItem_->showAddAction();
    }
    return 0;
}

// The wands are booked to the player before anything moves, so an animation cut short loses none.
float HomeLayer::flyMagicAction(Point start)
{
    const int wands = gameUser()->getMagicChangeNum();
    gameUser()->setMagicChangeNum(0);
    gameUser()->addPropNumber(kPropMagicStick, wands);

    const Point goal = playItem_->getWorldPosition();
    // At 500 a second, a way of 600 takes 1.2 seconds. Short ways still take 0.25.
    const float flight = std::max(0.25f, std::hypot(goal.x - start.x, goal.y - start.y) / kWandSpeed);
    const auto arrive = [this, goal] {
        playItem_->showFlyEnd();
        addChildAt(passingEffect(kGameAnimationGoldChange), goal, kFlightZOrder + 1);
    };
    Sprite* wand = addChildAt(Sprite::createWithFrame(kMagicIcon), start, kFlightZOrder);
    wand->setScale(0);
    wand->runAction(sequence(scaleTo(flight, 1.6f), easeIn(moveTo(flight, goal), 5), call(arrive), removeSelf()));

    Node* figure = addChildAt(amountFigure(wands), start - Point{0, 15}, kFlightZOrder);
    figure->setScale(0);
    figure->setOpacity(0);
    figure->runAction(sequence(spawn(fadeIn(0.15f), scaleTo(0.15f, 1)), moveBy(0.8f * flight, {0, 60}),
                               spawn(moveBy(0.4f * flight, {0, 30}), fadeOut(0.4f * flight)), removeSelf()));
    // Covers the figure too: it needs 0.15 + 1.2 × flight, which is less than this for any flight
    // of at least 0.25. At 0.25 that is 0.45 against 0.5.
    return 2 * flight;
}

bool HomeLayer::celebrateWin()
{
    if (!gameUser()->getGameSucceed())
        return false;
    gameUser()->setGameSucceed(false);
    doNextAfter(playItem_->showSucceedAction());
    return true;
}

// Announcements. Each is true when it has opened a dialog, or is about to.

bool HomeLayer::announce()
{
    // Stops at the first that answers true, so the flags of the later ones stay untouched until
    // doNext comes round again. The order is therefore the priority.
    return announcePuzzle() || announcePassEnd() || announceEvent() || announceSeasons() || announceMissions() ||
           announceThemes() || announceChallenge() || announceLeaguePoints();
}

bool HomeLayer::announcePuzzle()
{
    if (!puzzleItem_)
        return false;
    puzzleItem_->startAnimation();
    if (!gameUser()->getFirstShowPuzzle())
        return false;
    gameUser()->setFirstShowPuzzle(false);
    return showPuzzleLayer();
}

bool HomeLayer::announcePassEnd()
{
    ActivityData2* pass = activityData();
    const ActivityType ended = pass->getEndActivityType();
    // Cleared whatever its value, so an ended activity is looked at once.
    pass->setEndActivityType(kActivityNone);
    if (ended != kActivityPass)
        return false;
    // Two wands and no gold are enough for the claim dialog.
    const bool hasLeftovers = pass->getEndGoldNum() + pass->getEndMagicNum() > 0;
    return hasLeftovers ? showActivity2EndClaimLayer(ended) : showActivity2EndLayer(ended);
}

bool HomeLayer::announceEvent()
{
    GameUser* user = gameUser();
    const ActivityType event = user->checkCurActivityType();
    if (event == kActivitySpin) {
        // Due when no win is missing any more, the player lets the wheel open by itself, and a
        // game was just added. The last is used up here, so a later round does not open the wheel
        // again.
        const bool isDue = didAddSpin_ && user->checkCanShowGameOverSpinLayer() == 0 && user->getAutoGameOverSpin();
        didAddSpin_ = false;
        return isDue && showHomeSpinLayer();
    }
    if (event != kActivityMerge || !user->checkMergeGameAvaiable())
        return false;

    MergeGameData* game = user->getMergeGameData();
    if (game->getMergeGameStatus() != kMergeGameStatusNew && game->getMergeGameStatus() != kMergeGameStatusUnlocked)
        return checkShowMergeTimeUpLayer();
    // The game moves on to running even if the guide was already seen and no dialog opens.
    game->setMergeGameStatus(kMergeGameStatusRunning);
    user->setUserDataChanged(true);
    return !user->getDidGuidOfId(kGuideMergeTopProgress) && showMergeUnlockLayer();
}

// The end of a league season goes before the start of a new one, and both before a new pass. None
// of the three flags is cleared here.
bool HomeLayer::announceSeasons()
{
    if (gameUser()->getShowRankedMatchEndLayer())
        return showRankedMatchEndLayer();
    if (gameUser()->getNewRankedMatchStart())
        return showNewRankedMatchStart();
    return activityData()->getNewActivityDialog() && activityData()->getCurActivityType() == kActivityPass &&
           showNewActivity2Layer(kActivityPass);
}

bool HomeLayer::announceMissions()
{
    GameUser* user = gameUser();
    if (user->getDidFinshDailyMission()) {
        user->setDidFinshDailyMission(false);
        return showMissionLayer();
    }
    if (!user->getDidHaveNewActivityTheme())
        return false;
    user->setDidHaveNewActivityTheme(false);
    return showStartMissionActivityLayer();
}

bool HomeLayer::announceThemes()
{
    GameUser* user = gameUser();
    if (user->checkShowThemeGuidLayer())
        return showThemesGuideLayer();
    if (!user->checkCanShowLuckyThemeLayer() || !user->getThemesData()->checkShowThemesType())
        return false;
    doNextAfter(kPauseBetweenDialogs, [this] {
        // Something may have opened during the pause; then the flag stays as it is and doNext
        // waits for it. If the dialog cannot open, the sequence ends here, as otherwise the same
        // condition could bring it back again and again.
        if (!isHaveOtherLayerOpne())
            doNextFinish_ = !showLuckyThemeLayer();
    });
    return true;
}

bool HomeLayer::announceChallenge()
{
    GameUser* user = gameUser();
    // Shown once: from the fifth win on, and recorded in the profile before it opens.
    if (user->getDCGuideTest() && user->getWinLevelNum() >= kWinsToAnnounceChallenge &&
        !user->getDidShowChallengeUnlockLayer()) {
        user->setDidShowChallengeUnlockLayer(true);
        user->setUserDataChanged(true);
        return showChallengeUnlockLayer();
    }
    if (!user->getDidFinshDailyChallenge())
        return false;
    user->setDidFinshDailyChallenge(false);
    return showDailyChallengeLayer();
}

bool HomeLayer::announceLeaguePoints()
{
    // The network is checked here as well because showRankedMatchLayer would otherwise put up its
    // notice unasked when offline.
    return gameUser()->getPlayChangePoints() && QVAdController::CheckNetworkConnection() && showRankedMatchLayer();
}
