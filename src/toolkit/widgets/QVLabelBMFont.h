#pragma once

#include "engine/Engine.h"
#include "engine/text/BitmapLabel.h"

namespace quorvanti {

/// Text in a bitmap font, which may exist once per language.
class QVLabelBMFont : public BitmapLabel {
public:
    /// Null when the font cannot be loaded. The image offset has no effect.
    static QVLabelBMFont* createWithBMFont(const std::string& fontFile, const std::string& text,
                                           Align align = Align::left, float maxLineWidth = 0,
                                           Point /*imageOffset*/ = {})
    {
        return make<QVLabelBMFont>(fontFile, text, align, maxLineWidth);
    }
    /// The same, in the current language's font of that base name.
    static QVLabelBMFont* createWithBMFontFitLanguage(const std::string& baseName, const std::string& text,
                                                      Align align = Align::left, float maxLineWidth = 0,
                                                      Point imageOffset = {})
    {
        return createWithBMFont(BMFontPathFitLanguage(baseName), text, align, maxLineWidth, imageOffset);
    }
    bool init(const std::string& fontFile, const std::string& text, Align align, float maxLineWidth);

    /// "base_Fr.fnt" where the package has it, else "base_En.fnt".
    static std::string BMFontPathFitLanguage(const std::string& baseName, bool fitLanguage = true);

    /// Scales the label down by as much as its text is wider than this.
    void setFitMaxWidth(float width);
};

}  // namespace quorvanti

using quorvanti::QVLabelBMFont;
