/*
 * Leads the play screen from one deal to the next. gotoPlayNextLevel() chooses the deal,
 * layNewTable() builds a locked table for it, and prepareGame() starts a chain of delayed steps:
 * startDealCardsAction() deals, then prapareGameFinished() sets the status to playing and unlocks
 * the table. The first deal enters that chain from onEnterTransitionDidFinish(), with the table
 * already laid by init(). The steps share gameData_, cardLayer_ and dealSteps_, so these three
 * must be in place before a new chain starts.
 */
#include "table/GameLayer.h"

#include "dialogs/rescue/GetStuckLayer.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "table/VersusIntro.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kTableZOrder = 1;
constexpr float kVersusSeconds = 1.5f;
constexpr float kRankedStartDelay = 2;

/// The plain felts need no shade to keep the cards readable.
bool needsShade(int background)
{
    // Ids below 4 and id 5 stay unshaded; 4, 6 and higher get the shade.
    return background >= 4 && background != 5;
}

}  // namespace

bool GameLayer::init(GameData* deal)
{
    if (!deal)
        return false;
    loadResources();
    gameData_ = deal;
    gameUser()->setFishBubbleType(kFishBubbleEnterTable);

    topLayer_ = addChild(GameTopLayer::create(deal), kTableZOrder);
    topLayer_->setDelegate(this);
    topLayer_->setAnchorPoint(kAnchorBottom);
    const bool hasNotch = QVGameCommon::getiPhoneXFringeHeight() > 0;
    // The bar is placed by its bottom edge: with a notch its full height shows, otherwise that
    // edge sits resNumber(74) below the top, whatever the bar's own height.
    const float shownHeight = hasNotch ? topLayer_->getContentSize().height : resNumber(74);
    topLayer_->setPosition(windowSize().at(kAnchorTop) - Point{0, shownHeight});

    setBackKeyHandler([this] { onKeyReleased(); });
    gameBgFitSpriteChanged();
    return layNewTable();
}

void GameLayer::loadResources()
{
    // The table loads these too; holding them here keeps them from one deal to the next.
    for (const char* sheet :
         {"GameLayer/GameLayer.plist", "GameLayer/BottomLayer.plist", "GameLayer/CardBack/CardBack.plist"})
        sheets_.emplace_back(sheet);
}

bool GameLayer::layNewTable()
{
    // Removed first, so that a delayed step of the old deal cannot reach the table that is removed
    // next.
    removeAndClear(dealSteps_);
    dealSteps_ = addChild(Node::create());
    removeAndClear(cardLayer_);
    cardLayer_ = addChild(CardLayer::create(gameData_), kTableZOrder);
    if (!cardLayer_)
        return false;
    cardLayer_->setDelegate(this);
    cardLayer_->layerIsLock();
    return true;
}

void GameLayer::onEnter()
{
    observe(kLeftHandedChanged, [this] { gameLeftHandedModeDidChanged(); });
    observe(kAutoHintsChanged, [this] { gameAutoHintsModeDidChanged(); });
    observe(kGameBgDidChanged, [this] { gameBgFitSpriteChanged(); });
}

void GameLayer::onEnterTransitionDidFinish()
{
    prepareGame(0.5f);
}

void GameLayer::StayLayerDelegate_back(const NextDeal& next)
{
    GameUser* user = gameUser();
    // The flag is spent only when an ad was due; otherwise it stays for a later challenge.
    if (user->checkCanShowInterstitialAd()) {
        // A day that was just unlocked with a video is spared a second ad.
        if (!next.challenge || !user->getIsLockAd())
            QVAdController::showInterstitialAd();
        if (next.challenge)
            user->setIsLockAd(false);
    }
    if (next.challenge)
        return dailyChallengeLayer_play(*next.challenge);

    // While the difficulty test is on, a replay or a normal or ranked deal after a dead end sets
    // the run of smooth deals back to 0.
    if (!next.mission && user->getLevelDifficultyTest() && gameData_->getDiffTestCurHadDeadEnd())
        user->setConsecutiveNoDeadNum(0);
    if (!next.replay)
        user->addPlayLevelNum();
    gotoPlayNextLevel(next);
}

void GameLayer::dailyChallengeLayer_play(Day day)
{
    reportAbandonedDeal();
    dealSteps_->runAfter(0.25f, [this, day] { gotoPlayNextLevel({.challenge = day}); });
}

void GameLayer::reportAbandonedDeal()
{
    // A deal without a move is not reported. After one move it is sent with 0, the value
    // bookFinishedDeal() uses for a deal that is no counted win.
    if (gameData_->getMoves() > 0)
        QVFirebaseHelper::levelEnd(gameData_->getLevelConfigID(), 0);
}

void GameLayer::gotoPlayNextLevel(const NextDeal& next)
{
    isReplay_ = next.replay;
    gameUser()->setPkLevel(next.ranked);
    if (next.replay) {
        gameData_->retryCurrentLevel();
        gameData_->setPkScore(0);
        gameUser()->setLevelPatternType(gameData_->getIsChallenge() ? kLevelPatternDailyChallenge
                                                                    : kLevelPatternNormal);
    } else {
        takeDealFromProfile(next);
    }
    gameData_->setIsReplayGame(next.replay);
    if (next.ranked)
        gameData_->setPkStatus(kGameStatusPkPrepare);

    // The table is built from gameData_, so the deal must be settled by now. The delayed steps
    // below must come after this call, which replaces dealSteps_ and would drop them.
    layNewTable();
    topLayer_->setVisible(true);
    topLayer_->showDeal(gameData_, next.replay);
    if (next.fadeTime > 0) {
        constexpr float kFadeSeconds = 0.7f;
        for (Node* part : std::initializer_list<Node*>{topLayer_, cardLayer_}) {
            part->setOpacity(0);
            part->runAction(fadeIn(kFadeSeconds));
        }
        cardLayer_->showCardOpacityAction(kFadeSeconds);
    }
    if (next.ranked) {
        dealSteps_->runAfter(kRankedStartDelay, [this] {
            topLayer_->showPkNode(gameData_);
            // A status set during the two seconds, such as giving up, is left alone.
            if (gameData_->getPkStatus() == kGameStatusPkPrepare)
                gameData_->setPkStatus(kGameStatusNone);
        });
    }
    prepareGame(next.fadeTime);
}

void GameLayer::takeDealFromProfile(const NextDeal& next)
{
    // The mode is set first, since it picks the slot: the deals waiting in the other slots stay as they are.
    GameUser* user = gameUser();
    user->setLevelPatternType(next.challenge ? kLevelPatternDailyChallenge : kLevelPatternNormal);
    if (next.mission)
        user->setCardPatternType(*next.mission);
    user->addNewGameNum();
    if (next.ranked || next.challenge)
        user->resetGameData(next.ranked);

    // Fetched after the mode is set and the slot reset, so that gameData_ holds the deal those
    // steps leave in the profile, not the previous one.
    gameData_ = user->getGameData();
    if (delegate_)
        delegate_->gameLayerDelegate_updateGameData(gameData_);
    gameData_->setIsPkLevel(next.ranked);
    if (next.challenge)
        gameData_->cutChallengeLevel(next.challenge->year, next.challenge->month, next.challenge->day);
    else
        gameData_->gotoPlayNextLevel();
}

void GameLayer::prepareGame(float wait)
{
    if (!QVAdController::isDisplayingBannerAd())
        QVAdController::showBannerAd(kAdAnimationBottom);
    const bool ranked = gameData_->getIsPkLevel();
    // The intro opens after 0.25 seconds and dealing waits 1.5 seconds longer: a wait of 0.5
    // becomes 2. A replay skips both.
    if (ranked && !isReplay_) {
        dealSteps_->runAfter(0.25f, [this] { showPkPrepare(); });
        wait += kVersusSeconds;
    }
    // A deal that was saved during its win animation has been booked; it must not pay again.
    winRecorded_ = gameData_->getGameStatus() == kGameStatusWinAnimation;
    isTimeOver_ = false;

    cardLayer_->layerIsLock();
    cardLayer_->checkNewGameNewSp(false);
    if (ranked)
        cardLayer_->showPkNode();
    topLayer_->setDidPlayGames(false);
    pausePlay();
    dealSteps_->runAfter(wait, [this] { startDealCardsAction(); });
}

void GameLayer::showPkPrepare()
{
    addChildAt(VersusIntro::create(), getContentCenter(), QVAlertLayer::kDefaultZOrder);
}

void GameLayer::startDealCardsAction()
{
    // Only a new deal is animated; a resumed one waits 0 seconds and goes on with its cards as
    // they lie.
    const float seconds = gameData_->getGameStatus() == kGameStatusNewDeal ? cardLayer_->startDealCardsAction() : 0;
    dealSteps_->runAfter(seconds, [this] { prapareGameFinished(); });
}

void GameLayer::prapareGameFinished()
{
    gameUser()->checkTimeOfDay();
    // Set after startDealCardsAction() has looked for a new deal. From here on isPlaying() lets
    // changes of hand side and hints through to the table.
    gameData_->setGameStatus(kGameStatusPlaying);
    cardLayer_->startAutoHints();
    cardLayer_->layerIsUnlock();
    cardLayer_->updateDeckCardNum(true);
    if (!QVAdController::isInterstitialAdAvailable())
        QVAdController::prepareInterstitialAd();
    // A resumed deal may already be solved; it goes straight to its end, without greeting or
    // clocks.
    if (gameData_->checkWin())
        return cardLayer_->checkGameOver();
    if (gameData_->checkCanAutoWin())
        cardLayer_->showAutoWinItem();

    greetPlayer();
    if (gameData_->getIsPkLevel()) {
        topLayer_->setDidPlayGames(true);
        startClocks();
    }
}

void GameLayer::greetPlayer()
{
    GameUser* user = gameUser();
    // The flag is cleared as it is read, so one finished mission calls for the dialog once. The
    // other greetings are left out this time.
    if (user->getDidFinshDailyMission()) {
        user->setDidFinshDailyMission(false);
        return showMissionLayer();
    }
    const bool asksForRating = appInfo()->checkShowRateUs(user->getWinLevelNum()) && showRateUsLayer();
    if (!asksForRating && !user->getIsDidGuide()) {
        // Locked so that no card moves in the quarter second before the guide opens.
        cardLayer_->layerIsLock();
        dealSteps_->runAfter(0.25f, [this] {
            showHowToPlayLayer();
            cardLayer_->layerIsUnlock();
        });
    }
    if (user->checkCanshowGetStuckLayer() && !showsDialog())
        open(GetStuckLayer::create(false));
}

void GameLayer::startClocks()
{
    topLayer_->startUpdateTime();
    if (gameData_->getIsPkLevel())
        topLayer_->startAiUpdateTime();
}

bool GameLayer::isPlaying() const
{
    return gameData_->getGameStatus() == kGameStatusPlaying;
}

void GameLayer::saveProgressState(int state)
{
    if (state != kSaveProgressRestored)
        return;
    gameLeftHandedModeDidChanged();
    gameAutoHintsModeDidChanged();
    gameBgFitSpriteChanged();
    cardLayer_->saveProgressState(state);
}

void GameLayer::gameLeftHandedModeDidChanged()
{
    if (isPlaying())
        cardLayer_->changeLeftHandedMode();
}

void GameLayer::gameAutoHintsModeDidChanged()
{
    if (isPlaying())
        cardLayer_->changeAutoHintsMode();
}

void GameLayer::gameBgFitSpriteChanged()
{
    constexpr int kShadeOpacity = 38;
    const bool shaded = needsShade(gameUser()->getGameBgID());
    // The shade is created on first need and then kept: a plain background fades it to 0 instead
    // of removing it, so a later change can fade it in again.
    if (shaded && !bgShade_)
        bgShade_ = addChild(ColorLayer::create(kTransparent));
    if (bgShade_)
        bgShade_->runAction(fadeTo(0.2f, shaded ? kShadeOpacity : 0));
}
