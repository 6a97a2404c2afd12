/*
 * Passes analytics events, scores, remote settings, login and cloud saves on to the Firebase
 * bridge calls, with one further call for AppsFlyer. The event methods drop empty names and the
 * level methods drop levels below 1, so callers need not check. Cloud progress has two ends here:
 * setCloudData() gathers the profile and sends it, while getSaveProgressState() takes arriving
 * data, writes it to the profile and then tells listeners. Both use gameUser() as the shared
 * state, and the order of the four data strings must match between them.
 */
#include "platform/QVFirebaseHelper.h"

#include "platform/bridge/AppCalls.h"
#include "platform/bridge/FirebaseCalls.h"
#include "profile/DataSource.h"
#include "toolkit/core/QvUtilityClass.h"

namespace quorvanti {

void QVFirebaseHelper::firebaseEvents(std::string_view name)
{
    if (!name.empty())
        QVFirebaseEvents(name);
}

void QVFirebaseHelper::firebaseEvents(std::string_view name, int value)
{
    // Goes through the text overload, which holds the check for an empty name.
    firebaseEvents(name, std::to_string(value));
}

void QVFirebaseHelper::firebaseEvents(std::string_view name, std::string_view value)
{
    if (!name.empty())
        QVFirebaseEvents2(name, value);
}

void QVFirebaseHelper::firebaseEvents(std::string_view name, int number, std::string_view key, std::string_view value)
{
    if (!name.empty())
        QVFirebaseEvents4(name, std::to_string(number), key, value);
}

void QVFirebaseHelper::firebaseMultipleEvents(std::string_view name, std::string_view value)
{
    if (!name.empty())
        QVJniFirebaseMultipleEvents(name, value);
}

void QVFirebaseHelper::firebaseTaiChiTotalRevenue(std::string_view name, float revenue)
{
    QVFirebasePostUserTotalRevenue(name, revenue);
}

void QVFirebaseHelper::levelStart(int level)
{
    if (level >= 1)
        QVFirebaseLevelStart(std::to_string(level));
}

void QVFirebaseHelper::levelEnd(int level, int result)
{
    if (level >= 1)
        QVFirebaseLevelEnd(std::to_string(level), result);
}

// Sends three overlapping pairs, not the four numbers: 3, 5, 7, 9 become "3_7", "3_5" and "5_9".
// Only the first number is checked, and if it is 0 or less nothing is sent.
void QVFirebaseHelper::post_score(int first, int second, int third, int fourth)
{
    const auto pair = [](int a, int b) { return format("%d_%d", a, b); };
    if (first > 0)
        QVFirebasePost_score(pair(first, third), pair(first, second), pair(second, fourth));
}

void QVFirebaseHelper::firebasePostScore(int level, int score)
{
    QVJniFirebasePostScore(level, score);
}

void QVFirebaseHelper::firebasePurchasedLevel(int level)
{
    QVJniFirebasePurchasedLevel(level);
}

int QVFirebaseHelper::getShowInterstitialAdLevels()
{
    // For India the remote key is not read at all and the answer is always 0.
    return QVGameCommon::isIndia() ? 0 : QVJniFirebaseHelperRemoteConfigForKey_Int("ShowInterstitialAdLevels");
}

void QVFirebaseHelper::firebaseRemoteConfig()
{
    // Both values are only set on the user here; this method does not save the profile.
    gameUser()->setLevelDifficultyTest(QVJniFirebaseHelperRemoteConfigForKey("DifficultyTest_1"));
    gameUser()->setDCGuideTest(QVJniFirebaseHelperRemoteConfigForKey("DCGuideTest_1"));
}

float QVFirebaseHelper::firebaseGetFloatRemoteConfigForKey(std::string_view key)
{
    return QVJniFirebaseHelperRemoteConfigFloatForKey(key);
}

int QVFirebaseHelper::getMemoryTotalSize()
{
    return QVFirebaseGetMemoryTotalSize();
}

bool QVFirebaseHelper::canLogin()
{
    return QVFirebaseCanLogin();
}

bool QVFirebaseHelper::isLogin()
{
    // The player's own setting is asked first. While it is off this answers false, even if
    // Firebase still holds a session.
    return gameUser()->getIsLoginSaveProgress() && QVFirebaseIsLogin();
}

void QVFirebaseHelper::loginOut()
{
    QVFirebaseLoginOut();
}

void QVFirebaseHelper::login()
{
    QVFirebaseLogin();
}

void QVFirebaseHelper::deleteAccount()
{
    QVFirebaseDeleteAccount();
}

void QVFirebaseHelper::getCloudDataSnapshot()
{
    QVFirebaseGetCloudDataSnapshot();
}

void QVFirebaseHelper::getCloudData()
{
    QVFirebaseGetCloudData();
}

std::string QVFirebaseHelper::formatCloudTime(const QVDate& time)
{
    // Only the time of day is padded: month 3 is written "3", but hour 9 is written "09". Such
    // texts therefore do not sort by date when compared as strings.
    return format("%d/%d/%d %02d:%02d:%02d", time.getYear(), time.getMonth(), time.getDay(), time.getHour(),
                  time.getMinute(), time.getSecond());
}

void QVFirebaseHelper::setCloudData()
{
    GameUser* user = gameUser();
    // Fills in a missing time before it is dereferenced below. A time that is already set is kept,
    // so the upload carries the profile's own time and not the moment of sending.
    if (!user->getLocalTime())
        user->setLocalTime(QVDate::now());
    const std::string timeText = formatCloudTime(*user->getLocalTime());
    QVFirebaseSetCloudData(timeText, user->getWinLevelNum(), user->getGoldCoinsNum(), user->getUDEssential(),
                           user->getThemeSetData(), user->getPuzzleData(), user->getChallengeData());
}

// The meaning of the strings depends on the state. For a restore they are the four profile blocks,
// in the order in which setCloudData() sends them. For a snapshot the first is kept as text, the
// next two are parsed as numbers with 0 as the fallback, and the fourth is ignored. Other states
// change nothing in the profile.
void QVFirebaseHelper::getSaveProgressState(int state, const std::string& first, const std::string& second,
                                            const std::string& third, const std::string& fourth)
{
    if (state == kSaveProgressRestored) {
        gameUser()->setUDEssential(first);
        gameUser()->setThemeSetData(second);
        gameUser()->setPuzzleData(third);
        gameUser()->setChallengeData(fourth);
    } else if (state == kSaveProgressSnapshot) {
        gameUser()->setCloudSnapshootData(first, QvUtilityClass::parseSafeInt(second, 0),
                                          QvUtilityClass::parseSafeInt(third, 0));
    }
    // Posted for every state, and last, so that a listener reading the profile finds the new data
    // already in place.
    notifications().post(kSaveProgressState, Integer::create(state));
}

void QVAppsFlyerHelper::trackEvents(std::string_view name)
{
    QVAppsFlyerTrackPayEvents(name);
}

}  // namespace quorvanti
