/*
 * Passes share requests to the Java share kit, with the picture written to a file first. The open
 * request is the one ShareCalls.cpp uses too, so either holds back the other.
 */
#include "platform/extras/QVShareKitHelper.h"

#include "platform/bridge/AppCalls.h"
#include "platform/bridge/JavaClasses.h"

namespace quorvanti {
namespace {

/// The path of the picture to share; empty when there is none.
std::string replaceShareImage(const Image* image)
{
    const std::string path = kShareKitHelper.ask(std::string(), "getShareImageFilePath");
    // Without a path there is nowhere to write, so the share goes on without a picture.
    if (path.empty())
        return {};
    if (files().exists(path))
        QVJniDeleteFile(path);
    // A null image and a failed save both give an empty path.
    return image && image->saveOpaque(path) ? path : "";
}

}  // namespace

void QVShareKitHelper::initShareKit()
{
    kShareKitHelper.tell("initShareKit");
}

void QVShareKitHelper::shareContent(QVShareKitPlatform platform, std::string_view title, std::string_view text,
                                    const Image* image, std::string_view link)
{
    if (pendingRequests().share.begin())
        kShareKitHelper.tell("shareContent", platform, title, text, replaceShareImage(image), link);
}

}  // namespace quorvanti
