#pragma once

#include "engine/Base.h"

namespace engine {
class Sprite;
}

namespace quorvanti {

/// Frees what closed screens have left in the caches.
class QVResourcesManager : public Object {
public:
    static QVResourcesManager* sharedDataSource() { return shared<QVResourcesManager>(); }

    /// Drops the bitmap fonts that no label uses, with their pictures.
    void removeUnUsedFontResources();
    /// Drops the unused textures that are marked for release after use.
    void removeUnUsedSpineTexture();
    /// A sprite whose texture is marked for release after use; null when there is no such picture.
    Sprite* createAutoRelSp(const std::string& file);

    static bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static std::string trimEnd(std::string_view text);
};

}  // namespace quorvanti

using quorvanti::QVResourcesManager;
