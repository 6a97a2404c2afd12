#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The system font at one size and weight. A letter that the main face lacks comes from the East Asian one, which is
/// opened only then; one that both lack is counted as missing.
class SystemFont : public FontMetrics {
public:
    /// The same character is written a little differently in each; in the order of the faces in their file.
    enum class Region { japan, korea, simplifiedChinese, traditionalChinese };

    /// The text, or else the reader's language (see ReadersLanguage.h), decides on the region.
    SystemFont(float size, bool bold, std::u32string_view text);

    float getSize() const { return size_; }
    /// From the top of a line down to its baseline.
    float ascent() const;
    float lineHeight() const override;
    float advance(char32_t letter) const override;
    float kerning(char32_t left, char32_t right) const override;

    /// Adds a letter to the image in white, taking the font's size as pixels. `pen` is on the baseline, in pixels from
    /// the bottom left; the letter's shape is grown all round by `spread` pixels.
    void paint(Image& image, char32_t letter, Point pen, float spread) const;

private:
    float size_;
    bool bold_;
    Region region_;
};

}  // namespace engine
