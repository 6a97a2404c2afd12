#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
/// Widths are sums of floats, so a text must still fit a box of its own measured width.
constexpr float kFitTolerance = 0.01f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.25f;
/// A text that fits only by breaking inside a word may shrink a little further to keep its words whole, and one that
/// leaves a stub on its last line by one step.
constexpr float kSmallestToSpareAWord = 0.9f;
constexpr float kSmallestToSpareAStub = 0.97f;

/// What a break costs the reader, against the room it leaves at the end of its line: a line with a third of it empty
/// costs a little less than a break between two letters that may belong to one word.
constexpr float kRaggedness = 2.5f;
/// A box with room to spare may take another line rather than break inside a word.
constexpr float kExtraLineCost = 3.5f;
/// Costs are sums of floats too: lines that fill as far as they can give way only to kinder ones.
constexpr float kCostTolerance = 0.001f;
/// A short last line, which is no stub, weighs this share of the room it leaves.
constexpr float kShortLineWeight = 0.5f;
/// After these a new sentence starts.
constexpr std::u32string_view kSentenceEnds = U".!?…";

float costOf(BreakQuality quality)
{
    // A break of quality "never" is one forced inside a word too long for its line.
    constexpr float kCosts[] = {30, 6, 3, 1, 0};
    return kCosts[static_cast<int>(quality)];
}

/// Breaks a text into lines and places them, with the font at some scale.
class Typesetter {
public:
    Typesetter(std::u32string_view text, const TextFormat& format, const FontMetrics& font, float scale)
        : text_(text), format_(format), font_(font), scale_(scale),
          wrapWidth_(format.dimensions.width > 0 ? format.dimensions.width : format.maxLineWidth)
    {
        std::vector<Paragraph> paragraphs;
        for (std::size_t start = 0; !text.empty() && start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            paragraphs.push_back(measure(start, end));
            start = end + 1;
        }
        std::size_t spareLines = roomForMoreLines(paragraphs);
        for (Paragraph& paragraph : paragraphs) {
            if (paragraph.weighing.weighsEveryBreak)
                spareLines -= chooseKindestLines(paragraph, spareLines);
            else
                spareAStub(paragraph);
            // Spaces at the end of a line that does not wrap still take their room.
            for (std::size_t start = paragraph.begin; const std::size_t end : paragraph.ends) {
                const float width = wrapWidth_ > 0 ? paragraph.inkWidth(start, end) : paragraph.pens.back();
                lines_.push_back({start, end, width});
                start = end;
            }
        }
    }

    /// Whether a line breaks inside what is most likely a word.
    bool tearsWord() const { return tearsWord_ || brokeWord_; }
    /// Whether a paragraph in an alphabet that spares a word alone ends on a stub that no other lines could spare.
    bool leavesAStub() const { return leavesAStub_; }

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
    struct Line {
        std::size_t start, end;
        float width;
    };

    /// A text between line feeds, with the places where it may break and where its lines end.
    struct Paragraph {
        std::u32string_view text;
        std::size_t begin, end;
        /// The pen before each letter and after the last.
        std::vector<float> pens;
        /// The gap between two letters, which a line that starts at the second does not have.
        std::vector<float> gaps;
        std::vector<LineBreak> breaks;
        std::vector<std::size_t> ends;
        Weighing weighing = {};
        /// Whether a line ends before a word that leans on the next rather than as far as it could, or ends on one
        /// because going down with the next would cost a line.
        bool movesALeaningWord = false;
        /// Whether the room left on the first line weighs half, as on a short last line.
        bool weighsItsFirstLineHalf = false;

        /// From the first letter to the last one that is not a space.
        float inkWidth(std::size_t start, std::size_t stop) const
        {
            while (stop > start && isSpace(text[stop - 1]))
                --stop;
            return stop == start ? 0 : pens[stop - begin] - pens[start - begin] - gaps[start - begin];
        }
    };

    Paragraph measure(std::size_t begin, std::size_t end)
    {
        Paragraph paragraph{text_, begin, end, {0}, {}, {}, {}};
        for (std::size_t i = begin; i < end; ++i) {
            paragraph.gaps.push_back(gapBefore(i, begin));
            paragraph.pens.push_back(paragraph.pens.back() + paragraph.gaps.back() + advanceOf(i));
        }
        paragraph.gaps.push_back(0);
        if (wrapWidth_ <= 0) {
            paragraph.ends = {end};
            return paragraph;
        }
        const std::u32string_view text = text_.substr(begin, end - begin);
        paragraph.breaks = findLineBreaks(text, format_.language);
        for (LineBreak& place : paragraph.breaks)
            place.position += begin;
        paragraph.weighing = weighingOf(text, format_.language);
        takeFewestLines(paragraph);
        return paragraph;
    }

    bool fits(const Paragraph& paragraph, std::size_t start, std::size_t end) const
    {
        return paragraph.inkWidth(start, end) <= wrapWidth_ + kFitTolerance;
    }

    /// Which words that lean on the next a line spares, by ending before them rather than on them.
    enum class Sparing { none, thoseWorthALine, all };

    /// Each line as long as it can be, but for a word that leans on the next, where it costs no line or the word is
    /// worth one. Adds to the breaks those forced inside a word that is wider than a line.
    void takeFewestLines(Paragraph& paragraph)
    {
        const bool spares = !paragraph.weighing.weighsEveryBreak;
        std::vector<LineBreak> forced;
        paragraph.ends = fillLines(paragraph, spares ? Sparing::all : Sparing::none, forced);
        if (spares && paragraph.ends.size() > 1) {
            std::vector<LineBreak> unspared;
            std::vector<std::size_t> ends = fillLines(paragraph, Sparing::none, unspared);
            paragraph.movesALeaningWord = ends != paragraph.ends;
            if (ends.size() < paragraph.ends.size()) {
                unspared.clear();
                ends = fillLines(paragraph, Sparing::thoseWorthALine, unspared);
            }
            if (ends.size() < paragraph.ends.size()) {
                paragraph.ends = std::move(ends);
                forced = std::move(unspared);
            }
        }
        brokeWord_ |= !forced.empty();
        paragraph.breaks.insert(paragraph.breaks.end(), forced.begin(), forced.end());
        std::ranges::sort(paragraph.breaks, {}, &LineBreak::position);
    }

    /// Where lines end that are each as long as they can be, or end before a word that leans on the next as `sparing`
    /// asks. Breaks forced inside a word that is wider than a line are added to `forced`.
    std::vector<std::size_t> fillLines(const Paragraph& paragraph, Sparing sparing,
                                       std::vector<LineBreak>& forced) const
    {
        std::vector<std::size_t> ends;
        auto next = paragraph.breaks.cbegin();
        for (std::size_t start = paragraph.begin; !fits(paragraph, start, paragraph.end);) {
            std::optional<std::size_t> last;
            const auto first = next;
            for (; next != paragraph.breaks.end() && fits(paragraph, start, next->position); ++next)
                last = next->position;
            if (last && sparing != Sparing::none) {
                next = spareLeaningWords(paragraph, first, next, sparing);
                last = std::prev(next)->position;
            }
            // Else before the first letter that no longer fits, though at least one letter goes on the line.
            for (std::size_t i = start + 1; !last && i < paragraph.end; ++i) {
                if (!isSpace(text_[i]) && !fits(paragraph, start, i + 1))
                    last = forced.emplace_back(LineBreak{i, BreakQuality::never}).position;
            }
            if (!last)
                break;
            start = ends.emplace_back(*last);
        }
        ends.push_back(paragraph.end);
        return ends;
    }

    /// A line that could end after a word that leans on the next ("i", "w") ends before it instead, when the next line
    /// can hold it with the word it leans on. Takes the breaks that fit on the line and returns one past the chosen.
    using Breaks = std::vector<LineBreak>::const_iterator;
    Breaks spareLeaningWords(const Paragraph& paragraph, Breaks first, Breaks end, Sparing sparing) const
    {
        const auto isGood = [sparing](const LineBreak& place) {
            return place.quality > BreakQuality::poor || (sparing == Sparing::thoseWorthALine && !place.takesALine);
        };
        if (isGood(*std::prev(end)))
            return end;
        const auto before = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), isGood);
        if (before.base() == first)
            return end;
        const auto after = std::find_if(end, paragraph.breaks.cend(), isGood);
        const std::size_t wordsEnd = after != paragraph.breaks.end() ? after->position : paragraph.end;
        return fits(paragraph, before->position, wordsEnd) ? before.base() : end;
    }

    /// The lines that a box with a height could still hold.
    std::size_t roomForMoreLines(const std::vector<Paragraph>& paragraphs) const
    {
        if (format_.dimensions.height <= 0 || wrapWidth_ <= 0)
            return 0;
        std::size_t lines = 0;
        for (const Paragraph& paragraph : paragraphs)
            lines += paragraph.ends.size();
        const float step = lineHeight() + format_.lineSpacing;
        const auto room =
            static_cast<std::size_t>((format_.dimensions.height + format_.lineSpacing + kFitTolerance) / step);
        return room > lines ? room - lines : 0;
    }

    /// Lines chosen among a paragraph's breaks, the poorest break that ends one, and what they cost the reader.
    struct Choice {
        std::vector<std::size_t> ends;
        BreakQuality poorest = BreakQuality::best;
        float cost = 0;
    };

    /// Chinese, Japanese and Korean take the kindest lines, and another where the box has room and a word is spared.
    /// Returns the lines taken beyond the fewest.
    std::size_t chooseKindestLines(Paragraph& paragraph, std::size_t spareLines)
    {
        const std::size_t fewest = paragraph.ends.size();
        Choice choice = kindestLines(paragraph, fewest, fewest + spareLines);
        tearsWord_ |= choice.poorest <= BreakQuality::poor;
        paragraph.ends = std::move(choice.ends);
        return paragraph.ends.size() - fewest;
    }

    /// Text that fills its lines takes kinder ones when its last is a stub or short, or when a word that leans on the
    /// next left a line short ("leo" above "bảng xếp hạng"), but only where they keep its count and break nowhere
    /// poorer: no line is added, and a word that leans on the next still goes with it.
    void spareAStub(Paragraph& paragraph)
    {
        const std::size_t lines = paragraph.ends.size();
        if (lines < 2 ||
            (!paragraph.movesALeaningWord && lastLineWeight(paragraph, paragraph.ends[lines - 2], paragraph.end) == 0))
            return;
        if (!takeKinderLines(paragraph) && lines == 2 && leavesAWordAlone(paragraph)) {
            // Two lines had rather start with a word alone, as the lead-in to a phrase that starts with a word that
            // leans on the next ("Ritira / il tuo primo premio!"), than end with one.
            paragraph.weighsItsFirstLineHalf = true;
            takeKinderLines(paragraph, [&](const Choice& kinder) { return startsAPhrase(paragraph, kinder.ends[0]); });
            paragraph.weighsItsFirstLineHalf = false;
        }
        leavesAStub_ |= paragraph.weighing.loneWordIsAStub &&
                        lastLineWeight(paragraph, paragraph.ends[lines - 2], paragraph.end) == 1;
    }

    /// Takes the kindest lines of the same count in place of those taken, where they cost less and break nowhere
    /// poorer. A short last line is not spared by a line as short inside the paragraph, where it reads as a hole; a
    /// short first line reads as the lead-in it mostly is ("If you leave, / ...").
    template <class Condition = bool (*)(const Choice&)>
    bool takeKinderLines(
        Paragraph& paragraph, Condition&& isWelcome = [](const Choice&) { return true; }) const
    {
        const Choice taken = linesTaken(paragraph);
        const std::size_t lines = taken.ends.size();
        Choice kindest = kindestLines(paragraph, lines, lines);
        const std::size_t lastStart = taken.ends[lines - 2];
        const bool fillsAHole =
            lastLineWeight(paragraph, lastStart, paragraph.end) == kShortLineWeight &&
            shortestInnerLine(paragraph, kindest.ends) <= paragraph.inkWidth(lastStart, paragraph.end);
        if (kindest.ends.size() != lines || kindest.poorest < taken.poorest ||
            kindest.cost >= taken.cost - kCostTolerance || fillsAHole || !isWelcome(kindest))
            return false;
        paragraph.ends = std::move(kindest.ends);
        return true;
    }

    /// Whether the word that starts here leans on the next, as an article or a preposition that opens a phrase does.
    bool startsAPhrase(const Paragraph& paragraph, std::size_t start) const
    {
        const auto next = std::ranges::upper_bound(paragraph.breaks, start, {}, &LineBreak::position);
        return next != paragraph.breaks.end() && next->quality == BreakQuality::poor && !next->isInsideAWord &&
               isSpace(text_[next->position - 1]);
    }

    /// Whether the last line holds one word that is no sentence of its own.
    bool leavesAWordAlone(const Paragraph& paragraph) const
    {
        const std::size_t lastStart = paragraph.ends[paragraph.ends.size() - 2];
        return paragraph.weighing.loneWordIsAStub && !startsASentence(paragraph, lastStart) &&
               wordCount(paragraph, lastStart, paragraph.end) == 1;
    }

    /// The width of the shortest line between the first and the last, or infinity where there is none.
    float shortestInnerLine(const Paragraph& paragraph, const std::vector<std::size_t>& ends) const
    {
        float shortest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 1; i + 1 < ends.size(); ++i)
            shortest = std::min(shortest, paragraph.inkWidth(ends[i - 1], ends[i]));
        return shortest;
    }

    /// What the room left on a last line weighs against that of the other lines: all of it on a stub, which the eye
    /// falls on first (few letters, as the script counts them, on little of the line, or a word alone that is no
    /// sentence of its own), half of it on a short line, none elsewhere.
    float lastLineWeight(const Paragraph& paragraph, std::size_t start, std::size_t end) const
    {
        const Weighing& weighing = paragraph.weighing;
        if (weighing.loneWordIsAStub && startsASentence(paragraph, start))
            return 0;
        if (weighing.loneWordIsAStub && wordCount(paragraph, start, end) == 1)
            return 1;
        const float room = (wrapWidth_ - paragraph.inkWidth(start, end)) / wrapWidth_;
        if (room > weighing.stubRoom && letterCount(start, end) <= weighing.stubLetters)
            return 1;
        return room > weighing.shortRoom ? kShortLineWeight : 0;
    }

    /// Whether the text before this letter ends a sentence.
    bool startsASentence(const Paragraph& paragraph, std::size_t start) const
    {
        while (start > paragraph.begin && isSpace(text_[start - 1]))
            --start;
        return start > paragraph.begin && kSentenceEnds.find(text_[start - 1]) != kSentenceEnds.npos;
    }

    /// What a line costs the reader: the break that ends it, and the room it leaves. The paragraph's end is the best of
    /// breaks, and the room on its line weighs only as much as a stub or a short line makes it.
    float costOfLine(const Paragraph& paragraph, std::size_t start, const LineBreak& end) const
    {
        const bool isLast = end.position == paragraph.end;
        const float room = std::max(0.0f, wrapWidth_ - paragraph.inkWidth(start, end.position)) / wrapWidth_;
        const bool isLeadIn = start == paragraph.begin && paragraph.weighsItsFirstLineHalf && !isLast;
        const float weight = isLast ? lastLineWeight(paragraph, start, end.position) : isLeadIn ? kShortLineWeight : 1;
        return (isLast ? 0 : costOf(end.quality)) + weight * kRaggedness * room * room;
    }

    /// The lines as they stand.
    Choice linesTaken(const Paragraph& paragraph) const
    {
        Choice taken{paragraph.ends};
        for (std::size_t start = paragraph.begin; const std::size_t end : paragraph.ends) {
            const auto place = std::ranges::lower_bound(paragraph.breaks, end, {}, &LineBreak::position);
            const LineBreak ending = end == paragraph.end ? LineBreak{end, BreakQuality::best} : *place;
            taken.poorest = std::min(taken.poorest, ending.quality);
            taken.cost += costOfLine(paragraph, start, ending);
            start = end;
        }
        return taken;
    }

    /// Breaks where the lines read best: at the ends of phrases rather than inside words, with no line far shorter
    /// than the others nor a stub on the last, and no more lines than the fewest unless a word is spared.
    Choice kindestLines(const Paragraph& paragraph, std::size_t fewest, std::size_t most) const
    {
        std::vector<LineBreak> places{{paragraph.begin, BreakQuality::best}};
        places.insert(places.end(), paragraph.breaks.begin(), paragraph.breaks.end());
        places.push_back({paragraph.end, BreakQuality::best});
        const std::size_t last = places.size() - 1;

        constexpr float kUnreached = std::numeric_limits<float>::infinity();
        struct Step {
            float cost = kUnreached;
            std::size_t from = 0;
        };
        // steps[n][j]: the cheapest way to lay out the text up to place j in n lines.
        std::vector<std::vector<Step>> steps(most + 1, std::vector<Step>(places.size()));
        steps[0][0].cost = 0;
        for (std::size_t lines = 0; lines < most; ++lines) {
            for (std::size_t i = 0; i < last; ++i) {
                if (steps[lines][i].cost == kUnreached)
                    continue;
                for (std::size_t j = i + 1; j <= last; ++j) {
                    // A word that is wider than a line still makes a line of its own.
                    if (j > i + 1 && !fits(paragraph, places[i].position, places[j].position))
                        break;
                    const float cost = steps[lines][i].cost + costOfLine(paragraph, places[i].position, places[j]);
                    if (cost < steps[lines + 1][j].cost)
                        steps[lines + 1][j] = {cost, i};
                }
            }
        }

        const auto totalCost = [&](std::size_t lines) {
            return steps[lines][last].cost + kExtraLineCost * static_cast<float>(lines > fewest ? lines - fewest : 0);
        };
        std::size_t lines = fewest;
        for (std::size_t count = 1; count <= most; ++count) {
            if (totalCost(count) < totalCost(lines))
                lines = count;
        }
        Choice choice{std::vector<std::size_t>(lines), BreakQuality::best, steps[lines][last].cost};
        for (std::size_t j = last; lines > 0; j = steps[lines--][j].from) {
            choice.ends[lines - 1] = places[j].position;
            choice.poorest = std::min(choice.poorest, places[j].quality);
        }
        return choice;
    }

    /// The words between spaces, a word of several syllables as one; a mark standing apart ("!" in French) is none.
    std::ptrdiff_t wordCount(const Paragraph& paragraph, std::size_t start, std::size_t end) const
    {
        const auto isBetweenWords = [&](const LineBreak& place) {
            return place.position > start && place.position < end && isSpace(text_[place.position - 1]) &&
                   !place.isInsideAWord;
        };
        return 1 + std::ranges::count_if(paragraph.breaks, isBetweenWords);
    }

    std::ptrdiff_t letterCount(std::size_t start, std::size_t end) const
    {
        const auto isLetter = [](char32_t letter) { return !isInvisible(letter) && !isClosingMark(letter); };
        return std::count_if(text_.begin() + start, text_.begin() + end, isLetter);
    }

    float advanceOf(std::size_t i) const { return text_[i] == kWordJoiner ? 0 : font_.advance(text_[i]) * scale_; }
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
    bool tearsWord_ = false;
    bool leavesAStub_ = false;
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
    // The first layout that fits but tears a word or leaves a stub, and how much smaller a kinder one may be.
    std::optional<TextLayout> flawed;
    float allowance = 1;
    for (float scale = 1;; scale *= kShrinkStep) {
        const Typesetter typesetter(text, format, font, scale);
        const bool isFlawed = typesetter.tearsWord() || typesetter.leavesAStub();
        if (!format.shrinksToFit || scale <= kSmallestScale || (typesetter.fits() && !isFlawed))
            return flawed && !typesetter.fits() ? *flawed : typesetter.place();
        if (typesetter.fits() && !flawed) {
            flawed = typesetter.place();
            allowance = typesetter.tearsWord() ? kSmallestToSpareAWord : kSmallestToSpareAStub;
        }
        if (flawed && scale < flawed->scale * allowance)
            return *flawed;
    }
}

}  // namespace engine
