/*
 * Measures letters and paints them into an image through FreeType. A font holds only a size, a
 * weight and a region, while the faces and unscaled outlines sit in a shared cache whose keys
 * leave the size out. Measuring multiplies cached ems by the size. Painting copies a cached
 * outline, scales and moves the copy, then adds its coverage to the image, with an optional stroke
 * over it.
 */
#include "engine/text/SystemFont.h"

#include "engine/base/Format.h"
#include "engine/base/MissingContent.h"
#include "engine/base/Shared.h"
#include "engine/io/Files.h"
#include "engine/text/ReadersLanguage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

namespace engine {
namespace {

using Region = SystemFont::Region;

// In ems, and the same for every face, so that scripts mix without moving the line. Capitals stand in its middle.
constexpr float kLineHeight = 1.22f;
constexpr float kAscent = 0.96f;
/// The room left for a letter that no face has.
constexpr float kMissingAdvance = 0.55f;

/// FreeType counts pixels in 64ths, and factors in 65536ths.
constexpr float kSubpixels = 64;
constexpr float kFixedOne = 65536;

template <auto destroy>
struct Destroy {
    void operator()(auto* handle) const { destroy(handle); }
};
using OwnedShape = std::unique_ptr<FT_GlyphRec, Destroy<FT_Done_Glyph>>;

// These letters keep the cache's default glyph: no advance, no shape, no search in the fonts and
// no report of a missing letter.
bool isInvisible(char32_t letter)
{
    return letter < ' ' || (letter >= 0x200b && letter <= 0x200f) || (letter >= 0xfe00 && letter <= 0xfe0f) ||
           letter == 0xfeff;
}

Region regionOf(std::u32string_view text)
{
    const std::string& language = readersLanguage();
    // Kana outweighs the language: a text with の takes the Japanese forms even where the tag is
    // "zh-Hant".
    const auto isKana = [](char32_t letter) { return letter >= 0x3041 && letter <= 0x30fa; };
    if (language.starts_with("ja") || std::ranges::any_of(text, isKana))
        return Region::japan;
    if (language.starts_with("ko"))
        return Region::korea;
    // Any other language, "pl" for example, gets the simplified forms.
    return language.starts_with("zh-Hant") ? Region::traditionalChinese : Region::simplifiedChinese;
}

/// The open faces, and the shapes of the letters used so far, which serve every size.
class Typefaces {
public:
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        /// In ems.
        float advance = 0;
        OwnedShape shape;
    };

    Typefaces()
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        library_.reset(library);
    }

    FT_Library getLibrary() const { return library_.get(); }

    const Glyph& glyph(char32_t letter, bool bold, Region region)
    {
        // The entry stays even when no face has the letter, so each miss is reported once per
        // weight and region. References into the map survive later insertions, which `kerning`
        // relies on when it holds two glyphs.
        const auto [entry, isNew] = glyphs_.try_emplace({letter, bold, region});
        if (isNew && !isInvisible(letter))
            entry->second = findGlyph(letter, bold, region);
        return entry->second;
    }

private:
    Glyph findGlyph(char32_t letter, bool bold, Region region)
    {
        const char* weight = bold ? "Bold" : "Regular";
        if (auto glyph = readGlyph(face(format("Font/Sans-%s.ttf", weight), 0), letter))
            return std::move(*glyph);
        // The region serves as the face's index within the collection, so the values of `Region`
        // must follow the order of the faces there.
        if (auto glyph = readGlyph(face(format("Font/SansCJK-%s.ttc", weight), static_cast<int>(region)), letter))
            return std::move(*glyph);
        reportMissing("glyph", format("U+%04X", static_cast<unsigned>(letter)));
        return {nullptr, 0, kMissingAdvance, nullptr};
    }

    static std::optional<Glyph> readGlyph(FT_Face face, char32_t letter)
    {
        const FT_UInt index = face ? FT_Get_Char_Index(face, letter) : 0;
        FT_Glyph shape = nullptr;
        // Index 0 means that the face lacks the letter. Without scaling, outline and advance come
        // in font units: an advance of 600 in a face of 1000 units per em is 0.6 em.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || FT_Get_Glyph(face->glyph, &shape))
            return {};
        return Glyph{face, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM, OwnedShape(shape)};
    }

    /// Null when the file is absent or malformed.
    FT_Face face(const std::string& file, int index)
    {
        const auto [entry, isNew] = faces_.try_emplace({file, index}, nullptr);
        // A failed face stays in the map as null, so its file is tried and reported once.
        if (isNew && FT_New_Face(getLibrary(), files().find(file).c_str(), index, &entry->second))
            reportMissing("font", file);
        return entry->second;
    }

    // Declared first, hence destroyed last: releasing the glyphs below still needs the library.
    std::unique_ptr<FT_LibraryRec_, Destroy<FT_Done_FreeType>> library_;
    std::map<std::pair<std::string, int>, FT_Face> faces_;  // the library owns them
    std::map<std::tuple<char32_t, bool, Region>, Glyph> glyphs_;
};

Typefaces& typefaces()
{
    return *shared<Typefaces>();
}

OwnedShape placed(const Typefaces::Glyph& glyph, float size, Point pen)
{
    FT_Glyph copy = nullptr;
    if (!glyph.shape || FT_Glyph_Copy(glyph.shape.get(), &copy))
        return nullptr;
    // Takes font units to 64ths of a pixel, as a 16.16 factor. At size 20 with 1000 units per em
    // it is 1.28 × 65536, about 83886, so 600 units become 768 subpixels, or 12 pixels.
    const FT_Fixed factor = std::lround(size * kSubpixels / glyph.face->units_per_EM * kFixedOne);
    FT_Matrix scaling{factor, 0, 0, factor};
    FT_Vector shift{std::lround(pen.x * kSubpixels), std::lround(pen.y * kSubpixels)};
    FT_Glyph_Transform(copy, &scaling, &shift);
    return OwnedShape(copy);
}

/// A band of twice the radius along the shape's edges.
OwnedShape stroked(FT_Glyph shape, float radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(typefaces().getLibrary(), &stroker))
        return nullptr;
    FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success `shape` points to a new glyph. The source is not destroyed, for the caller still
    // owns it; after an error `shape` is still that source, so returning it would free it twice.
    const FT_Error error = FT_Glyph_Stroke(&shape, stroker, false);
    FT_Stroker_Done(stroker);
    return OwnedShape(error ? nullptr : shape);
}

void addSpans(int y, int count, const FT_Span* spans, void* target)
{
    Image& image = *static_cast<Image*>(target);
    for (const FT_Span* span = spans; span != spans + count; ++span) {
        for (int x = span->x; x < span->x + span->len; ++x) {
            // FreeType counts rows upwards, the image downwards: in an image 10 high, row 0 lands
            // in row 9.
            Color& pixel = image.at(x, image.height - 1 - y);
            // Coverage adds to what is there, so letters and strokes painted earlier stay: 100 and
            // then 60 give 160 in all four channels.
            const int covered = pixel.a + span->coverage;
            pixel = {covered, covered, covered, covered};
        }
    }
}

void fill(Image& image, const OwnedShape& shape)
{
    if (!shape)
        return;
    FT_Raster_Params params{};
    // Direct mode sends spans to `addSpans` instead of a bitmap. Clipping keeps them inside the
    // image, which `addSpans` doesn't check itself.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = addSpans;
    params.user = &image;
    params.clip_box = {0, 0, image.width, image.height};
    // The cast holds because `readGlyph` accepts outlines only, and both transforming and stroking
    // yield outlines.
    FT_Outline_Render(typefaces().getLibrary(), &reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline, &params);
}

}  // namespace

// The region is settled here, so a later change of the reader's language leaves this font as it
// is.
SystemFont::SystemFont(float size, bool bold, std::u32string_view text)
    : size_(std::max(size, 0.0f)), bold_(bold), region_(regionOf(text))
{
}

float SystemFont::ascent() const
{
    return size_ * kAscent;
}

float SystemFont::lineHeight() const
{
    return size_ * kLineHeight;
}

float SystemFont::advance(char32_t letter) const
{
    return size_ * typefaces().glyph(letter, bold_, region_).advance;
}

float SystemFont::kerning(char32_t left, char32_t right) const
{
    const Typefaces::Glyph& first = typefaces().glyph(left, bold_, region_);
    if (!first.face || !FT_HAS_KERNING(first.face))
        return 0;
    const Typefaces::Glyph& second = typefaces().glyph(right, bold_, region_);
    FT_Vector gap{};
    // Glyph indices mean something only within their own face, so letters from two faces get no
    // kerning. A gap of -50 units in 1000 per em is -1 at size 20.
    if (first.face == second.face)
        FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &gap);
    return size_ * gap.x / first.face->units_per_EM;
}

void SystemFont::paint(Image& image, char32_t letter, Point pen, float spread) const
{
    const OwnedShape shape = placed(typefaces().glyph(letter, bold_, region_), size_, pen);
    fill(image, shape);
    // The stroke is centred on the outline, so a spread of 2 adds a band 4 wide, half of it
    // outside the letter.
    if (shape && spread > 0)
        fill(image, stroked(shape.get(), spread));
}

}  // namespace engine
