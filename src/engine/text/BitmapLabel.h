#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextNode.h"

namespace engine {

/// Text in a bitmap font.
class BitmapLabel : public TextNode {
public:
    /// An absent font is counted as missing and gives an empty label, never null.
    static BitmapLabel* create(const std::string& fontFile, const std::string& text, Align align = Align::left);
    BitmapLabel() { setCascadeColorEnabled(true); }

    /// False when the font cannot be loaded.
    bool setFontFile(const std::string& fontFile);
    BitmapFont* getFont() const { return font_; }
    /// The font's own; 0 without a font.
    float getFontSize() const override { return font_ ? font_->getSize() : 0; }

    /// Characters, with spaces and line feeds.
    int getLetterCount() const { return static_cast<int>(decodeUtf8(getText()).size()); }
    /// A character as a child sprite, to animate; it lasts until the layout changes. Null for one that shows nothing.
    Sprite* getLetter(int index);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;
    TextLayout layOut(std::u32string_view text, const TextFormat& format) const override;
    void onLayoutChanged() override;

private:
    RefPtr<BitmapFont> font_;
    std::map<int, RefPtr<Sprite>> letterSprites_;
};

}  // namespace engine
