/*
 * Shows a backdrop and the logo for 1.1 seconds while the game prepares, then changes to the play
 * scene or the level editor. The preparation runs in one pass inside init(): sounds, card
 * configuration, the day's checks, device facts and ads. Much of what it learns goes into the
 * profile, where later scenes read it. The change of scene hangs on the timer alone.
 */
#include "shell/Loding.h"

#include "common_ui/Effects.h"
#include "common_ui/GameBgFitSprite.h"
#include "common_ui/SceneOf.h"
#include "editor/EditLevelPointsLayer.h"
#include "model/GameConfig.h"
#include "model/GameData.h"
#include "platform/GameSound.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "platform/bridge/AppCalls.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "shell/GameBGLayer.h"
#include "toolkit/core/QVDateKitHelper.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/QVResourcesManager.h"

namespace {

constexpr float kSecondsShown = 1.1f;
constexpr float kServerTimeTimeout = 20;

void loadSoundsAndConfiguration()
{
    GameSound::sharedGameSound()->preloadEffectOnEnterGame();
    GameSound::sharedGameSound()->loadControlEffectData();

    GameConfig* config = GameConfig::sharedGameConfig();
    config->decryptGameCfg();
    // Larger numbers need more of each covered card to show.
    config->setCardOffsetY(gameUser()->getCardNumScael() == 1 ? 30 : 33);
}

void catchUpWithTheDay()
{
    QVDateKitHelper::sharedDateKitHelper()->requestServerTime(kServerTimeTimeout);
    gameUser()->checkTimeOfDay();
    gameUser()->checkDailyChallengeFinished();
}

void askAboutTheDevice()
{
    gameUser()->setIsLoginSaveProgress(QVFirebaseHelper::canLogin());
    // GameBGLayer reads this size later to decide how long to wait before an ad.
    gameUser()->setMemoryTotalSize(QVFirebaseHelper::getMemoryTotalSize());
}

void startAds()
{
    appInfo()->checkUserStartGameTime();
    appInfo()->getTaiChiOneDayTopData();
    QVAdController::initializeAds();
}

void welcomeNewPlayer()
{
    // Clearing the flag that led here makes the next pass skip the welcome, unless the flag is set
    // anew.
    appInfo()->setIsNewUser(false);
    appInfo()->setNewUserDataPost(true);
    QVFirebaseHelper::postNewUserEvents();
    // Together with the new game flow, this makes GameBGLayer::init() open on the table instead of
    // home.
    gameUser()->setNowStart(true);
    if (QVJniIsMotorola())
        appSetting()->setIsEffectSoundOn(false);
    gameUser()->setNew7DayAfInAd(true);
    gameUser()->setNew7DayAfInAdTimeCoolTime();
}

}  // namespace

Scene* Loding::scene(bool forEditor)
{
    return sceneOf(create(forEditor));
}

bool Loding::init(bool forEditor)
{
    isForEditor_ = forEditor;
    showBackgroundAndLogo();
    lodingDate();
    // Set after lodingDate() has returned, so the profile is filled before the next scene can be
    // built from it.
    runAfter(kSecondsShown, [this] { cutGameLayer(); });
    return true;
}

void Loding::showBackgroundAndLogo()
{
    Sprite* felt = QVResourcesManager::sharedDataSource()->createAutoRelSp(GameBgFitSprite::getGameBgFileName(0));
    if (addChildAt(felt, windowCenter()))
        felt->setScale(DataCfg::getBgScale(0));
    // The backdrop and the logo may each fail to load; that step is then skipped and the timer
    // still moves the game on.
    if (Skeleton* logo = addChildAt(createEffect(kMapAnimationGamesLogo), windowCenter()))
        runAfter(0.2f, [logo] { logo->play("active"); });
}

void Loding::lodingDate()
{
    GameUser* user = gameUser();
    loadSoundsAndConfiguration();
    catchUpWithTheDay();
    askAboutTheDevice();
    startAds();
    if (appInfo()->getIsNewUser())
        welcomeNewPlayer();

    user->setNewGameFlow(QVFirebaseHelper::getNewGameFlow());
    user->setCountryNum(QVGameCommon::QVGameGetCountryNum());
    // An aquarium present from the start counts as a changed background, which gives the fish a
    // cause to speak at the first check on home.
    if (DataCfg::isFishBg(user->getGameBgID()))
        user->setFishBubbleType(kFishBubbleBgChanged);
    user->setShowInterstitialAdLevels(QVFirebaseHelper::getShowInterstitialAdLevels());
}

void Loding::cutGameLayer()
{
    // A deal being played or finishing itself is carried over as it stands; with any other status,
    // cards are dealt for the current level pattern before the scene receives it.
    GameData* deal = gameUser()->getGameData();
    // A deal that was left while it finished itself has not paid yet: it does when it is shown again.
    if (deal->getGameStatus() != kGameStatusPlaying && deal->getGameStatus() != kGameStatusAutoFinish)
        deal->createCardsForLevelConig(false, gameUser()->getLevelPatternType());

    if (isForEditor_)
        stage().showScene(EditLevelPointsLayer::scene(), Transition::fade(0.5f));
    else
        stage().showScene(GameBGLayer::scene(deal, kGameScenePlay, false), Transition::fade(0.4f));
}
