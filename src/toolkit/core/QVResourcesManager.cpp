/*
 * Clears the caches by reference count: what only its cache still holds may go. The cleaning
 * methods work when called, so call them after the users of a font or texture have let go of it.
 */
#include "toolkit/core/QVResourcesManager.h"

#include "engine/sprites/Sprite.h"
#include "engine/text/BitmapFont.h"

namespace quorvanti {
namespace {

bool isOnlyCached(const Object* object)
{
    return object->getReferenceCount() == 1;
}

}  // namespace

void QVResourcesManager::removeUnUsedFontResources()
{
    constexpr std::string_view kFontSuffix = ".fnt";
    // The loop runs over a snapshot because remove changes the cache itself.
    for (const auto& [file, font] : bitmapFonts().snapshot()) {
        if (!isOnlyCached(font) || !file.ends_with(kFontSuffix))
            continue;
        bitmapFonts().remove(file);
        // The picture is found by name alone: "score.fnt" goes with "score.png".
        textures().remove(file.substr(0, file.size() - kFontSuffix.size()) + ".png");
    }
}

void QVResourcesManager::removeUnUsedSpineTexture()
{
    for (const auto& [key, texture] : textures().snapshot()) {
        if (isOnlyCached(texture) && texture->isReleaseAfterUse())
            textures().remove(key);
    }
}

Sprite* QVResourcesManager::createAutoRelSp(const std::string& file)
{
    Texture* texture = textures().load(file);
    if (!texture)
        return nullptr;
    texture->setReleaseAfterUse(true);
    return Sprite::createWithTexture(texture);
}

std::string QVResourcesManager::trimEnd(std::string_view text)
{
    // For a blank text find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // string.
    return std::string(text.substr(0, text.find_last_not_of(" \t\n\v\f\r") + 1));
}

}  // namespace quorvanti
