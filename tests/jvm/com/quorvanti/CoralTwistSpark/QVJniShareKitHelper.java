package com.quorvanti.CoralTwistSpark;

import static check.Recorder.*;

public class QVJniShareKitHelper {
    static void initShareKit() { record(); }
    static String getShareImageFilePath() { return text(); }
    static void shareContent(int a, String b, String c, String d, String e) { record(a, b, c, d, e); }

    public static native String getWechatAppID();
    public static native void didShowShareUI();
    public static native void didShare(int platform);
    public static native void didShareFailed(int platform, String message);
}
