#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One step of shrinking: a text shrinks by these until it fits its box, and by one more at most where that spares
/// its poorer breaks. A size smaller by less than a step is seen as the same.
constexpr float kShrinkStep = 0.97f;

enum class Align { left, center, right };
enum class VerticalAlign { top, center, bottom };

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// A font at one size, in points.
class FontMetrics {
public:
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t letter) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;

protected:
    ~FontMetrics() = default;
};

struct TextFormat {
    Size dimensions;
    float maxLineWidth = 0;
    float kerning = 0;
    float lineSpacing = 0;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    bool shrinksToFit = false;
    /// The language of the text ("pl", "zh-Hant"), for its own rules of where a line may break. Labels take the
    /// reader's.
    std::string language = {};
};

/// Where each letter of a text goes, in points from the bottom left of its box.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// Its place in the text, counting characters.
        int index;
        /// The pen, at the top of the line.
        Point pen;
    };
    /// The characters of one line, counting from the start of the text: the spaces at its end are in it, the line
    /// feed that ends it is not.
    struct Span {
        int start, end;
    };

    Size size;
    /// Below 1 when the letters were shrunk to fit.
    float scale = 1;
    std::vector<Letter> letters;
    std::vector<Rect> lines;
    /// One for each line.
    std::vector<Span> spans;

    Rect textBox() const;
};

/// Full-width stops and closing brackets draw in the left half of their square: at the end of a line the other half is
/// room, which the line's width leaves out.
bool drawsInItsLeftHalf(char32_t letter);

/// Lines break after spaces and hyphens, between the characters of scripts without spaces, and inside a word only
/// when it is too long for a line. Of every set of breaks, in as many lines as the box can hold, the typesetter takes
/// the one that costs the reader least by the table of the text's language (see LineBreaks.h): each break by its kind,
/// each line by the room it leaves, a stub on the last, a line beyond the fewest. A text that shrinks to fit shrinks
/// until its fewest lines fit, and one step further only where that spares breaks that cost more than the step.
TextLayout layOutText(std::u32string_view text, const TextFormat& format, const FontMetrics& font);

}  // namespace engine
