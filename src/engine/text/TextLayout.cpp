#include "engine/text/TextLayout.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
/// Widths are sums of floats, so a text must still fit a box of its own measured width.
constexpr float kFitTolerance = 0.01f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.25f;

constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;)%、。，．！？：；）」』】》〉…・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ”’";
constexpr std::u32string_view kNeverEndsLine = U"(（「『【《〈“‘";

bool isSpace(char32_t letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == 0x200b || letter == 0x3000;
}

/// Chinese and Japanese. Korean has spaces, and breaks at them.
bool isWrittenWithoutSpaces(char32_t letter)
{
    return (letter >= 0x2e80 && letter <= 0x9fff) || (letter >= 0xf900 && letter <= 0xfaff) ||
           (letter >= 0xff00 && letter <= 0xffef);
}

bool canBreakBetween(char32_t left, char32_t right)
{
    if (isSpace(right) || kNeverStartsLine.find(right) != kNeverStartsLine.npos ||
        kNeverEndsLine.find(left) != kNeverEndsLine.npos)
        return false;
    const bool afterHyphen = left == '-' && (right < '0' || right > '9');
    return isSpace(left) || afterHyphen || isWrittenWithoutSpaces(left) || isWrittenWithoutSpaces(right);
}

/// Breaks a text into lines and places them, with the font at some scale.
class Typesetter {
public:
    Typesetter(std::u32string_view text, const TextFormat& format, const FontMetrics& font, float scale)
        : text_(text), format_(format), font_(font), scale_(scale),
          wrapWidth_(format.dimensions.width > 0 ? format.dimensions.width : format.maxLineWidth)
    {
        for (std::size_t start = 0; !text.empty() && start <= text.size();)
            start = takeLine(start);
    }

    bool fits() const
    {
        return !brokeWord_ && (format_.dimensions.height <= 0 || height() <= format_.dimensions.height + kFitTolerance);
    }

    TextLayout place() const
    {
        TextLayout layout;
        layout.scale = scale_;
        layout.size = {format_.dimensions.width > 0 ? format_.dimensions.width : widestLine(),
                       format_.dimensions.height > 0 ? format_.dimensions.height : height()};
        // Both kinds of alignment count halves of the spare room: none, one, two.
        float top = layout.size.height - (layout.size.height - height()) * static_cast<int>(format_.verticalAlign) / 2;
        for (const Line& line : lines_) {
            float x = (layout.size.width - line.width) * static_cast<int>(format_.align) / 2;
            layout.lines.emplace_back(x, top - lineHeight(), line.width, lineHeight());
            for (std::size_t i = line.start; i < line.end; ++i) {
                x += gapBefore(i, line.start);
                if (!isSpace(text_[i]))
                    layout.letters.push_back({text_[i], static_cast<int>(i), {x, top}});
                x += advanceOf(i);
            }
            top -= lineHeight() + format_.lineSpacing;
        }
        return layout;
    }

private:
    struct Line {
        std::size_t start, end;
        float width;
    };

    /// Returns where the next line starts.
    std::size_t takeLine(std::size_t start)
    {
        Line line{start, start, 0};
        float inkWidth = 0;
        std::optional<Line> atLastBreak;
        for (; line.end < text_.size() && text_[line.end] != '\n'; ++line.end) {
            const std::size_t i = line.end;
            if (i > start && canBreakBetween(text_[i - 1], text_[i]))
                atLastBreak = {start, i, inkWidth};
            line.width += gapBefore(i, start) + advanceOf(i);
            if (isSpace(text_[i]))
                continue;
            if (i > start && wrapWidth_ > 0 && line.width > wrapWidth_ + kFitTolerance) {
                brokeWord_ |= !atLastBreak;
                return lines_.emplace_back(atLastBreak.value_or(Line{start, i, inkWidth})).end;
            }
            inkWidth = line.width;
        }
        if (wrapWidth_ > 0)
            line.width = inkWidth;
        return lines_.emplace_back(line).end + 1;
    }

    float advanceOf(std::size_t i) const { return font_.advance(text_[i]) * scale_; }
    float gapBefore(std::size_t i, std::size_t lineStart) const
    {
        return i == lineStart ? 0 : (font_.kerning(text_[i - 1], text_[i]) + format_.kerning) * scale_;
    }
    float lineHeight() const { return font_.lineHeight() * scale_; }
    float height() const
    {
        return lines_.empty() ? 0 : lines_.size() * (lineHeight() + format_.lineSpacing) - format_.lineSpacing;
    }
    float widestLine() const { return lines_.empty() ? 0 : std::ranges::max(lines_, {}, &Line::width).width; }

    std::u32string_view text_;
    const TextFormat& format_;
    const FontMetrics& font_;
    float scale_;
    float wrapWidth_;
    std::vector<Line> lines_;
    bool brokeWord_ = false;
};

}  // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
            letter = letter << 6 | (text[i++] & 0x3f);
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        letters += whole && letter <= kLastCodePoint ? letter : kReplacement;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr int kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t letter : text) {
        int following = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        bytes += static_cast<char>(kLeads[following] | letter >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (letter >> 6 * following & 0x3f));
    }
    return bytes;
}

Rect TextLayout::textBox() const
{
    Rect box = lines.empty() ? Rect{} : lines.front();
    for (const Rect& line : lines)
        box = box.united(line);
    return box;
}

TextLayout layOutText(std::u32string_view text, const TextFormat& format, const FontMetrics& font)
{
    for (float scale = 1;; scale *= kShrinkStep) {
        const Typesetter typesetter(text, format, font, scale);
        if (!format.shrinksToFit || typesetter.fits() || scale <= kSmallestScale)
            return typesetter.place();
    }
}

}  // namespace engine
