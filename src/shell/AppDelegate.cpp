/*
 * Starts the game and takes it to the background and back. Launch sets the resolution and search
 * paths before the first scene, whose pictures depend on them. The two trips mirror each other:
 * frames and sound stop, then resume, with a mark in the profile telling an ad from a real
 * departure.
 */
#include "shell/AppDelegate.h"

#include "BuildSettings.h"
#include "common_ui/GameBgFitSprite.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "platform/Notifications.h"
#include "platform/QVLocalNotification.h"
#include "profile/DataSource.h"
#include "shell/SplashLayer.h"
#include "shell/TestLayer.h"
#include "toolkit/core/resolution/QVResolutionHelper.h"
#include "toolkit/widgets/QVAlertLayer.h"

namespace {

/// The folder whose pictures serve a resolution that has none of its own; null for the others.
const char* borrowedPictureFolder(QVResolutionType type)
{
    switch (type) {
    case kQVResolution480x800:
    case kQVResolution480x960:
    case kQVResolution768x1536:
        return "768x1280";
    case kQVResolution768x1024:
        return "1536x2048";
    default:
        return nullptr;
    }
}

}  // namespace

bool AppDelegate::launch()
{
    fitResolution();
    textures().setCipherKey(kTextureKey);
    QVAlertLayer::setBackdropProvider(GameBgFitSprite::getBackgroundSpriteBlure);
    showFirstScene();
    return true;
}

void AppDelegate::showFirstScene()
{
    if (choosesResolution_ || choosesLanguage_)
        stage().showScene(TestLayer::scene({choosesLanguage_, choosesResolution_, offersLevelEditor_}));
    else
        stage().showScene(SplashLayer::scene());
}

void AppDelegate::fitResolution()
{
    const QVResolutionHelper* resolution = QVResolutionHelper::sharedResolutionHelper();
    stage().setDesignSize(resolution->getDesignResolution());
    stage().setContentScale(resolution->getFitContentScale());

    // The resolution's own folder leads and the borrowed one follows it: 480x800, for instance,
    // adds 768x1280 at the end.
    std::vector<std::string> folders{resolution->getSearchPatch(), "Sound", "Font"};
    if (const char* borrowed = borrowedPictureFolder(resolution->getResolutionType()))
        folders.push_back(borrowed);
    if (offersLevelEditor_)
        folders.push_back("EditResources");
    files().setSearchPaths(std::move(folders));
}

void AppDelegate::enterBackground()
{
    isInBackground_ = true;
    stage().pause();
    audio().pauseMusic();
    audio().pauseAllEffects();

    // Noted even when an ad is the cause, unlike the save and the ordinary background time below.
    gameUser()->setDidPkBackgroundTime();
    if (!gameUser()->getIsBackForAd()) {
        DataSource::saveDataSource();
        gameUser()->setDidEnterBackgroundTime();
    }
    scheduleLocalNotifications();
}

void AppDelegate::enterForeground()
{
    // Reading and clearing the flag together lets kBackGameScene go out once per trip, and not for
    // a foreground call without one. The ad mark is cleared only after this test, or the return
    // from an ad would count as an ordinary one.
    if (std::exchange(isInBackground_, false) && !gameUser()->getIsBackForAd())
        notifications().post(kBackGameScene);
    gameUser()->setIsBackForAd(false);

    stage().resume();
    audio().resumeMusic();
    audio().resumeAllEffects();
    // Posted last, so observers find frames and sound running again.
    notifications().post(kAppForeground);
}

void AppDelegate::scheduleLocalNotifications()
{
    QVLocalNotification::cancelAllNotifications();
}
