/*
 * Declares the game's calls to the Java Firebase helper as free functions, so that callers need
 * neither the Java class nor its method names.
 */
#pragma once

// Calls into Java. Analytics, remote configuration, sign-in and cloud data.
// Where Java does not answer, a command does nothing and a question gives its default.

#include <string>
#include <string_view>

// False for an empty key, and also when Java gives no answer, so false does not prove that the
// flag is switched off.
bool QVJniFirebaseHelperRemoteConfigForKey(std::string_view key);
int QVJniFirebaseHelperRemoteConfigForKey_Int(std::string_view key);
// An empty key gives 0 without a call to Java.
float QVJniFirebaseHelperRemoteConfigFloatForKey(std::string_view key);

void QVFirebaseEvents(std::string_view name);
void QVFirebaseEvents2(std::string_view name, std::string_view value);
void QVFirebaseEvents4(std::string_view name, std::string_view number, std::string_view key, std::string_view value);
void QVJniFirebaseMultipleEvents(std::string_view name, std::string_view value);
void QVJniFirebasePostScore(int level, int score);
void QVFirebasePost_score(std::string_view first, std::string_view second, std::string_view third);
void QVJniFirebasePurchasedLevel(int level);
void QVJniFirebaseEarnVirtualCurrency(std::string_view currency, int amount);
void QVFirebaseSpendVirtualCurrency(std::string_view currency, int amount);
void QVFirebaseLevelStart(std::string_view level);
void QVFirebaseLevelEnd(std::string_view level, int result);
void QVFirebaseSelectContent(std::string_view type, std::string_view item);
void QVFirebaseTutorial_begin();
void QVFirebaseTutorial_complete();
void QVFirebasePostUserTotalRevenue(std::string_view name, float amount);
void QVFirebaseTestLog(std::string_view text);

// -1 when Java does not answer; test for it before calculating with the size.
int QVFirebaseGetMemoryTotalSize();

bool QVFirebaseCanLogin();
bool QVFirebaseIsLogin();
// Returns no outcome; the state is read separately, with QVFirebaseIsLogin.
void QVFirebaseLogin();
void QVFirebaseLoginOut();
void QVFirebaseDeleteAccount();
void QVFirebaseGetCloudDataSnapshot();
void QVFirebaseGetCloudData();
// The order of the arguments is the order in which Java receives them.
void QVFirebaseSetCloudData(std::string_view time, int wins, int coins, std::string_view essential,
                            std::string_view themes, std::string_view puzzle, std::string_view challenge);
