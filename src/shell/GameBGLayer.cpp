/*
 * Leads the play scene from home to table to result and round again. `table_` and `home_` are null
 * while their screen is absent, and these pointers guard against building one twice. Each of the
 * two screens is removed before the other is created, while a result is laid over the scene as a
 * tagged alert whose dismissal leads home or to a new deal. `gameData_` stays set when the table
 * goes, because the result may be built from it afterwards.
 */
#include "shell/GameBGLayer.h"

#include "common_ui/GameBgFitSprite.h"
#include "common_ui/SceneOf.h"
#include "dialogs/result/GameOverLayer.h"
#include "platform/Notifications.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "ranked/result/RankedMatchOverLayer.h"
#include "settings/cloud/SaveProgressLoadingLayer.h"
#include "shell/Loding.h"
#include "shell/home/HomeLayer.h"
#include "table/GameLayer.h"

namespace {

constexpr int kHomeZOrder = 20;
constexpr int kTableZOrder = 21;
constexpr float kTableLingers = 0.1f;
constexpr int kLeastMemoryMegabytes = 1024;

}  // namespace

Scene* GameBGLayer::scene(GameData* deal, GameSceneType type, bool showTable)
{
    return sceneOf(create(deal, type, showTable));
}

bool GameBGLayer::init(GameData* deal, bool showTable)
{
    gameData_ = deal;
    background_ = addChildAt(GameBgFitSprite::create(), windowSize().at(kAnchorBottom));
    background_->setAnchorPoint(kAnchorBottom);
    if (!QVAdController::isDisplayingBannerAd())
        QVAdController::showBannerAd(kAdAnimationBottom);

    GameUser* user = gameUser();
    // A first launch opens on the table only if both flags are set. The start flag is used up
    // here, so a later scene opens on home.
    if (showTable || (user->getNewGameFlow() && user->getNowStart())) {
        user->setNowStart(false);
        showGameLayer();
    } else {
        showHomeLayer();
    }
    showAllFishSprite();
    showBgEffAnmation();

    setTouchEnabled(true);
    setBackKeyHandler([this] { closeResult(); });
    return true;
}

void GameBGLayer::onEnter()
{
    observe(kBgEffDidChanged, [this] { showBgEffAnmation(); });
    observe(kGameBgDidChanged, [this] { didChangedBg(); });
    observe(kSaveProgressState, [this](Object* state) { saveProgressState(state); });
    observe(kRestartAfterAccountDeleted, [] { stage().showScene(Loding::scene(false), Transition::crossFade(0.2f)); });
}

void GameBGLayer::onEnterTransitionDidFinish()
{
    QVAlertLayer::purgeUnusedResourcesSoon();
}

// The table

void GameBGLayer::showGameLayer(int year, int month, int day)
{
    // While a table is up, a further call changes nothing. Whoever wants another deal must call
    // hiddenGameLayer() first, as gameOverLayerDelegate_Dismiss() does.
    if (table_)
        return;
    GameUser* user = gameUser();
    user->setIsGame(true);
    user->setIsGameLayer(true);
    user->setFishBubbleStrIndex(0);
    hiddenHomeLayer();

    gameData_ = prepareDeal(year, month, day);
    table_ = GameLayer::create(gameData_);
    if (table_)
        table_->setDelegate(this);
    addChild(table_, kTableZOrder);
}

// A won deal or a daily challenge is reset and dealt anew; a deal marked as new only gets its
// cards; one in any other state comes back as it is. The date counts only in the first case.
GameData* GameBGLayer::prepareDeal(int year, int month, int day)
{
    GameUser* user = gameUser();
    // The ranked reset precedes the reading of the status, so the choice below rests on the state
    // after it.
    if (user->getPkLevel())
        user->resetGameData(true);

    const LevelPatternType pattern = user->getLevelPatternType();
    const GameStatus status = user->getGameData()->getGameStatus();
    if (status == kGameStatusSuccess || pattern == kLevelPatternDailyChallenge) {
        user->addNewGameNum();
        user->resetGameData(false);
        user->getGameData()->createCardsForLevelConig(false, pattern, year, month, day);
    } else if (status == kGameStatusNewDeal) {
        user->addNewGameNum();
        user->getGameData()->createCardsForLevelConig(false, pattern);
    }

    // Fetched again after the resets, so nothing relies on the profile keeping the same object
    // through them.
    GameData* deal = user->getGameData();
    if (user->getPkLevel())
        deal->setIsPkLevel(true);
    return deal;
}

void GameBGLayer::hiddenGameLayer()
{
    gameUser()->setIsGame(false);
    // Must also work with no table, since init() comes this way when it opens on home.
    removeAndClear(table_);
}

void GameBGLayer::gameLayerDelegate_updateGameData(GameData* deal)
{
    if (deal)
        gameData_ = deal;
}

void GameBGLayer::suspendLayerDelegate_Dismiss()
{
    if (table_)
        table_->setVisible(true);
    QVAdController::showInterstitialAd();
}

// Home

void GameBGLayer::showHomeLayer()
{
    hiddenGameLayer();
    gameUser()->setIsGameLayer(false);
    gameUser()->setNoOperationTime();
    if (!home_) {
        home_ = HomeLayer::create();
        home_->setDelegate(this);
        addChild(home_, kHomeZOrder);
    }
    // Follows the creation of home, because the bubbles do not start while `home_` is null.
    startUpdateFishBubble();
}

void GameBGLayer::hiddenHomeLayer()
{
    stopUpdateFishBubble();
    removeAndClear(home_);
    QVAlertLayer::purgeUnusedResourcesSoon();
}

void GameBGLayer::homeLayerDelegate_showGameLayer()
{
    gameUser()->setPkLevel(false);
    showGameLayer();
}

void GameBGLayer::homeLayerDelegate_GotoPlay(LevelPatternType level, CardPatternType cards, bool ranked)
{
    // The choice reaches prepareDeal() through the profile, so it has to be written before
    // showGameLayer() is called.
    gameUser()->setPkLevel(ranked);
    gameUser()->setLevelPatternType(level);
    gameUser()->setCardPatternType(cards);
    showGameLayer();
}

void GameBGLayer::homeLayerDelegate_playDailyChallenge(int year, int month, int day)
{
    gameUser()->setPkLevel(false);
    QVAdController::showInterstitialAd();
    gameUser()->setLevelPatternType(kLevelPatternDailyChallenge);
    showGameLayer(year, month, day);
}

// The result

void GameBGLayer::gameLayerDelegate_showGameOverLayer()
{
    // The table stays for another 0.1 s. A result shown at once comes up over it; one that waits
    // for an ad comes after it has gone.
    runAfter(kTableLingers, [this] {
        hiddenGameLayer();
        QVAlertLayer::purgeUnusedResourcesSoon();
    });
    if (gameUser()->isIsUnder2G())
        showResultAfterInterstitial();
    else
        showResult();
}

void GameBGLayer::showResultAfterInterstitial()
{
    // A device short of memory must be rid of the table's pictures before it can afford an ad.
    const bool hasAd = QVAdController::isInterstitialAdAvailable();
    // Without an ad the wait is 0.2 + 0.25 = 0.45 s. With one it is 2.2 s on a device of at most
    // 1024 megabytes and 0.7 s on others, and the result follows half a second after the ad is
    // called for.
    const float breather = !hasAd ? 0.25f : gameUser()->getMemoryTotalSize() <= kLeastMemoryMegabytes ? 2 : 0.5f;
    runAction(sequence(delay(2 * kTableLingers + breather), call([] { QVAdController::showInterstitialAd(); }),
                       delay(hasAd ? 0.5f : 0), call([this] { showResult(); })));
}

void GameBGLayer::showResult()
{
    // Keeps a second result from being stacked on one that is already open.
    if (getChildByTag<QVAlertLayer>(QVAlertLayer::kDefaultTag))
        return;
    if (gameData_->getPkStatus() != kGameStatusNone) {
        if (RankedMatchOverLayer* result = RankedMatchOverLayer::create(gameData_)) {
            result->setRankedMatchOverLayerDelegate(this);
            return result->showInNode(this);
        }
    } else if (GameOverLayer* result = GameOverLayer::create(gameData_)) {
        result->setGameOverLayerDelegate(this);
        return result->showInNode(this);
    }
    // Reached when the result could not be created; home then gives the player a way on.
    showHomeLayer();
}

void GameBGLayer::closeResult()
{
    // With no result open, the back key does nothing here.
    if (QVAlertLayer* result = getChildByTag<QVAlertLayer>(QVAlertLayer::kDefaultTag))
        result->onBackKey();
}

void GameBGLayer::gameOverLayerDelegate_Dismiss(bool newGame)
{
    if (!newGame)
        return showHomeLayer();
    hiddenGameLayer();
    showGameLayer();
}

// Cloud save

void GameBGLayer::saveProgressState(Object* state)
{
    // The cast also yields null for a missing object, so only a number that reports a finished
    // restore gets past the check.
    const Integer* number = dynamic_cast<Integer*>(state);
    if (!number || number->getValue() != kSaveProgressRestored)
        return;
    if (home_)
        home_->saveProgressState(kSaveProgressRestored);
    if (table_)
        table_->saveProgressState(kSaveProgressRestored);
    // The background is reloaded only if the restored profile names another one. The effect needs
    // no such test, as showBgEffAnmation() compares ids itself.
    if (background_->getBgID() != gameUser()->getGameBgID()) {
        background_->saveProgressChanged();
        didChangedBg();
    }
    showBgEffAnmation();
}
