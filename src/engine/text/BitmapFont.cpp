/*
 * Reads a bitmap font's text description into glyphs, kernings and a line height, and looks them
 * up for text layout. A line's first word decides how it is read, and a missing field or a region
 * outside the texture fails the whole font. The page line must precede the letters, whose regions
 * are checked against its texture. The cache keeps fonts that loaded, so a failed one is tried and
 * reported again at the next request.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/MissingContent.h"
#include "engine/base/Shared.h"
#include "engine/io/Files.h"

#include <charconv>

namespace engine {
namespace {

/// The `name=value` pairs of one line.
class Fields {
public:
    explicit Fields(std::string_view line) : line_(line) {}

    bool areAllThere() const { return allThere_; }

    int number(const std::string& name)
    {
        // The leading space keeps `size` from matching the end of a longer name such as `maxsize`.
        const std::string_view text = after(' ' + name + '=');
        int value = 0;
        // Absent or unreadable numbers give 0 and clear the flag, which stays cleared for the rest
        // of the line.
        allThere_ &= std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
        return value;
    }

    std::string quoted(const std::string& name)
    {
        const std::string_view text = after(' ' + name + "=\"");
        allThere_ &= text.find('"') != text.npos;
        return std::string(text.substr(0, text.find('"')));
    }

private:
    std::string_view after(const std::string& prefix) const
    {
        const std::size_t at = line_.find(prefix);
        // An absent name yields empty text, which both readers count as a failure.
        return line_.substr(at == line_.npos ? line_.size() : at + prefix.size());
    }

    std::string_view line_;
    bool allThere_ = true;
};

}  // namespace

bool BitmapFont::init(const std::string& file)
{
    file_ = file;
    const std::string text = files().read(file).value_or("");
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line break ends at the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!readLine(std::string_view(text).substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return !glyphs_.empty() && lineHeight_ > 0;
}

bool BitmapFont::readLine(std::string_view line)
{
    Fields fields(line);
    if (line.starts_with("info ")) {
        size_ = fields.number("size");
    } else if (line.starts_with("common ")) {
        lineHeight_ = fields.number("lineHeight");
    } else if (line.starts_with("page ")) {
        texture_ = textures().load(siblingFile(file_, fields.quoted("file")));
    } else if (line.starts_with("kerning ")) {
        kernings_[{fields.number("first"), fields.number("second")}] = fields.number("amount");
    } else if (line.starts_with("char ")) {
        const Rect region{fields.number("x"), fields.number("y"), fields.number("width"), fields.number("height")};
        // This also catches a page that came too late or whose texture failed to load.
        if (!texture_ || !texture_->holds(region))
            return false;
        // Offsets count downwards from the top left, glyph centres upwards. An offset of 4 and a
        // height of 20 put the centre at -14 pixels, or -7 points at two pixels a point.
        const Point center = Point{fields.number("xoffset"), fields.number("yoffset")} + region.size.center();
        glyphs_[fields.number("id")] = {make<SpriteFrame>("", texture_, region, Point{}, region.size),
                                        Point{center.x, -center.y} / texture_->getPixelsPerPoint(),
                                        inPoints(fields.number("xadvance"))};
    }
    // Lines of other kinds read no fields and so pass.
    return fields.areAllThere();
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t letter) const
{
    const auto found = glyphs_.find(letter);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::advance(char32_t letter) const
{
    constexpr float kSpaceShare = 0.25f;
    const Glyph* glyph = findGlyph(letter);
    // A font without a space glyph gets a quarter of the line height; other unknown letters take
    // no room.
    return glyph ? glyph->advance : letter == ' ' ? lineHeight() * kSpaceShare : 0;
}

float BitmapFont::kerning(char32_t left, char32_t right) const
{
    // The pair is ordered, so "AV" and "VA" are separate entries.
    const auto found = kernings_.find({left, right});
    return found == kernings_.end() ? 0 : inPoints(found->second);
}

BitmapFont* BitmapFontCache::load(const std::string& file)
{
    if (const auto cached = fonts_.find(file); cached != fonts_.end())
        return cached->second;
    auto* font = make<BitmapFont>(file);
    if (font)
        fonts_[file] = font;
    else
        reportMissing("font", file);
    return font;
}

BitmapFontCache& bitmapFonts()
{
    return *shared<BitmapFontCache>();
}

}  // namespace engine
