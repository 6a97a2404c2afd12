#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
/// Widths are sums of floats, so a text must still fit a box of its own measured width.
constexpr float kFitTolerance = 0.01f;
constexpr float kSmallestScale = 0.25f;
/// A box that grows with its text may take this many lines beyond the fewest, where its language's table pays for
/// them.
constexpr std::size_t kMostExtraLinesInAGrowingBox = 2;
constexpr int kWordBreak = static_cast<int>(BreakKind::word);
constexpr std::u32string_view kDrawnInTheLeftHalf = U"、。，．）］｝」』】》〉〕〗〙〛";

/// A text between line feeds, where it may break and what its breaks cost, whatever the size of its letters.
struct Breaks {
    std::size_t begin, end;
    std::vector<LineBreak> places;
    const Typesetting* typesetting;
};

std::vector<Breaks> findBreaks(std::u32string_view text, const TextFormat& format)
{
    std::vector<Breaks> paragraphs;
    const bool wraps = format.dimensions.width > 0 || format.maxLineWidth > 0;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::u32string_view paragraph = text.substr(start, end - start);
        Breaks breaks{start, end, {}, &typesettingOf(paragraph, format.language)};
        if (wraps)
            breaks.places = findLineBreaks(paragraph, format.language);
        for (LineBreak& place : breaks.places)
            place.position += start;
        paragraphs.push_back(std::move(breaks));
        start = end + 1;
    }
    return paragraphs;
}

/// Breaks a text into lines and places them, with the font at some scale: of all the lines the box allows, those of
/// least cost by the language's table.
class Typesetter {
public:
    Typesetter(std::u32string_view text, const std::vector<Breaks>& breaks, const TextFormat& format,
               const FontMetrics& font, float scale)
        : text_(text), format_(format), font_(font), scale_(scale),
          wrapWidth_(format.dimensions.width > 0 ? format.dimensions.width : format.maxLineWidth)
    {
        for (const Breaks& paragraph : breaks)
            paragraphs_.push_back(measure(paragraph));
        std::size_t lines = 0;
        for (const Paragraph& paragraph : paragraphs_)
            lines += paragraph.fewest;
        fewestHeight_ = lines == 0 ? 0 : lines * (lineHeight() + format_.lineSpacing) - format_.lineSpacing;
    }

    /// Whether the fewest lines fit the box without a word broken.
    bool fits() const
    {
        return !brokeWord_ &&
               (format_.dimensions.height <= 0 || fewestHeight_ <= format_.dimensions.height + kFitTolerance);
    }

    /// What the lines taken cost the reader.
    float cost()
    {
        chooseLines();
        return cost_;
    }

    TextLayout place()
    {
        chooseLines();
        TextLayout layout;
        layout.scale = scale_;
        layout.size = {format_.dimensions.width > 0 ? format_.dimensions.width : widestLine(),
                       format_.dimensions.height > 0 ? format_.dimensions.height : height()};
        // Both kinds of alignment count halves of the spare room: none, one, two.
        float top = layout.size.height - (layout.size.height - height()) * static_cast<int>(format_.verticalAlign) / 2;
        for (const Line& line : lines_) {
            float x = (layout.size.width - line.width) * static_cast<int>(format_.align) / 2;
            layout.lines.emplace_back(x, top - lineHeight(), line.width, lineHeight());
            layout.spans.push_back({static_cast<int>(line.start), static_cast<int>(line.end)});
            for (std::size_t i = line.start; i < line.end; ++i) {
                x += gapBefore(i, line.start);
                if (!isInvisible(text_[i]))
                    layout.letters.push_back({text_[i], static_cast<int>(i), {x, top}});
                x += advanceOf(i);
            }
            top -= lineHeight() + format_.lineSpacing;
        }
        return layout;
    }

private:
    /// Spare lines in a box that grows with its text.
    static constexpr std::size_t kGrowing = std::numeric_limits<std::size_t>::max();
    static constexpr float kUnreached = std::numeric_limits<float>::infinity();
    static constexpr std::size_t kNoPlace = std::numeric_limits<std::size_t>::max();

    struct Line {
        std::size_t start, end;
        float width;
    };

    /// The cheapest way to lay out a paragraph up to a place in some count of lines, and the place its last line
    /// starts at.
    struct Step {
        float cost = kUnreached;
        std::size_t from = 0;
    };

    /// A text between line feeds, with the places where it may break and where its lines end.
    struct Paragraph {
        std::u32string_view text;
        std::size_t begin = 0, end = 0;
        /// The pen before each letter and after the last.
        std::vector<float> pens;
        /// The gap between two letters, which a line that starts at the second does not have.
        std::vector<float> gaps;
        /// Where a line may start: the paragraph's start, its breaks, and its end.
        std::vector<LineBreak> places;
        /// How many breaks between words stand up to each place, and how many letters stand before each character:
        /// what a last line is weighed by. A word that its article leans on makes one with it there ("remplit / la
        /// jauge"), as a conjunction does with the word it joins.
        std::vector<std::size_t> wordBreaks, lastLineWordBreaks;
        std::vector<std::size_t> letters;
        /// The first place at or after each, and the last at or before it, where a sentence ends: the paragraph's ends
        /// stand for such places.
        std::vector<std::size_t> nextSentenceEnd, lastSentenceEnd;
        /// The last place at or before each where a comma ends a clause, or `kNoPlace`.
        std::vector<std::size_t> lastComma;
        const Typesetting* typesetting = nullptr;
        /// steps[n][j]: the cheapest way to lay out the text up to place j in n lines.
        std::vector<std::vector<Step>> steps;
        std::size_t fewest = 1;
        /// Whether the box holds a line more than the fewest for it.
        bool mayTakeALineMore = false;
        std::vector<std::size_t> ends;

        /// From the first letter to the last one that is not a space.
        float inkWidth(std::size_t start, std::size_t stop) const
        {
            while (stop > start && isSpace(text[stop - 1]))
                --stop;
            if (stop == start)
                return 0;
            const float width = pens[stop - begin] - pens[start - begin] - gaps[start - begin];
            if (stop - start > 1 && drawsInItsLeftHalf(text[stop - 1]))
                return width - (pens[stop - begin] - pens[stop - 1 - begin] - gaps[stop - 1 - begin]) / 2;
            return width;
        }
    };

    Paragraph measure(const Breaks& breaks)
    {
        const std::size_t begin = breaks.begin;
        const std::size_t end = breaks.end;
        Paragraph paragraph;
        paragraph.text = text_;
        paragraph.begin = begin;
        paragraph.end = end;
        paragraph.pens = {0};
        paragraph.letters = {0};
        for (std::size_t i = begin; i < end; ++i) {
            paragraph.gaps.push_back(gapBefore(i, begin));
            paragraph.pens.push_back(paragraph.pens.back() + paragraph.gaps.back() + advanceOf(i));
            const bool isLetter = !isInvisible(text_[i]) && !isClosingMark(text_[i]);
            paragraph.letters.push_back(paragraph.letters.back() + (isLetter ? 1 : 0));
        }
        paragraph.gaps.push_back(0);
        if (wrapWidth_ <= 0) {
            paragraph.ends = {end};
            return paragraph;
        }
        paragraph.typesetting = breaks.typesetting;
        paragraph.places.push_back({begin, BreakKind::sentenceEnd});
        // A word bound to the next is set with it as with a no-break space: it parts from it only where the two are
        // wider than a line.
        std::vector<LineBreak> bound;
        for (const LineBreak& place : breaks.places) {
            if (place.kind == BreakKind::afterBoundWord) {
                bound.push_back(place);
                continue;
            }
            breakWordsWiderThanALine(paragraph, place.position, bound);
            paragraph.places.push_back(place);
            bound.clear();
        }
        breakWordsWiderThanALine(paragraph, end, bound);
        paragraph.places.push_back({end, BreakKind::sentenceEnd});
        // A bound word is a word of its own on a last line, though no line ends after it.
        auto next = breaks.places.begin();
        for (std::size_t words = 0, lastLineWords = 0; const LineBreak& place : paragraph.places) {
            for (; next != breaks.places.end() && next->position <= place.position; ++next) {
                words += isBetweenWords(*next) ? 1 : 0;
                lastLineWords += isBetweenWords(*next) && !next->isAfterAnArticle ? 1 : 0;
            }
            paragraph.wordBreaks.push_back(words);
            paragraph.lastLineWordBreaks.push_back(lastLineWords);
        }
        markSentenceEnds(paragraph);
        paragraph.fewest = fewestLines(paragraph);
        return paragraph;
    }

    /// A conjunction makes one word with the word it joins to the one above ("coins / and wands!").
    bool isBetweenWords(const LineBreak& place) const
    {
        return isSpace(text_[place.position - 1]) && place.kind != BreakKind::insideWord &&
               place.kind != BreakKind::afterConjunction;
    }

    void markSentenceEnds(Paragraph& paragraph) const
    {
        const std::vector<LineBreak>& places = paragraph.places;
        const std::size_t last = places.size() - 1;
        const auto endsASentence = [&](std::size_t k) {
            return k == 0 || k == last || places[k].kind == BreakKind::sentenceEnd;
        };
        paragraph.lastSentenceEnd.assign(places.size(), 0);
        paragraph.nextSentenceEnd.assign(places.size(), last);
        paragraph.lastComma.assign(places.size(), kNoPlace);
        for (std::size_t k = 1; k <= last; ++k) {
            paragraph.lastSentenceEnd[k] = endsASentence(k) ? k : paragraph.lastSentenceEnd[k - 1];
            paragraph.lastComma[k] = k < last && followsAComma(text_, places[k]) ? k : paragraph.lastComma[k - 1];
        }
        for (std::size_t k = last; k-- > 0;)
            paragraph.nextSentenceEnd[k] = endsASentence(k) ? k : paragraph.nextSentenceEnd[k + 1];
    }

    /// As many lines as the paragraph needs, each as long as it can be: no layout takes fewer.
    std::size_t fewestLines(const Paragraph& paragraph) const
    {
        const std::vector<LineBreak>& places = paragraph.places;
        std::size_t lines = 0;
        for (std::size_t i = 0, j = 1; i + 1 < places.size(); i = j - 1, ++lines) {
            while (j + 1 < places.size() && fits(paragraph, places[i].position, places[j + 1].position))
                ++j;
            ++j;
        }
        return std::max<std::size_t>(lines, 1);
    }

    bool fits(const Paragraph& paragraph, std::size_t start, std::size_t end) const
    {
        return paragraph.inkWidth(start, end) <= wrapWidth_ + kFitTolerance;
    }

    /// A word wider than a line, up to this place, breaks after a word bound to the next where that is enough, else
    /// before the first letter that no longer fits, though at least one letter goes on each line. Either counts as a
    /// word broken.
    void breakWordsWiderThanALine(Paragraph& paragraph, std::size_t end, std::span<const LineBreak> bound)
    {
        for (std::size_t k = 0; k < bound.size(); ++k) {
            const std::size_t start = paragraph.places.back().position;
            const std::size_t next = k + 1 < bound.size() ? bound[k + 1].position : end;
            if (!fits(paragraph, start, next) && fits(paragraph, start, bound[k].position)) {
                paragraph.places.push_back(bound[k]);
                brokeWord_ = true;
            }
        }
        std::size_t start = paragraph.places.back().position;
        for (std::size_t i = start + 1; i < end; ++i) {
            if (!isSpace(text_[i]) && !fits(paragraph, start, i + 1)) {
                paragraph.places.push_back({i, BreakKind::forced});
                brokeWord_ = true;
                start = i;
            }
        }
    }

    /// The cost of the cheapest layout of the paragraph in this many lines, working out the steps up to it.
    float reach(Paragraph& paragraph, std::size_t lines) const
    {
        const std::vector<LineBreak>& places = paragraph.places;
        const std::size_t last = places.size() - 1;
        if (paragraph.steps.empty()) {
            paragraph.steps.emplace_back(places.size());
            paragraph.steps[0][0].cost = 0;
        }
        while (paragraph.steps.size() <= lines) {
            const std::vector<Step>& before = paragraph.steps.back();
            std::vector<Step> after(places.size());
            for (std::size_t i = 0; i < last; ++i) {
                if (before[i].cost == kUnreached)
                    continue;
                for (std::size_t j = i + 1; j <= last; ++j) {
                    // A letter that is wider than a line still makes a line of its own.
                    if (j > i + 1 && !fits(paragraph, places[i].position, places[j].position))
                        break;
                    const float cost = before[i].cost + costOfLine(paragraph, i, j);
                    if (cost < after[j].cost)
                        after[j] = {cost, i};
                }
            }
            paragraph.steps.push_back(std::move(after));
        }
        return paragraph.steps[lines][last].cost;
    }

    /// What a line from one place to another costs: the break that ends it and the room it leaves; on the last, a
    /// share of its room, and a stub.
    float costOfLine(const Paragraph& paragraph, std::size_t from, std::size_t to) const
    {
        const Typesetting& costs = *paragraph.typesetting;
        const std::size_t start = paragraph.places[from].position;
        const std::size_t end = paragraph.places[to].position;
        const float room = std::max(0.0f, wrapWidth_ - paragraph.inkWidth(start, end)) / wrapWidth_;
        // On the last line, a piece of a sentence weighs as its room does.
        const float ragged =
            costs.raggedness * room * room + tornSentences(paragraph, from, to) + runOnClause(paragraph, from, to);
        // Two sentences on a line filled to its frame, where the box would give each a line.
        const bool isCrowded =
            paragraph.mayTakeALineMore && room < costs.crowdedRoom && paragraph.nextSentenceEnd[from + 1] < to;
        const float crowded = isCrowded ? costs.crowdedSentences : 0;
        if (to + 1 < paragraph.places.size())
            return costs.cost(paragraph.places[to]) + ragged + crowded;
        if (start == paragraph.begin || (costs.loneWordIsAStub && startsASentence(paragraph, start)))
            return crowded;
        // A noun with its article is a word alone, unless a short phrase of purpose torn before it has paid for that
        // already ("to get / the prize").
        const std::vector<std::size_t>& breaks =
            paragraph.places[from].insidePurposeFrom ? paragraph.wordBreaks : paragraph.lastLineWordBreaks;
        const std::size_t words = 1 + breaks[to] - breaks[from];
        const std::size_t letters =
            paragraph.letters[end - paragraph.begin] - paragraph.letters[start - paragraph.begin];
        const bool isStub = (costs.loneWordIsAStub && words == 1) ||
                            (room > costs.stubRoom && letters <= static_cast<std::size_t>(costs.stubLetters));
        return (isStub ? costs.stub + ragged : costs.lastLineWeight * ragged) + crowded;
    }

    /// What a line costs for the pieces of sentences about a sentence's end inside it or at its end: the last words of
    /// one that started above at its start, the first words of one that runs on past its end. The last line's own
    /// words are weighed as a stub.
    float tornSentences(const Paragraph& paragraph, std::size_t from, std::size_t to) const
    {
        const std::size_t firstEnd = paragraph.nextSentenceEnd[from + 1];
        const bool isLast = to + 1 == paragraph.places.size();
        if (firstEnd > to || (firstEnd == to && (isLast || paragraph.lastSentenceEnd[from] == from)))
            return 0;
        const Typesetting& costs = *paragraph.typesetting;
        const std::vector<LineBreak>& places = paragraph.places;
        const auto piece = [&](std::size_t first, std::size_t after, float fullShare) {
            if (after == first)
                return costs.tornSentence;
            // The breaks between its words: those up to its end, but the one that ends it.
            const std::size_t ending = after + 1 < places.size() && isBetweenWords(places[after]) ? 1 : 0;
            const bool isOneWord = paragraph.wordBreaks[after] - ending == paragraph.wordBreaks[first];
            const float share = costs.loneWordIsTorn && isOneWord
                                    ? 0
                                    : paragraph.inkWidth(places[first].position, places[after].position) / wrapWidth_;
            return costs.tornSentence * std::max(0.0f, 1 - share / fullShare);
        };
        float cost = 0;
        if (paragraph.lastSentenceEnd[from] != from)
            cost += piece(from, firstEnd, costs.tornSentenceShare / 2);
        // A word that leans on the next goes with the piece's rest on the next line.
        if (firstEnd < to && paragraph.nextSentenceEnd[to] != to) {
            const bool leans = costs.cost(places[to]) > costs.costOf[kWordBreak];
            cost += costs.runOnSentence +
                    piece(paragraph.lastSentenceEnd[to - 1], leans ? to - 1 : to, costs.tornSentenceShare);
        }
        return cost;
    }

    /// What a line costs for a clause that starts after a comma inside it and runs on past its end, within its
    /// sentence. The last line ends its clause.
    float runOnClause(const Paragraph& paragraph, std::size_t from, std::size_t to) const
    {
        const Typesetting& costs = *paragraph.typesetting;
        const std::vector<LineBreak>& places = paragraph.places;
        if (costs.runOnClause == 0 || to + 1 == places.size() || to <= from + 1)
            return 0;
        const std::size_t comma = paragraph.lastComma[to - 1];
        const BreakKind end = places[to].kind;
        if (comma == kNoPlace || comma <= from || end == BreakKind::clauseEnd || end == BreakKind::sentenceEnd ||
            paragraph.nextSentenceEnd[comma] < to)
            return 0;
        return costs.runOnClause;
    }

    /// Whether the text before this letter ends a sentence.
    bool startsASentence(const Paragraph& paragraph, std::size_t start) const
    {
        while (start > paragraph.begin && isSpace(text_[start - 1]))
            --start;
        return start > paragraph.begin && endsASentence(text_[start - 1]);
    }

    /// The lines that a box with a height could still hold beyond the fewest, or `kGrowing` for a box without one.
    std::size_t roomForMoreLines() const
    {
        std::size_t lines = 0;
        for (const Paragraph& paragraph : paragraphs_)
            lines += paragraph.fewest;
        const float step = lineHeight() + format_.lineSpacing;
        if (wrapWidth_ <= 0)
            return 0;
        if (format_.dimensions.height <= 0)
            return kGrowing;
        const auto room =
            static_cast<std::size_t>((format_.dimensions.height + format_.lineSpacing + kFitTolerance) / step);
        return room > lines ? room - lines : 0;
    }

    /// Takes the lines of each paragraph, once.
    void chooseLines()
    {
        if (chosen_)
            return;
        chosen_ = true;
        std::size_t spareLines = roomForMoreLines();
        for (Paragraph& paragraph : paragraphs_) {
            const std::size_t taken = chooseLines(paragraph, spareLines);
            if (spareLines != kGrowing)
                spareLines -= taken;
            // Spaces at the end of a line that does not wrap still take their room.
            for (std::size_t start = paragraph.begin; const std::size_t end : paragraph.ends) {
                const float width = wrapWidth_ > 0 ? paragraph.inkWidth(start, end) : paragraph.pens.back();
                lines_.push_back({start, end, width});
                start = end;
            }
        }
    }

    /// Takes the lines of least cost, from the fewest to as many as the box allows, each more paying its price.
    /// Returns the lines taken beyond the fewest.
    std::size_t chooseLines(Paragraph& paragraph, std::size_t spareLines)
    {
        if (paragraph.places.empty())
            return 0;
        const Typesetting& costs = *paragraph.typesetting;
        const bool grows = spareLines == kGrowing;
        const float extraLine = grows ? costs.extraLineInAGrowingBox : costs.extraLine;
        const std::size_t extra = extraLine == kUnreached ? 0
                                                          : std::min(grows ? kMostExtraLinesInAGrowingBox : spareLines,
                                                                     paragraph.places.size() - 1 - paragraph.fewest);
        paragraph.mayTakeALineMore = extra > 0;
        std::size_t lines = paragraph.fewest;
        float least = reach(paragraph, lines);
        // Where no break earns anything, another line pays off only while it costs less than what it would spare.
        const bool earnsNothing = std::ranges::min(costs.costOf) >= 0;
        for (std::size_t more = 1; more <= extra && !(earnsNothing && least <= extraLine * static_cast<float>(more));
             ++more) {
            const float cost = reach(paragraph, paragraph.fewest + more) + extraLine * static_cast<float>(more);
            if (cost < least) {
                least = cost;
                lines = paragraph.fewest + more;
            }
        }
        cost_ += least;
        paragraph.ends.assign(lines, 0);
        for (std::size_t j = paragraph.places.size() - 1, n = lines; n > 0; j = paragraph.steps[n--][j].from)
            paragraph.ends[n - 1] = paragraph.places[j].position;
        return lines - paragraph.fewest;
    }

    float advanceOf(std::size_t i) const
    {
        const bool takesNoRoom = text_[i] == kWordJoiner || text_[i] == kZeroWidthSpace;
        return takesNoRoom ? 0 : font_.advance(text_[i]) * scale_;
    }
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
    std::vector<Paragraph> paragraphs_;
    bool chosen_ = false;
    std::vector<Line> lines_;
    float fewestHeight_ = 0;
    float cost_ = 0;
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

bool drawsInItsLeftHalf(char32_t letter)
{
    return kDrawnInTheLeftHalf.find(letter) != std::u32string_view::npos;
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
    const std::vector<Breaks> breaks = findBreaks(text, format);
    for (float scale = 1;; scale *= kShrinkStep) {
        Typesetter typesetter(text, breaks, format, font, scale);
        if (!format.shrinksToFit || scale <= kSmallestScale)
            return typesetter.place();
        if (!typesetter.fits())
            continue;
        // It fits: one step smaller only where that spares breaks worth more than the step, which a layout that
        // costs less than the step, in a script whose breaks earn nothing, cannot.
        const Typesetting& costs = typesettingOf(text, format.language);
        if (typesetter.cost() <= costs.shrinkStep && std::ranges::min(costs.costOf) >= 0)
            return typesetter.place();
        Typesetter smaller(text, breaks, format, font, scale * kShrinkStep);
        return smaller.fits() && smaller.cost() + costs.shrinkStep < typesetter.cost() ? smaller.place()
                                                                                       : typesetter.place();
    }
}

}  // namespace engine
