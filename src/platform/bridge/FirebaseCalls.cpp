/*
 * Forwards calls to the Java class behind kFirebaseHelper by two verbs: tell sends a command and
 * reports no outcome, while ask returns Java's answer or the default given as its first argument.
 * Apart from two tests for an empty key, the functions only choose the Java method name and the
 * order of the arguments, and they keep no state. The Java names are plain strings, so a
 * misspelled name or a changed argument list still compiles.
 */
#include "platform/bridge/FirebaseCalls.h"

#include "platform/bridge/JavaClasses.h"

bool QVJniFirebaseHelperRemoteConfigForKey(std::string_view key)
{
    // An empty key is false at once: && stops before Java is asked.
    return !key.empty() && kFirebaseHelper.ask(false, "getBooleanFirebaseRemoteConfig", key);
}

int QVJniFirebaseHelperRemoteConfigForKey_Int(std::string_view key)
{
    // An empty key is passed on to Java here; the bool and float forms answer it themselves.
    return kFirebaseHelper.ask(0, "getIntFirebaseRemoteConfig", key);
}

float QVJniFirebaseHelperRemoteConfigFloatForKey(std::string_view key)
{
    // The default is written 0.0f so that it is a float like the result, where 0.0 would be a
    // double.
    return key.empty() ? 0 : kFirebaseHelper.ask(0.0f, "getFloatFirebaseRemoteConfig", key);
}

void QVFirebaseEvents(std::string_view name)
{
    kFirebaseHelper.tell("events", name);
}

void QVFirebaseEvents2(std::string_view name, std::string_view value)
{
    // The forms with one, two and four texts share the Java name "events", so only the argument
    // list tells them apart.
    kFirebaseHelper.tell("events", name, value);
}

void QVFirebaseEvents4(std::string_view name, std::string_view number, std::string_view key, std::string_view value)
{
    kFirebaseHelper.tell("events", name, number, key, value);
}

void QVJniFirebaseMultipleEvents(std::string_view name, std::string_view value)
{
    kFirebaseHelper.tell("multipleEvents", name, value);
}

void QVJniFirebasePostScore(int level, int score)
{
    kFirebaseHelper.tell("firebasePostScore", level, score);
}

void QVFirebasePost_score(std::string_view first, std::string_view second, std::string_view third)
{
    // The same Java name as in QVJniFirebasePostScore, but with three texts in place of two ints.
    kFirebaseHelper.tell("firebasePostScore", first, second, third);
}

void QVJniFirebasePurchasedLevel(int level)
{
    kFirebaseHelper.tell("firebasePurchasedLevel", level);
}

void QVJniFirebaseEarnVirtualCurrency(std::string_view currency, int amount)
{
    kFirebaseHelper.tell("earnVirtualCurrency", currency, amount);
}

void QVFirebaseSpendVirtualCurrency(std::string_view currency, int amount)
{
    kFirebaseHelper.tell("spendVirtualCurrency", currency, amount);
}

void QVFirebaseLevelStart(std::string_view level)
{
    kFirebaseHelper.tell("levelStart", level);
}

void QVFirebaseLevelEnd(std::string_view level, int result)
{
    kFirebaseHelper.tell("levelEnd", level, result);
}

void QVFirebaseSelectContent(std::string_view type, std::string_view item)
{
    kFirebaseHelper.tell("selectContent", type, item);
}

void QVFirebaseTutorial_begin()
{
    kFirebaseHelper.tell("firebaseTutorial_begin");
}

void QVFirebaseTutorial_complete()
{
    kFirebaseHelper.tell("firebaseTutorial_complete");
}

void QVFirebasePostUserTotalRevenue(std::string_view name, float amount)
{
    kFirebaseHelper.tell("postUserTotalRevenue", name, amount);
}

void QVFirebaseTestLog(std::string_view text)
{
    kFirebaseHelper.tell("testLog", text);
}

int QVFirebaseGetMemoryTotalSize()
{
    // -1 cannot be mistaken for a size, so a caller can tell a missing answer from 0.
    return kFirebaseHelper.ask(-1, "getMemoryTotalSize");
}

bool QVFirebaseCanLogin()
{
    return kFirebaseHelper.ask(false, "canLogin");
}

bool QVFirebaseIsLogin()
{
    return kFirebaseHelper.ask(false, "isLogin");
}

void QVFirebaseLogin()
{
    kFirebaseHelper.tell("googleLogin");
}

void QVFirebaseLoginOut()
{
    kFirebaseHelper.tell("loginOut");
}

void QVFirebaseDeleteAccount()
{
    kFirebaseHelper.tell("deleteAccount");
}

void QVFirebaseGetCloudDataSnapshot()
{
    kFirebaseHelper.tell("getCloudDataSnapshot");
}

void QVFirebaseGetCloudData()
{
    kFirebaseHelper.tell("getCloudData");
}

void QVFirebaseSetCloudData(std::string_view time, int wins, int coins, std::string_view essential,
                            std::string_view themes, std::string_view puzzle, std::string_view challenge)
{
    // The Java name begins with a capital S, unlike "getCloudData", and JNI names are
    // case-sensitive. Five of the seven arguments are texts, so the compiler would not notice two
    // of them swapped.
    kFirebaseHelper.tell("SetCloudData", time, wins, coins, essential, themes, puzzle, challenge);
}
