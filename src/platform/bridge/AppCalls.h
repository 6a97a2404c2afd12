#pragma once

// Calls into Java. The app, the device and the pages of the platform.
// Where Java does not answer, a command does nothing and a question gives its default.

#include "toolkit/core/QVGameCommon.h"

#include <string>
#include <string_view>

std::string QVJniGetAppName();
std::string QVJniGetAppVersion();
std::string QVJniGetAppPackageName();
int QVJniGetChannel();
void QVJniCheckUpdate();
void QVJniGameExit();

bool QVJniIsInitiativeInviteRateUs();
void QVJniOpenRateUrl();
void QVShowGoogleInAppReviews();
void QVJniShowRateAlert();
void QVJniOpenSupportMail();
void QVJniShowAlert(std::string_view title, std::string_view message, std::string_view button);
void QVJniShowMoreGamesPage();
bool QVJniIsInstalledApp(std::string_view app);
void QVJniOpenAppStore(std::string_view app);
void QVJniOpenUrl(std::string_view address);

int QVJniGetCountryType();
int QVJniGetCountryNum();
bool QVJniIsIndiaCountry();
bool QVJniIsRussiaCountry();
bool QVJniIsTraditionalChineseLanguage();
int QVJniAndroidNotchHeight();
bool QVJniIsMotorola();
bool QVGetDeviceQualityIsLow();

bool QVJniIsGDPRCountry();
void QVJniOpenGDPRTermsOfServicesURL();
void QVJniOpenGDPRPrivacyPolicyURL();
void QVJniSendGDPRResult();

/// Ignored until Java has answered the one before.
void QVJniSaveImageToAlbumAsync(const Image* image, bool showWaitingScreen);
std::string QVJniGetImageAlbumFolderPath();
void QVJniDidSaveImageToAlbum(std::string_view message);
void QVJniSaveImageToAlbumFailed(std::string_view message);
void QVJniShowWaitingScreen(std::string_view text);
void QVJniDismissWaitingScreen();
void QVJniDeleteFile(std::string_view path);
bool QVJniKeyedArchiverCopyFile(std::string_view source, std::string_view target);

void QVJniCancelAllLocalNotifications();
void QVJniScheduleLocalNotification(double seconds, std::string_view message);

void QVAppsFlyerTrackPayEvents(std::string_view name);
void QVAppsFlyerTrackPayEvent(std::string_view name, float amount);
void QVJniUmengReportEvent(std::string_view event);
