#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The letters of a ".fnt" file and their picture. Lengths are points.
class BitmapFont : public Object, public FontMetrics {
public:
    struct Glyph {
        RefPtr<SpriteFrame> frame;
        /// From the pen at the top of the line to the frame's centre.
        Point center;
        float advance = 0;
    };

    /// False when the file or its picture is absent or malformed.
    bool init(const std::string& file);

    const std::string& getFile() const { return file_; }
    /// Null when the font lacks it.
    const Glyph* findGlyph(char32_t letter) const;

    /// The size that its letters were drawn at, in points; the line height where the file does not say.
    float getSize() const { return inPoints(size_ > 0 ? size_ : lineHeight_); }
    float lineHeight() const override { return inPoints(lineHeight_); }
    float advance(char32_t letter) const override;
    float kerning(char32_t left, char32_t right) const override;

private:
    bool readLine(std::string_view line);
    float inPoints(int pixels) const { return pixels / texture_->getPixelsPerPoint(); }

    std::string file_;
    RefPtr<Texture> texture_;
    int size_ = 0;
    int lineHeight_ = 0;  // in pixels, like the size and the kernings
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

/// The loaded bitmap fonts, by the name of their file.
class BitmapFontCache {
public:
    /// Null, and counted as missing, when the font is absent or malformed.
    BitmapFont* load(const std::string& file);
    /// The font's picture stays in the texture cache.
    void remove(const std::string& file) { fonts_.erase(file); }
    /// What is cached now. It holds nothing, so a reference count of 1 means unused.
    std::map<std::string, BitmapFont*> snapshot() const { return {fonts_.begin(), fonts_.end()}; }

private:
    std::map<std::string, RefPtr<BitmapFont>> fonts_;
};

BitmapFontCache& bitmapFonts();

}  // namespace engine
