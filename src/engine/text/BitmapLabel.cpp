/*
 * Draws text as one quad for each letter of the layout, apart from letters that getLetter has
 * turned into child sprites. layOut drops the letters without a glyph, so draw and getLetter can
 * dereference findGlyph unchecked. A new layout discards the sprites, since their indices belong
 * to the old one.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/base/Format.h"
#include "engine/base/MissingContent.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const std::string& fontFile, const std::string& text, Align align)
{
    auto* label = make<BitmapLabel>();
    label->setFontFile(fontFile);
    label->setText(text);
    label->setHorizontalAlignment(align);
    return label;
}

bool BitmapLabel::setFontFile(const std::string& fontFile)
{
    // A failed load puts null in place of the old font, which leaves the label empty.
    changeLayout(font_, RefPtr<BitmapFont>(bitmapFonts().load(fontFile)));
    return font_;
}

Sprite* BitmapLabel::getLetter(int index)
{
    if (const auto made = letterSprites_.find(index); made != letterSprites_.end())
        return made->second;
    const TextLayout& layout = getLayout();
    // Searched by index, not used as a subscript: letters erased in layOut leave gaps in the list.
    const auto letter = std::ranges::find(layout.letters, index, &TextLayout::Letter::index);
    if (letter == layout.letters.end())
        return nullptr;
    const BitmapFont::Glyph& glyph = *font_->findGlyph(letter->code);
    // At scale 0.5 a glyph centre of (6, -10) lies (3, -5) from the pen.
    Sprite* sprite = addChildAt(Sprite::createWithFrame(glyph.frame), letter->pen + glyph.center * layout.scale);
    sprite->setScale(layout.scale);
    // Once listed here, the letter is skipped by draw, or it would show twice.
    return letterSprites_[index] = sprite;
}

TextLayout BitmapLabel::layOut(std::u32string_view text, const TextFormat& textFormat) const
{
    if (!font_)
        return {};
    TextLayout layout = layOutText(text, textFormat, *font_);
    std::erase_if(layout.letters, [this](const TextLayout::Letter& letter) {
        if (font_->findGlyph(letter.code))
            return false;
        reportMissing("glyph", format("U+%04X in %s", static_cast<unsigned>(letter.code), font_->getFile().c_str()));
        return true;
    });
    return layout;
}

void BitmapLabel::onLayoutChanged()
{
    // The exchange empties the member first, while the old map keeps its sprites referenced until
    // the loop ends.
    for (const auto& [index, sprite] : std::exchange(letterSprites_, {}))
        sprite->removeFromParent();
}

void BitmapLabel::draw(Canvas& canvas, const Transform& transform)
{
    const TextLayout& layout = getLayout();
    const Color tint = getDisplayedColor();
    for (const TextLayout::Letter& letter : layout.letters) {
        if (letterSprites_.contains(letter.index))
            continue;
        const BitmapFont::Glyph& glyph = *font_->findGlyph(letter.code);
        const Rect box = Rect::around(letter.pen + glyph.center * layout.scale, glyph.frame->getSize() * layout.scale);
        canvas.drawQuad(transform, box, glyph.frame->getRegion(), {glyph.frame->getTexture(), tint});
    }
}

}  // namespace engine
