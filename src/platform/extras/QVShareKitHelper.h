#pragma once

#include "platform/bridge/ShareCalls.h"

namespace quorvanti {

/// Where to share, by the Java side's number; 0 lets the player choose.
using QVShareKitPlatform = int;

class QVShareKitHelper {
public:
    static void initShareKit() { QVShareKitInit(); }
    /// The image may be null. Ignored until Java has shown the share screen of the request before.
    static void shareContent(QVShareKitPlatform platform, std::string_view title, std::string_view text,
                             const Image* image, std::string_view link)
    {
        QVShareKitSharePlatform(platform, title, text, image, link);
    }
    static void shareContent(std::string_view title, std::string_view text, const Image* image, std::string_view link)
    {
        QVShareKitShare(title, text, image, link);
    }
    /// This platform's share screen has no anchor.
    static void setShareFromRect(const Rect&) {}
};

/// The game pays nothing for sharing, so it does not matter how a share ends.
class QVShareKitCallback {
public:
    static void didShare(QVShareKitPlatform) {}
    static void didShareFailed(QVShareKitPlatform, std::string_view /*message*/) {}
};

}  // namespace quorvanti

using quorvanti::QVShareKitCallback;
using quorvanti::QVShareKitHelper;
