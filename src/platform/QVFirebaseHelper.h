#pragma once

#include "platform/Notifications.h"

#include <string>
#include <string_view>

/// A step of the cloud save, as the Java side reports it. The account dialogs use these as their codes too.
enum SaveProgressState : int {
    kSaveProgressFailed = 1,
    kSaveProgressSuccess = 2,
    kSaveProgressCancelled = 3,
    kSaveProgressBusy = 4,
    kSaveProgressSnapshot = 5,
    kSaveProgressRestored = 7,
    kSaveProgressCloudNotice = 9,
    kSaveProgressSignOutConfirm = 10,
    kSaveProgressDeleteConfirm = 11,
    kSaveProgressUseCloudConfirm = 12,
    kSaveProgressKeepDeviceConfirm = 13,
    kSaveProgressDeletedOffline = 14,
    kSaveProgressDeleted = 15,
};

namespace quorvanti {

class QVDate;

/// Analytics, remote configuration, sign-in and the cloud copy of the profile.
class QVFirebaseHelper {
public:
    /// The Java side starts the service by itself.
    static void initFirebaseHelper() {}

    // An event without a name is not sent.
    static void firebaseEvents(std::string_view name);
    static void firebaseEvents(std::string_view name, int value);
    static void firebaseEvents(std::string_view name, std::string_view value);
    static void firebaseEvents(std::string_view name, int number, std::string_view key, std::string_view value);
    static void firebaseMultipleEvents(std::string_view name, std::string_view value);
    static void postNewUserEvents() { firebaseEvents("QVNewUser"); }
    static void firebaseTaiChiTotalRevenue(std::string_view name, float revenue);
    static void firebaseSelectContentEvents(std::string_view, std::string_view) {}
    static void testLog(std::string_view) {}

    // A level below 1 is not reported.
    static void levelStart(int level);
    static void levelEnd(int level, int result);
    /// Sends the pairs first_third, first_second and second_fourth, if the first is above 0.
    static void post_score(int first, int second, int third, int fourth);
    static void firebasePostScore(int level, int score);
    static void firebasePurchasedLevel(int level);

    /// The wins before interstitials and banners appear.
    static int getShowInterstitialAdLevels();
    /// Reads the remote switches into the profile.
    static void firebaseRemoteConfig();
    static float firebaseGetFloatRemoteConfigForKey(std::string_view key);
    static bool getDidUsetTestLevels() { return false; }
    static bool getDidShowPauseLayer() { return true; }
    static bool getDidShowNewGameLayer() { return false; }
    static bool getNewGameFlow() { return true; }
    static bool getGuideTest() { return false; }

    /// Megabytes; -1 when unknown.
    static int getMemoryTotalSize();

    static bool canLogin();
    static bool isLogin();
    static void loginOut();
    // Each of these is answered later, by the notification `kSaveProgressState`.
    static void login();
    static void deleteAccount();
    /// Asks for the cloud copy's time, wins and coins.
    static void getCloudDataSnapshot();
    /// Asks for the cloud copy, which then replaces this device's progress.
    static void getCloudData();
    /// Uploads this device's progress.
    static void setCloudData();
    /// A time as the cloud copy carries it.
    static std::string formatCloudTime(const QVDate& time);

    /// The Java side's answer. Takes a snapshot (time, wins, coins) or a copy (four packed strings) into the profile.
    static void getSaveProgressState(int state, const std::string& first, const std::string& second,
                                     const std::string& third, const std::string& fourth);
};

/// Attribution events.
class QVAppsFlyerHelper {
public:
    static void trackEvents(std::string_view name);
    static void trackPayEvent(float, std::string_view) {}
};

}  // namespace quorvanti

using quorvanti::QVAppsFlyerHelper;
using quorvanti::QVFirebaseHelper;
