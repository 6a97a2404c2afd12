/*
 * Loads a bitmap font, picked by language where asked, and scales down text that is too wide.
 */
#include "toolkit/widgets/QVLabelBMFont.h"

#include "toolkit/core/language/QVLanguageHelper.h"

namespace quorvanti {

bool QVLabelBMFont::init(const std::string& fontFile, const std::string& text, Align align, float maxLineWidth)
{
    if (!setFontFile(fontFile))
        return false;
    setHorizontalAlignment(align);
    setMaxLineWidth(maxLineWidth);
    setText(text);
    return true;
}

std::string QVLabelBMFont::BMFontPathFitLanguage(const std::string& baseName, bool fitLanguage)
{
    if (baseName.empty())
        return {};
    const auto fileFor = [&](QVLanguageType language) {
        return baseName + "_" + QVLanguageHelper::getPictureCode(language) + ".fnt";
    };
    const std::string fitted = fileFor(QVLanguageHelper::getCurrentLanguage());
    // The English file is not looked for first, so if it is absent too, the failure shows up in
    // init(), when the font is loaded.
    return fitLanguage && files().exists(fitted) ? fitted : fileFor(kQVLanguageEnglish);
}

void QVLabelBMFont::setFitMaxWidth(float width)
{
    // Multiplies the present scale: at scale 2, text 200 wide under a limit of 150 goes to 1.5.
    if (getContentSize().width > width)
        setScale(getScale() * width / getContentSize().width);
}

}  // namespace quorvanti
