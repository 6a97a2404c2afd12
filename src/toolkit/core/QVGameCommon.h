#pragma once

#include "engine/Base.h"

namespace engine {
struct Image;
}

namespace quorvanti {

/// The Java side's number for the device's country.
enum QVCountryNum : int { kQVCountryOther = 3 };

/// Facts about the app and the device, and the platform's own pages. Without a Java side each has a default.
class QVGameCommon {
public:
    static std::string getAppVersion();
    static std::string getAppName();
    static std::string getPackageName();
    /// The app's page in the store.
    static std::string getAppUrl();
    /// The distribution channel.
    static int getChannel();

    /// The height of the cut-out at the top of the screen.
    static float getiPhoneXFringeHeight();
    static bool isRunOniPad() { return false; }
    static bool isTraditionalChineseLanguage();
    static QVCountryNum QVGameGetCountryNum();
    /// The country's class for ads.
    static int getCountryType();
    static bool isIndia();
    static bool isInRussia();
    static bool isGDPRCountry();

    /// Whether the app may ask for a rating now.
    static bool isInitiativeInviteRateUs();
    static void openRateUrl();
    static void showRateAlert();
    /// Opens a mail to support.
    static void showGameSupport();
    static void openGDPRTermsOfServicesURL();
    static void openGDPRPrivacyPolicyURL();
    /// Reports that the player has consented.
    static void sendGDPRResult();
    static void showAlert(const std::string& title, const std::string& message, const std::string& button);
    static void showMoreGamesPage();
    static void checkUpdate();
    static void setVideoAdsSoundEnable(bool enable);
    static void saveImageToAlbumAsync(const Image* image, bool showWaitingScreen);
    /// This platform has no share sheet.
    static void shareGame(const std::string& /*text*/, const std::string& /*link*/, const Image*,
                          const std::string& /*extraText*/)
    {
    }

    /// Asks the Java side to exit, then ends the frame loop.
    static void gameExit();
};

}  // namespace quorvanti

using quorvanti::QVCountryNum;
using quorvanti::QVGameCommon;
using enum quorvanti::QVCountryNum;
