#pragma once

#include "toolkit/widgets/QVLabelBMFont.h"

/// A key's text in a bitmap font, both of the current language and both following it. Anchored at its centre.
class QVLanguageFitLabelBMFont : public Node {
public:
    /// The image offset has no effect.
    static QVLanguageFitLabelBMFont* createWithBMFontFitLanguage(const std::string& fontName,
                                                                 const std::string& textKey,
                                                                 Align alignment = Align::left, int maxLineWidth = 0,
                                                                 Point /*imageOffset*/ = {})
    {
        return make<QVLanguageFitLabelBMFont>(fontName, textKey, alignment, maxLineWidth);
    }
    bool init(const std::string& fontName, const std::string& textKey, Align alignment, int maxLineWidth);

    void setTextKey(const std::string& key);

    void describe(NodeFacts& facts) const override { facts.key = textKey_; }

private:
    void languageDidChanged() { setTextKey(textKey_); }

    QVLabelBMFont* label_ = nullptr;
    std::string textKey_;
    std::string fontName_;
    Align alignment_ = Align::left;
    int maxLineWidth_ = 0;
};
