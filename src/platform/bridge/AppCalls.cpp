/*
 * Carries requests about the app, the device and its pages to Java, with localized texts added
 * where the player will read them. As with the ad calls, `tell` sends a command and `ask` returns
 * its first argument when Java does not answer. Saving a picture is the longest path: it is
 * written here in native code, and Java supplies the folder, shows the waiting screen and receives
 * the final message. That save is also the one request here that pendingRequests() guards.
 */
#include "platform/bridge/AppCalls.h"

#include "BuildSettings.h"
#include "engine/render/Image.h"
#include "platform/ads/AdTypes.h"
#include "platform/bridge/JavaClasses.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/language/QVLocalizedString.h"

namespace {

// The channel assumed when Java does not answer.
constexpr int kDefaultChannel = 21;

std::string platformText(std::string_view key)
{
    return QVLocalizedString::sharedInstance()->getLocalizedString(key);
}

/// The message that tells the player how it went.
std::string saveToAlbum(const Image& image)
{
    const std::string folder = QVJniGetImageAlbumFolderPath();
    const double moment = now();
    const auto seconds = static_cast<long long>(moment);  // a long of 32 bits would run out in 2038
    // The fraction of the second in millionths: a moment of 12.25 gives 12 and 250000, and so the
    // file name 12250000.jpg.
    const auto microseconds = static_cast<int>((moment - static_cast<double>(seconds)) * 1e6);
    // The folder is tested first, as an empty one would make a path at the root of the file
    // system. A failed write ends in the same message.
    if (folder.empty() || !image.saveOpaque(format("%s/%lld%d.jpg", folder.c_str(), seconds, microseconds)))
        return platformText("ImageSavedFailed");
    // The two forms differ in the full stop at the end, which the Chinese one leaves out.
    return format(QVLanguageHelper::isChinese() ? "%s(%s)" : "%s(%s).", platformText("ImageSavedMessage").c_str(),
                  folder.c_str());
}

}  // namespace

std::string QVJniGetAppName()
{
    return kJniHelper.ask(std::string(), "getAppName");
}

std::string QVJniGetAppVersion()
{
    return kJniHelper.ask(std::string(), "getAppVersion");
}

std::string QVJniGetAppPackageName()
{
    return kJniHelper.ask(std::string(), "getAppPackageName");
}

int QVJniGetChannel()
{
    return kJniHelper.ask<int>(kDefaultChannel, "getChannel");
}

void QVJniCheckUpdate()
{
    kJniHelper.tell("checkUpdate");
}

void QVJniGameExit()
{
    kJniHelper.tell("gameExit");
}

bool QVJniIsInitiativeInviteRateUs()
{
    return kJniHelper.ask(false, "isInitiativeInviteRateUs");
}

void QVJniOpenRateUrl()
{
    kJniHelper.tell("openRateUrl");
}

void QVShowGoogleInAppReviews()
{
    kJniHelper.tell("GoogleInAppReviews");
}

void QVJniShowRateAlert()
{
    // The texts go in the order message, accepting button, postponing button; Java receives them
    // by position.
    kJniHelper.tell("showAlertRate", platformText("RateMessage"), platformText("Rate"), platformText("RateLater"));
}

void QVJniOpenSupportMail()
{
    const std::string name = QVJniGetAppName();
    const std::string version = QVJniGetAppVersion();
    // An app "Name" of version 1.2 gives "Name V1.2 Support" in English. Without an answer from
    // Java the name and version are empty, but the mail still opens.
    const std::string subject = format("%s V%s %s", name.c_str(), version.c_str(), platformText("Support").c_str());
    kJniHelper.tell("openSupportMail", kSupportEmail, subject, platformText("SupportMessage"), platformText("Send"));
}

void QVJniShowAlert(std::string_view title, std::string_view message, std::string_view button)
{
    kJniHelper.tell("showAlert", title, message, button);
}

void QVJniShowMoreGamesPage()
{
    kJniHelper.tell("showMoreGamesPage");
}

bool QVJniIsInstalledApp(std::string_view app)
{
    return kJniHelper.ask(false, "isInstalledApp", app);
}

void QVJniOpenAppStore(std::string_view app)
{
    kJniHelper.tell("openAppStore", app);
}

void QVJniOpenUrl(std::string_view address)
{
    kJniHelper.tell("openUrl", address);
}

int QVJniGetCountryType()
{
    const int type = kJniHelper.ask(0, "getCountryType");
    // Covers both no answer, which reads as 0, and a Java result of 0 or less: 7 stays 7, while 0
    // and -1 become 5.
    return type > 0 ? type : kCountryDefault;
}

int QVJniGetCountryNum()
{
    return kJniHelper.ask<int>(kQVCountryOther, "getCountryNum");
}

bool QVJniIsIndiaCountry()
{
    // False also when Java does not answer, so an unknown country is treated as not being this
    // one.
    return kJniHelper.ask(false, "isIndia");
}

bool QVJniIsRussiaCountry()
{
    return kJniHelper.ask(false, "isRussia");
}

bool QVJniIsTraditionalChineseLanguage()
{
    return kJniHelper.ask(false, "isTraditionalChineseLanguage");
}

int QVJniAndroidNotchHeight()
{
    // 0 when Java does not answer, so a layout that adds the height stays unchanged.
    return kJniHelper.ask(0, "getAndroidPNotchHeight");
}

bool QVJniIsMotorola()
{
    return kJniHelper.ask(false, "isMotorola");
}

bool QVGetDeviceQualityIsLow()
{
    return kJniHelper.ask(false, "GetDeviceQualityIsLow");
}

bool QVJniIsGDPRCountry()
{
    // No answer counts as a country outside the GDPR.
    return kJniHelper.ask(false, "isGDPRCountry");
}

void QVJniOpenGDPRTermsOfServicesURL()
{
    kJniHelper.tell("openGDPRTermsOfServicesUrl");
}

void QVJniOpenGDPRPrivacyPolicyURL()
{
    kJniHelper.tell("openGDPRPrivacyPolicyUrl");
}

void QVJniSendGDPRResult()
{
    // Reports consent as given: the value is fixed, so call this only once the player has agreed.
    kJniHelper.tell("sendGDPRResult", true);
}

// Despite its name this saves before it returns, on the calling thread, so the image need only
// live until then.
void QVJniSaveImageToAlbumAsync(const Image* image, bool showWaitingScreen)
{
    // The null test must come first: begin() would otherwise mark a request that never reaches
    // Java and so gets no answer, and later saves would be ignored.
    if (!image || !pendingRequests().albumSave.begin())
        return;
    if (showWaitingScreen)
        QVJniShowWaitingScreen(platformText("Saving") + "...");
    const std::string message = saveToAlbum(*image);
    // Taken down before the result is reported, whether the save worked or not, so that the
    // message does not appear behind it.
    if (showWaitingScreen)
        QVJniDismissWaitingScreen();
    // Sent after a failure as well, since Java's answer to it is what allows the next save.
    QVJniDidSaveImageToAlbum(message);
}

std::string QVJniGetImageAlbumFolderPath()
{
    return kJniHelper.ask(std::string(), "getImageAlbumFolderPath");
}

void QVJniDidSaveImageToAlbum(std::string_view message)
{
    kJniHelper.tell("didSaveImageToAlbum", message);
}

void QVJniSaveImageToAlbumFailed(std::string_view message)
{
    // Success and failure take the same way to Java and differ only in their text.
    QVJniDidSaveImageToAlbum(message);
}

void QVJniShowWaitingScreen(std::string_view text)
{
    kJniHelper.tell("showWaitingScreen", text);
}

void QVJniDismissWaitingScreen()
{
    kJniHelper.tell("dismissWaitingScreen");
}

void QVJniDeleteFile(std::string_view path)
{
    kJniHelper.tell("deleteFile", path);
}

bool QVJniKeyedArchiverCopyFile(std::string_view source, std::string_view target)
{
    // False means that the copy failed or that Java did not answer, so the source should be kept
    // in either case.
    return kJniHelper.ask(false, "keyedArchiverCopyFile", source, target);
}

void QVJniCancelAllLocalNotifications()
{
    kJniHelper.tell("cancelAllLocalNotifications");
}

void QVJniScheduleLocalNotification(double seconds, std::string_view message)
{
    // The delay counts from now, in seconds, and is neither rounded nor checked here.
    kJniHelper.tell("scheduleLocalNotification", seconds, message);
}

void QVAppsFlyerTrackPayEvents(std::string_view name)
{
    kJniHelper.tell("trackPayEvnts", name);
}

void QVAppsFlyerTrackPayEvent(std::string_view name, float amount)
{
    // Uses the same Java name as the call without an amount; the extra argument selects the other
    // form. No currency is passed along.
    kJniHelper.tell("trackPayEvnts", name, amount);
}

void QVJniUmengReportEvent(std::string_view event)
{
    kJniHelper.tell("umengReportEvent", event);
}
