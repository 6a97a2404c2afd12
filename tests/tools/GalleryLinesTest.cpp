// The lines of every view that the gallery draws, as a reader of each language would look at them.

#include "drive/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "engine/io/StringTable.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"
#include "support/Process.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <span>

namespace {

constexpr const char* kLanguages[] = {"en", "zh", "zh-Hant", "ru", "pt", "de", "fr",
                                      "es", "pl", "it",      "nl", "ja", "ko", "vi"};
/// The languages that count a word alone on the last line as a stub.
constexpr std::string_view kAlphabets[] = {"en", "ru", "pt", "de", "fr", "es", "pl", "it", "nl"};
/// The languages whose spaces part words, so that a word alone is seen as one.
constexpr std::string_view kSpacedWords[] = {"en", "ru", "pt", "de", "fr", "es", "pl", "it", "nl", "vi"};
/// Galleries drawn side by side.
constexpr std::size_t kAtOnce = 4;
/// Letters drawn from a picture font are a little wider or narrower than the system font's, by which the lines are
/// measured here: another layout must fit with this much to spare.
constexpr float kMeasureSlack = 0.97f;

/// Whether a text of Chinese or Japanese runs on from one line to the next without a space.
bool runsOn(char32_t last, char32_t first)
{
    const auto isWide = [](char32_t letter) { return letter >= 0x2e80 && !(letter >= 0xac00 && letter <= 0xd7a3); };
    return isWide(last) || isWide(first);
}

/// A label's lines, as one text with the places where its lines start.
struct LaidOut {
    std::u32string text;
    std::vector<std::size_t> starts;
};

LaidOut join(const nlohmann::json& lines)
{
    LaidOut laidOut;
    for (const nlohmann::json& line : lines) {
        const std::u32string letters = decodeUtf8(line.get<std::string>());
        if (!laidOut.text.empty() && !letters.empty() && !runsOn(laidOut.text.back(), letters.front()))
            laidOut.text += U' ';
        laidOut.starts.push_back(laidOut.text.size());
        laidOut.text += letters;
    }
    return laidOut;
}

/// The language's column in the package's table of texts, where its labels' marks are to be read: the lines drawn leave
/// out the marks at the phrases of Chinese and Japanese and the joiners that keep two letters on one line.
constexpr std::pair<std::string_view, const char*> kMarkedColumns[] = {{"zh", "Zh"}, {"zh-Hant", "Zht"}, {"ja", "Ja"}};

/// The label's lines in its text as written, where that is the text drawn; else as drawn.
LaidOut asWritten(const LaidOut& drawn, const std::string& key, const std::string& language, const StringTable& texts)
{
    const auto column = std::ranges::find(kMarkedColumns, language, &std::pair<std::string_view, const char*>::first);
    const auto row = texts.find(key);
    if (column == std::end(kMarkedColumns) || row == texts.end() || !row->second.contains(column->second))
        return drawn;
    LaidOut written{decodeUtf8(row->second.at(column->second)), {}};
    std::size_t i = 0;
    for (std::size_t j = 0, line = 0; j < drawn.text.size(); ++j) {
        while (i < written.text.size() && written.text[i] != drawn.text[j] && isInvisible(written.text[i]))
            ++i;
        // A space put between two lines, or a text that is not the one written.
        if (i == written.text.size() || written.text[i] != drawn.text[j]) {
            if (drawn.text[j] != U' ')
                return drawn;
            continue;
        }
        if (line < drawn.starts.size() && drawn.starts[line] == j) {
            written.starts.push_back(i);
            ++line;
        }
        ++i;
    }
    return written.starts.size() == drawn.starts.size() ? written : drawn;
}

/// What a reader stumbles over at a break: a word that leans on the next at the end of a line, a word that leans on
/// the one before or a number that ends a sentence at the start of one, a number or a quantifier torn from what it
/// counts, a list of numbers torn at its conjunction, a name in quotes torn in two. A conjunction at the end of a line
/// is only weighed against the lines about it.
bool isPoor(const LineBreak& place)
{
    constexpr BreakKind kPoor[] = {BreakKind::afterLeaningWord,    BreakKind::afterBoundWord,
                                   BreakKind::afterNumber,         BreakKind::inNumberList,
                                   BreakKind::beforeClosingNumber, BreakKind::beforeLeaningBack};
    return place.isInsideQuotes || std::ranges::find(kPoor, place.kind) != std::end(kPoor);
}

/// A break inside a word, or inside a phrase of Chinese or Japanese that its text marks, is no better layout.
bool tearsAWord(const LineBreak& place)
{
    constexpr BreakKind kTearing[] = {BreakKind::insideWord, BreakKind::unmarked, BreakKind::forced};
    return std::ranges::find(kTearing, place.kind) != std::end(kTearing);
}

/// Reads a label's lines, in the system font at the size drawn, as its language asks.
class Reader {
public:
    Reader(const LaidOut& laidOut, float size, const std::string& language)
        : text_(laidOut.text), font_(size, false, laidOut.text), breaks_(findLineBreaks(laidOut.text, language))
    {
    }

    /// Whether a line may start here: not with a closing mark, nor after an opening one.
    bool mayStartAt(std::size_t start) const
    {
        return std::ranges::find(breaks_, start, &LineBreak::position) != breaks_.end();
    }

    bool isPoorAt(std::size_t start) const
    {
        const auto place = std::ranges::find(breaks_, start, &LineBreak::position);
        return place != breaks_.end() && isPoor(*place);
    }

    /// Whether a line ends after a word that typesetting keeps with the next, as with a no-break space.
    bool endsOnABoundWord(std::size_t end) const
    {
        const auto place = std::ranges::find(breaks_, end, &LineBreak::position);
        return place != breaks_.end() && place->kind == BreakKind::afterBoundWord;
    }

    /// Whether a line ends on a Japanese or Korean possessive, which leans on the noun it belongs to ("クラウドの /
    /// データ", "이 기기의 / 진행 상황").
    bool endsOnAPossessive(std::size_t end) const
    {
        const auto place = std::ranges::find(breaks_, end, &LineBreak::position);
        std::size_t last = end;
        while (last > 0 && isInvisible(text_[last - 1]))
            --last;
        return place != breaks_.end() && place->kind == BreakKind::afterLeaningWord && last > 0 &&
               (text_[last - 1] == U'の' || text_[last - 1] == U'의');
    }

    /// Whether a line that starts here and ends at this break tears a short phrase of purpose that starts inside it
    /// ("Gana partidas para tener / energía"): it should have started the next line.
    static bool tearsAPurpose(std::size_t start, const LineBreak& end)
    {
        return end.insidePurposeFrom && *end.insidePurposeFrom > start;
    }

    bool tearsAPurpose(const std::vector<std::size_t>& starts) const
    {
        for (std::size_t k = 1; k < starts.size(); ++k) {
            const auto place = std::ranges::find(breaks_, starts[k], &LineBreak::position);
            if (place != breaks_.end() && tearsAPurpose(starts[k - 1], *place))
                return true;
        }
        return false;
    }

    /// Whether a sentence ends inside a line.
    bool runsOverASentence(const std::vector<std::size_t>& starts) const
    {
        return std::ranges::any_of(breaks_, [&](const LineBreak& place) {
            return place.kind == BreakKind::sentenceEnd && std::ranges::find(starts, place.position) == starts.end();
        });
    }

    float width(std::size_t start, std::size_t end) const
    {
        while (end > start && isSpace(text_[end - 1]))
            --end;
        return layOutText(text_.substr(start, end - start), {}, font_).size.width;
    }

    /// The width as a line in a box takes it: a full-width stop at its end reaches its empty half past the box.
    float widthInABox(std::size_t start, std::size_t end) const
    {
        while (end > start && isSpace(text_[end - 1]))
            --end;
        const float width = this->width(start, end);
        return end - start > 1 && drawsInItsLeftHalf(text_[end - 1]) ? width - font_.advance(text_[end - 1]) / 2
                                                                     : width;
    }

    /// Where the last word starts, after a space and with the conjunction that joins it to the word before or the
    /// article that leans on it ("coins / and wands!", "remplit / la jauge"): a last line that starts there, or after
    /// it, holds one word alone.
    std::size_t lastWordStart() const
    {
        const auto last = std::ranges::find_if(breaks_.rbegin(), breaks_.rend(), [&](const LineBreak& place) {
            return isSpace(text_[place.position - 1]) && place.kind != BreakKind::afterConjunction &&
                   !place.isAfterAnArticle;
        });
        return last == breaks_.rend() ? 0 : last->position;
    }

    /// Whether a sentence ends before this letter.
    bool startsASentence(std::size_t start) const
    {
        while (start > 0 && isSpace(text_[start - 1]))
            --start;
        return start > 0 && endsASentence(text_[start - 1]);
    }

    /// Whether a line from here to there holds a sentence's end and, torn from the rest of a sentence, a word alone
    /// after it at its end ("Oto / nieodebrane") or before it at its start ("prontos. Aproveite!").
    bool tearsASentence(std::size_t start, std::size_t end) const
    {
        std::vector<std::size_t> ends;
        for (const LineBreak& place : breaks_) {
            if (place.kind == BreakKind::sentenceEnd && place.position > start && place.position < end)
                ends.push_back(place.position);
        }
        if (ends.empty())
            return false;
        const auto isOneWord = [&](std::size_t from, std::size_t to) {
            while (to > from && isSpace(text_[to - 1]))
                --to;
            return std::ranges::none_of(text_.substr(from, to - from), isSpace);
        };
        const bool endsASentence = end == text_.size() || startsASentence(end);
        return (!startsASentence(start) && start > 0 && isOneWord(start, ends.front())) ||
               (!endsASentence && isOneWord(ends.back(), end));
    }

    bool tearsASentence(const std::vector<std::size_t>& starts) const
    {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (tearsASentence(starts[i], i + 1 < starts.size() ? starts[i + 1] : text_.size()))
                return true;
        }
        return false;
    }

    /// Whether a line from here to there holds a comma and runs the clause after it on past its end, within its
    /// sentence ("やめると、このゲームの / ピースは").
    bool runsOnAClause(std::size_t start, std::size_t end) const
    {
        const LineBreak* comma = nullptr;
        const LineBreak* ending = nullptr;
        for (const LineBreak& place : breaks_) {
            if (place.position > start && place.position < end && followsAComma(text_, place))
                comma = &place;
            else if (place.position > start && place.position < end && place.kind == BreakKind::sentenceEnd)
                comma = nullptr;
            if (place.position == end)
                ending = &place;
        }
        const bool endsAClause =
            ending && (ending->kind == BreakKind::clauseEnd || ending->kind == BreakKind::sentenceEnd);
        return comma && end < text_.size() && !endsAClause;
    }

    bool runsOnAClause(const std::vector<std::size_t>& starts) const
    {
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            if (runsOnAClause(starts[i], starts[i + 1]))
                return true;
        }
        return false;
    }

    /// Whether the text holds a sentence's end before its last.
    bool holdsTwoSentences() const
    {
        return std::ranges::any_of(breaks_,
                                   [](const LineBreak& place) { return place.kind == BreakKind::sentenceEnd; });
    }

    /// What another layout must do better.
    enum class Wanted { noPoorBreak, everySentenceEnded, noWordAloneAtTheEnd, noSentenceTorn, noClauseRunOn };

    /// Whether the text goes on this many lines, none wider than this, with no poor break, and, where asked, a break
    /// at every sentence's end or more than one word on the last line.
    bool fitsWithoutFaults(std::size_t lines, float width, Wanted wanted, bool isInABox = false) const
    {
        const bool breaksAtSentences = wanted == Wanted::everySentenceEnded;
        const bool keepsSentences = wanted == Wanted::noSentenceTorn;
        const bool keepsClauses = wanted == Wanted::noClauseRunOn;
        const std::size_t lastWord = wanted == Wanted::noWordAloneAtTheEnd ? lastWordStart() : text_.size();
        std::vector<const LineBreak*> places{nullptr};
        for (const LineBreak& place : breaks_) {
            if (!isPoor(place) && !tearsAWord(place))
                places.push_back(&place);
        }
        places.push_back(nullptr);
        const auto positionOf = [&](std::size_t k) {
            return k == 0 ? 0 : places[k] ? places[k]->position : text_.size();
        };
        // reached[j]: the fewest lines that end at place j.
        std::vector<std::size_t> reached(places.size(), lines + 1);
        reached[0] = 0;
        for (std::size_t i = 0; i + 1 < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size() && reached[i] < lines; ++j) {
                const float taken =
                    isInABox ? widthInABox(positionOf(i), positionOf(j)) : this->width(positionOf(i), positionOf(j));
                if (taken > width)
                    break;
                if (places[j] && tearsAPurpose(positionOf(i), *places[j]))
                    continue;
                if (j + 1 == places.size() && positionOf(i) >= lastWord)
                    continue;
                if (keepsSentences && tearsASentence(positionOf(i), positionOf(j)))
                    continue;
                if (keepsClauses && runsOnAClause(positionOf(i), positionOf(j)))
                    continue;
                reached[j] = std::min(reached[j], reached[i] + 1);
                if (breaksAtSentences && places[j] && places[j]->kind == BreakKind::sentenceEnd)
                    break;
            }
        }
        return reached.back() <= lines;
    }

private:
    std::u32string text_;
    SystemFont font_;
    std::vector<LineBreak> breaks_;
};

/// The languages whose lines are also weighed against their box, for their letters fill their squares and the width a
/// line takes is all that a layout needs to know: the box's width, and the lines it holds.
constexpr std::string_view kSquareLetters[] = {"zh", "zh-Hant", "ja", "ko"};
/// Chinese, whose two sentences on a line that they fill to within this share of its width run edge to edge.
constexpr std::string_view kChinese[] = {"zh", "zh-Hant"};
constexpr float kCrowdedRoom = 0.1f;

/// What is wrong with a label of Chinese, Japanese or Korean that another layout of as many lines in its box avoids: a
/// poor break, a clause run on past a comma; or two sentences of Chinese on one line edge to edge, where the box holds
/// a line each. Or nothing.
std::string faultInItsBox(const nlohmann::json& label, const LaidOut& laidOut, const Reader& reader,
                          const std::string& language)
{
    if (std::ranges::find(kSquareLetters, language) == std::end(kSquareLetters) || !label.contains("width"))
        return {};
    const std::size_t lines = laidOut.starts.size();
    const auto holds = label.at("holds").get<std::size_t>();
    const float width = label.at("width").get<float>();
    if (lines == 1) {
        const bool isCrowded = std::ranges::find(kChinese, language) != std::end(kChinese) && holds >= 2 &&
                               reader.holdsTwoSentences() &&
                               reader.widthInABox(0, laidOut.text.size()) > (1 - kCrowdedRoom) * width;
        return isCrowded ? "two sentences edge to edge on one line: " + label.dump() : std::string();
    }
    const float room = width * kMeasureSlack;
    const bool breaksPoorly = std::ranges::any_of(std::span(laidOut.starts).subspan(1),
                                                  [&](std::size_t start) { return reader.isPoorAt(start); });
    if (breaksPoorly && reader.fitsWithoutFaults(lines, room, Reader::Wanted::noPoorBreak, true))
        return "a poor break that its box avoids: " + label.dump();
    if (reader.runsOnAClause(laidOut.starts) &&
        reader.fitsWithoutFaults(lines, room, Reader::Wanted::noClauseRunOn, true))
        return "a clause run on past a line's end: " + label.dump();
    return {};
}

/// What is wrong with a label's lines that another layout of as many lines, within the width of its widest, avoids;
/// or nothing.
std::string faultOf(const nlohmann::json& label, const std::string& language, const StringTable& texts)
{
    const nlohmann::json& lines = label.at("lines");
    if (lines.empty())
        return {};
    const LaidOut laidOut = asWritten(join(lines), label.value("key", std::string()), language, texts);
    const Reader reader(laidOut, label.at("size").get<float>(), language);
    if (const std::string fault = faultInItsBox(label, laidOut, reader, language); !fault.empty())
        return fault;
    if (lines.size() < 2)
        return {};
    const auto restOfLines = std::span(laidOut.starts).subspan(1);
    // No line starts with a closing mark or ends with an opening one, whatever that costs.
    if (!std::ranges::all_of(restOfLines, [&](std::size_t start) { return reader.mayStartAt(start); }))
        return "a line starts where none may: " + label.dump();
    // Nor after a word bound to the next, whatever the box.
    if (std::ranges::any_of(restOfLines, [&](std::size_t start) { return reader.endsOnABoundWord(start); }))
        return "a line ends on a word bound to the next: " + label.dump();
    // Nor on a possessive: where no layout of its box keeps it with its noun, the words are written to fit.
    if (std::ranges::any_of(restOfLines, [&](std::size_t start) { return reader.endsOnAPossessive(start); }))
        return "a line ends on a possessive: " + label.dump();
    const bool breaksPoorly =
        std::ranges::any_of(restOfLines, [&](std::size_t start) { return reader.isPoorAt(start); }) ||
        reader.tearsAPurpose(laidOut.starts);
    const bool runsOver = reader.runsOverASentence(laidOut.starts);
    const bool isAnAlphabet = std::ranges::find(kAlphabets, language) != std::end(kAlphabets);
    // In an alphabet a word alone under a full line reads as one dropped from it, unless it is a sentence of its own;
    // so does one whose conjunction ends the line above ("mit Münzen und / Zauberstäben").
    const std::size_t lastStart = laidOut.starts.back();
    const bool leavesAWordAlone =
        isAnAlphabet && lastStart >= reader.lastWordStart() && !reader.startsASentence(lastStart);
    const bool tearsASentence =
        std::ranges::find(kSpacedWords, language) != std::end(kSpacedWords) && reader.tearsASentence(laidOut.starts);
    if (!breaksPoorly && !runsOver && !leavesAWordAlone && !tearsASentence)
        return {};
    float widest = 0;
    for (std::size_t i = 0; i < laidOut.starts.size(); ++i) {
        const std::size_t end = i + 1 < laidOut.starts.size() ? laidOut.starts[i + 1] : laidOut.text.size();
        widest = std::max(widest, reader.width(laidOut.starts[i], end));
    }
    // The box is at least as wide as its widest line: what fits in that fits in the box.
    const float room = widest * kMeasureSlack;
    // In an alphabet a poor break and a word alone are spared by a layout as wide as the box, where the gallery tells
    // it ("Chaque victoire / du jour / remplit la jauge").
    const float boxRoom = isAnAlphabet ? std::max(room, label.value("width", 0.0f) * kMeasureSlack) : room;
    if (breaksPoorly && reader.fitsWithoutFaults(lines.size(), boxRoom, Reader::Wanted::noPoorBreak))
        return "a poor break: " + label.dump();
    // A step smaller spares it as well, and the typesetter takes that step for it ("to get more / energy"): at the size
    // drawn, a layout within the box's width widened by the step.
    const float stepSmaller = label.value("width", 0.0f) / kShrinkStep;
    if (isAnAlphabet && breaksPoorly &&
        reader.fitsWithoutFaults(lines.size(), stepSmaller, Reader::Wanted::noPoorBreak))
        return "a poor break one step smaller: " + label.dump();
    if (runsOver && reader.fitsWithoutFaults(lines.size(), room, Reader::Wanted::everySentenceEnded))
        return "a sentence's end not taken: " + label.dump();
    if (leavesAWordAlone && reader.fitsWithoutFaults(lines.size(), boxRoom, Reader::Wanted::noWordAloneAtTheEnd))
        return "a word alone on the last line: " + label.dump();
    if (tearsASentence && reader.fitsWithoutFaults(lines.size(), room, Reader::Wanted::noSentenceTorn))
        return "a word torn from its sentence: " + label.dump();
    return {};
}

/// A label drawn under this share of the largest of its row looks a lesser choice than its neighbours.
constexpr float kLeastOfTheRow = 0.85f;
/// The language the layouts were drawn for: a row whose labels share one size is held to its size there too.
constexpr const char* kFirstLanguage = "en";

/// The cards of a help screen, which read as one set, stand within one step of shrinking of the largest, less the
/// rounding of sizes to a tenth; their letters are the language's own size, which English does not set.
constexpr float kLeastOfTheCards = 0.965f;

/// Labels that stand side by side, in the views whose names start so. A view shows the row where it shows two of its
/// keys or more: one alone is a title that borrows a caption's words.
struct Row {
    const char* name;
    const char* views;
    std::vector<std::string> keys;
    float least = kLeastOfTheRow;
    bool isHeldToTheFirstLanguage = true;
};

/// The three cards of a help screen, whose keys end in 1, 2 and 3.
Row helpCards(const char* name, const char* view, const std::string& key)
{
    return {name, view, {key + "1", key + "2", key + "3"}, kLeastOfTheCards, false};
}

const Row kRows[] = {
    {"the table's bottom bar",
     "",
     {"bottomLayer_btn_Set", "bottomLayer_btn_Themes", "bottomLayer_btn_NewGame", "bottomLayer_btn_Hint",
      "bottomLayer_btn_Undo"}},
    {"the settings' row titles", "settings-", {"SetLaley_Des_Draw3",         "SetLaley_Des_Sound",
                                               "SetLaley_Des_AutoHints",     "SetLaley_Des_AutoHintsAnimation",
                                               "SetLaley_Des_CardMoveTip",   "SetLaley_Des_AutoCard",
                                               "SetLaley_Des_LeftHanded",    "SetLaley_Des_NoMoveTip",
                                               "SetLaley_Des_FontSize",      "SetLaley_Des_CardFont",
                                               "SetLaley_Des_ActionSpeed",   "SetLaley_Des_Language",
                                               "SetLaley_Des_English",       "Save_Title",
                                               "SetLaley_Des_Statistics",    "SetLaley_Des_HowToPlay",
                                               "SetLaley_Des_Support",       "Setting_PrivacySettings",
                                               "SetLaley_Des_PrivacyPolicy", "SetLaley_Des_TermsOfService",
                                               "SetLaley_Des_Quit"}},
    {"the settings' second lines", "settings-", {"SetLaley_Des_CardMoveTip1", "SetLaley_Des_AutoCard1"}},
    {"the rescue's answers", "flow-rescue", {"MagicWand_TryNow", "MagicWand_Later"}},
    // German switches on with one long word, «Einschalten», which fills its button at 0.83 of the English letters.
    {"the auto-move tip's answers",
     "flow-auto-move",
     {"AutoCardTipLayer_Btn_Later", "AutoCardTipLayer_Btn_TryNow"},
     0.82f},
    {"the one-more-game answers", "flow-one-more-game", {"OneMoreGame_Menu", "OneMoreGame_Random"}},
    helpCards("the daily help's cards", "flow-daily-help", "VictoryHelp_Des"),
    helpCards("the pass help's cards", "pass-help", "Pass_HelpDes"),
    helpCards("the puzzle help's cards", "puzzle-help", "PuzzleLayer_Tip_"),
    helpCards("the league help's cards", "ranked-help", "LeagueRush_Help"),
};

/// The sizes of the row's labels in a view, or none where the view does not show the row.
std::vector<float> sizesOf(const Row& row, const nlohmann::json& labels)
{
    std::vector<float> sizes;
    std::set<std::string> keys;
    for (const nlohmann::json& label : labels) {
        const std::string key = label.value("key", std::string());
        if (std::ranges::find(row.keys, key) != row.keys.end()) {
            sizes.push_back(label.at("size").get<float>());
            keys.insert(key);
        }
    }
    return keys.size() >= 2 ? sizes : std::vector<float>{};
}

/// Each label of a row drawn under its share of the largest of the row, in its own language or in the first; and a
/// row that a language never shows, which would leave the check nothing to read.
std::vector<std::string> unevenRows(const std::map<std::string, nlohmann::json>& languages)
{
    std::vector<std::string> faults;
    const nlohmann::json& first = languages.at(kFirstLanguage);
    for (const Row& row : kRows) {
        for (const auto& [language, views] : languages) {
            bool isShown = false;
            for (const auto& [view, labels] : views.items()) {
                const std::vector<float> own = sizesOf(row, labels);
                if (!view.starts_with(row.views) || own.empty())
                    continue;
                isShown = true;
                const std::vector<float> firsts =
                    row.isHeldToTheFirstLanguage && first.contains(view) ? sizesOf(row, first.at(view)) : own;
                const float largest = std::max(std::ranges::max(own), firsts.empty() ? 0 : std::ranges::max(firsts));
                if (std::ranges::min(own) < row.least * largest)
                    faults.push_back(language + " " + view + ", " + row.name + ": " + nlohmann::json(own).dump() +
                                     " beside " + std::to_string(largest));
            }
            if (!isShown)
                faults.push_back(language + " never shows " + row.name);
        }
    }
    return faults;
}

/// Time left reads in every language at this share at least of the size of the English letters in its place, less the
/// rounding of sizes to a tenth.
constexpr float kLeastOfTheLetters = 0.8f;
constexpr float kSizeRounding = 0.05f;

/// Whether a label without a key reads as days and hours in letters: "13d 23h", "2d".
bool isLetteredTimeLeft(const nlohmann::json& label)
{
    const nlohmann::json& lines = label.at("lines");
    if (label.value("key", std::string()) != "" || lines.size() != 1)
        return false;
    const std::string text = lines[0].get<std::string>();
    return text.find('d') != std::string::npos && std::isdigit(static_cast<unsigned char>(text[0])) &&
           text.find_first_not_of("0123456789dh ") == std::string::npos;
}

/// Each time left drawn under its share of the English letters in the same view and place, where the views list their
/// labels alike in every language.
std::vector<std::string> smallTimesLeft(const std::map<std::string, nlohmann::json>& languages)
{
    std::vector<std::string> faults;
    std::size_t found = 0;
    for (const auto& [view, labels] : languages.at(kFirstLanguage).items()) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!isLetteredTimeLeft(labels[i]))
                continue;
            ++found;
            const float least = kLeastOfTheLetters * labels[i].at("size").get<float>() - kSizeRounding;
            for (const auto& [language, views] : languages) {
                const nlohmann::json own =
                    views.contains(view) && views.at(view).size() > i ? views.at(view)[i] : nullptr;
                if (own.is_null() || own.value("key", std::string()) != "")
                    faults.push_back(language + " " + view + " shows no time left where English shows " +
                                     labels[i].dump());
                else if (own.at("size").get<float>() < least)
                    faults.push_back(language + " " + view + ", time left under " + std::to_string(least) + ": " +
                                     own.dump());
            }
        }
    }
    if (found == 0)
        faults.push_back("no view shows time left");
    return faults;
}

using GalleryLinesTest = EngineTest;

TEST_F(GalleryLinesTest, NoLineBreaksPoorlyWhereAsManyLinesCanAvoidItAndNoLabelStandsFarBelowItsRow)
{
    std::vector<std::unique_ptr<drive::TemporaryFolder>> folders;
    for (std::size_t first = 0; first < std::size(kLanguages); first += kAtOnce) {
        std::vector<std::unique_ptr<Process>> galleries;
        for (std::size_t i = first; i < std::min(first + kAtOnce, std::size(kLanguages)); ++i) {
            folders.push_back(std::make_unique<drive::TemporaryFolder>());
            galleries.push_back(std::make_unique<Process>(std::vector<std::string>{
                Process::built("gallery"), folders.back()->getPath(), "--check-only", "--language", kLanguages[i]}));
        }
        for (const auto& gallery : galleries) {
            const Process::Result result = gallery->finish();
            EXPECT_EQ(result.exitCode, 0) << result.output;
        }
    }

    std::map<std::string, nlohmann::json> languages;
    const StringTable written = readStringTable("Text/GameText.plist").value_or(StringTable{});
    ASSERT_FALSE(written.empty());
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        const std::string texts = files().read(folders[i]->getPath() + "texts.json").value_or("{}");
        const nlohmann::json& views = languages[kLanguages[i]] = nlohmann::json::parse(texts);
        EXPECT_GT(views.size(), 400u) << kLanguages[i];
        for (const auto& [view, labels] : views.items()) {
            for (const nlohmann::json& label : labels) {
                const std::string fault = faultOf(label, kLanguages[i], written);
                EXPECT_TRUE(fault.empty()) << kLanguages[i] << " " << view << ": " << fault;
            }
        }
    }
    // Drawn once for both checks: the galleries of fourteen languages are the dearest part of the tests.
    for (const std::string& fault : unevenRows(languages))
        ADD_FAILURE() << fault;
    for (const std::string& fault : smallTimesLeft(languages))
        ADD_FAILURE() << fault;
}

}  // namespace
