/*
 * Sends share requests to Java one at a time: a request is opened, its picture is written to the
 * file Java names, and the path goes out with the texts and the link. The request stays open until
 * didShowShareUI closes it.
 */
#include "platform/bridge/ShareCalls.h"

#include "platform/bridge/AppCalls.h"
#include "platform/bridge/JavaClasses.h"

namespace {

constexpr int kAnyPlatform = 0;

/// The path of the picture to share; empty when there is none.
std::string replaceShareImage(const Image* image)
{
    const std::string path = QVJniShareKitGetShareImageFilePath();
    if (path.empty())
        return {};
    // The old picture goes first, so it cannot remain there when the image is null or saving
    // fails.
    if (files().exists(path))
        QVJniDeleteFile(path);
    return image && image->saveOpaque(path) ? path : "";
}

}  // namespace

void QVShareKitInit()
{
    kShareKitHelper.tell("initShareKit");
}

std::string QVJniShareKitGetShareImageFilePath()
{
    return kShareKitHelper.ask(std::string(), "getShareImageFilePath");
}

void QVShareKitSharePlatform(int platform, std::string_view title, std::string_view text, const Image* image,
                             std::string_view link)
{
    // begin() is tested before the picture is touched, so an ignored request leaves the file of
    // the open one in place.
    if (pendingRequests().share.begin())
        kShareKitHelper.tell("shareContent", platform, title, text, replaceShareImage(image), link);
}

void QVShareKitShare(std::string_view title, std::string_view text, const Image* image, std::string_view link)
{
    QVShareKitSharePlatform(kAnyPlatform, title, text, image, link);
}
