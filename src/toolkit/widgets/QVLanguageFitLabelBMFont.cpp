/*
 * Wraps a bitmap label that is built anew for each key or language, because the font file itself
 * depends on the language.
 */
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/language/QVLocalizedString.h"

bool QVLanguageFitLabelBMFont::init(const std::string& fontName, const std::string& textKey, Align alignment,
                                    int maxLineWidth)
{
    fontName_ = fontName;
    alignment_ = alignment;
    maxLineWidth_ = maxLineWidth;
    setAnchorPoint(kAnchorCenter);
    // Builds the label from the font name, alignment and width, so these are stored first.
    setTextKey(textKey);
    observe(kLanguageDidChangedNotification, [this] { languageDidChanged(); });
    return true;
}

void QVLanguageFitLabelBMFont::setTextKey(const std::string& key)
{
    if (fontName_.empty())
        return;
    textKey_ = key;
    removeAndClear(label_);
    label_ = QVLabelBMFont::createWithBMFontFitLanguage(fontName_, key.empty() ? "" : localized(key), alignment_,
                                                        static_cast<float>(maxLineWidth_));
    // The key is already stored, so a later change of language tries again.
    if (!label_)
        return;
    setContentSize(label_->getContentSize());
    addChildAt(label_, getContentCenter());
}
