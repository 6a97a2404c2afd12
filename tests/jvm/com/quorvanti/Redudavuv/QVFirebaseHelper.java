package com.quorvanti.Redudavuv;

import static check.Recorder.*;

public class QVFirebaseHelper {
    static boolean getBooleanFirebaseRemoteConfig(String a) { return yes(a); }
    static int getIntFirebaseRemoteConfig(String a) { return number(a); }
    static float getFloatFirebaseRemoteConfig(String a) { return fraction(a); }
    static void events(String a) { record(a); }
    static void events(String a, String b) { record(a, b); }
    static void events(String a, String b, String c, String d) { record(a, b, c, d); }
    static void firebasePostScore(int a, int b) { record(a, b); }
    static void firebasePostScore(String a, String b, String c) { record(a, b, c); }
    static void firebasePurchasedLevel(int a) { record(a); }
    static void multipleEvents(String a, String b) { record(a, b); }
    static void earnVirtualCurrency(String a, int b) { record(a, b); }
    static void spendVirtualCurrency(String a, int b) { record(a, b); }
    static void levelStart(String a) { record(a); }
    static void levelEnd(String a, int b) { record(a, b); }
    static void selectContent(String a, String b) { record(a, b); }
    static void firebaseTutorial_begin() { record(); }
    static void firebaseTutorial_complete() { record(); }
    static void postUserTotalRevenue(String a, float b) { record(a, b); }
    static int getMemoryTotalSize() { return number(); }
    static boolean canLogin() { return yes(); }
    static boolean isLogin() { return yes(); }
    static void testLog(String a) { record(a); }
    static void googleLogin() { record(); }
    static void loginOut() { record(); }
    static void deleteAccount() { record(); }
    static void getCloudDataSnapshot() { record(); }
    static void getCloudData() { record(); }
    static void SetCloudData(String a, int b, int c, String d, String e, String f, String g) { record(a, b, c, d, e, f, g); }
}
