/*
 * Passes the game's questions and requests about the app, the device and the platform's pages on
 * to the bridge functions. Nothing is cached here, so each call asks the bridge again. Only
 * getAppUrl, which builds its text here, and gameExit, which also stops the stage, do more than
 * forward or cast.
 */
#include "toolkit/core/QVGameCommon.h"

#include "BuildSettings.h"
#include "engine/scene/Stage.h"
#include "platform/bridge/AdCalls.h"
#include "platform/bridge/AppCalls.h"

namespace quorvanti {

std::string QVGameCommon::getAppVersion()
{
    return QVJniGetAppVersion();
}

std::string QVGameCommon::getAppName()
{
    return QVJniGetAppName();
}

std::string QVGameCommon::getPackageName()
{
    return QVJniGetAppPackageName();
}

std::string QVGameCommon::getAppUrl()
{
    // The package name is a temporary that lives until the whole expression ends, so its c_str()
    // stays valid throughout format.
    return format("https://%s/store/apps/details?id=%s", kStoreHost, getPackageName().c_str());
}

int QVGameCommon::getChannel()
{
    return QVJniGetChannel();
}

float QVGameCommon::getiPhoneXFringeHeight()
{
    // The height is that of the Android notch, whatever the name says; only its type changes here.
    return static_cast<float>(QVJniAndroidNotchHeight());
}

bool QVGameCommon::isTraditionalChineseLanguage()
{
    return QVJniIsTraditionalChineseLanguage();
}

QVCountryNum QVGameCommon::QVGameGetCountryNum()
{
    // The cast checks nothing. The enum's fixed type is int, so a number without a named constant
    // is still a valid value, and a switch over it needs a default.
    return static_cast<QVCountryNum>(QVJniGetCountryNum());
}

int QVGameCommon::getCountryType()
{
    return QVJniGetCountryType();
}

bool QVGameCommon::isIndia()
{
    return QVJniIsIndiaCountry();
}

bool QVGameCommon::isInRussia()
{
    return QVJniIsRussiaCountry();
}

bool QVGameCommon::isGDPRCountry()
{
    return QVJniIsGDPRCountry();
}

bool QVGameCommon::isInitiativeInviteRateUs()
{
    return QVJniIsInitiativeInviteRateUs();
}

void QVGameCommon::openRateUrl()
{
    QVJniOpenRateUrl();
}

void QVGameCommon::showRateAlert()
{
    QVJniShowRateAlert();
}

void QVGameCommon::showGameSupport()
{
    QVJniOpenSupportMail();
}

void QVGameCommon::openGDPRTermsOfServicesURL()
{
    QVJniOpenGDPRTermsOfServicesURL();
}

void QVGameCommon::openGDPRPrivacyPolicyURL()
{
    QVJniOpenGDPRPrivacyPolicyURL();
}

void QVGameCommon::sendGDPRResult()
{
    QVJniSendGDPRResult();
}

void QVGameCommon::showAlert(const std::string& title, const std::string& message, const std::string& button)
{
    QVJniShowAlert(title, message, button);
}

void QVGameCommon::showMoreGamesPage()
{
    QVJniShowMoreGamesPage();
}

void QVGameCommon::checkUpdate()
{
    QVJniCheckUpdate();
}

void QVGameCommon::setVideoAdsSoundEnable(bool enable)
{
    QVJniSetVideoAdsSoundEnable(enable);
}

void QVGameCommon::saveImageToAlbumAsync(const Image* image, bool showWaitingScreen)
{
    QVJniSaveImageToAlbumAsync(image, showWaitingScreen);
}

void QVGameCommon::gameExit()
{
    QVJniGameExit();
    stage().quit();
}

}  // namespace quorvanti
