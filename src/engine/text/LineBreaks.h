#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// What a reader meets where a line breaks. Each kind has its cost in the language's table (`Typesetting`); the
/// typesetter adds them up with the room each line leaves and takes the layout that costs least.
enum class BreakKind {
    /// After a stop that ends a sentence ("Enjoy! / ...").
    sentenceEnd,
    /// After a comma, a colon or a semicolon.
    clauseEnd,
    /// Before a conjunction, which opens a clause ("verzamel sleutels / en haal beloningen op.").
    beforeConjunction,
    /// Before a word that opens a phrase of purpose, which starts its line as a clause does ("Win games / to earn free
    /// spins", "Победите, / чтобы забрать их").
    beforePurpose,
    /// Before an article or a preposition, which opens a phrase ("Clear the statistics / of all three modes?").
    beforePhrase,
    /// Where a phrase of Chinese or Japanese ends, at a mark of the texts' own (U+200B) or as the letters tell (before
    /// 即可 or 也, after 的); after a closing bracket, before an opening one.
    phrase,
    /// Between two words; in Chinese, at a mark between two words of one phrase.
    word,
    /// After a name in quotes, which English sets before the word it names ("“Summer Days” themes").
    afterQuotes,
    /// After a Korean word of one syllable (새, 이, 한), which mostly belongs to the word after it.
    afterSyllable,
    /// Between two characters of a text without spaces, where nothing tells whether a word ends.
    letters,
    /// After the hyphen of a compound.
    hyphen,
    /// Inside what is most likely one word: a compound of kanji, a katakana word, a number and its counter; in Chinese,
    /// a mark before 的 or before the word of place that ends a noun ("物品 / 上").
    insideWord,
    /// Between two characters of Chinese or Japanese that carries marks at its phrases, where there is none: a torn
    /// phrase.
    unmarked,
    /// After an article, a possessive, a short preposition or a word that opens a phrase of purpose ("the", "pour",
    /// "zum", "чтобы"); after a Vietnamese word that stands before its verb ("đã / sẵn sàng"); after a Japanese
    /// particle that joins two nouns of a list ("コインか / 魔法の杖"), or after a Japanese or Korean possessive
    /// ("ゲームの / ピース", "게임의 / 퍼즐"); inside a Korean range ("A부터 / K까지"), and before a Korean helper verb
    /// ("모아 / 보세요").
    afterLeaningWord,
    /// After a conjunction, which a reader minds less there than an article ("und", "y").
    afterConjunction,
    /// After a word that the language never leaves at the end of a line (Polish "i", "w"; Russian "в", "на"; Japanese
    /// "この").
    afterBoundWord,
    /// After a number, a quantifier or a comparative that counts the word after it ("mất 2 / điểm hạng", "wszystkie /
    /// korony", "more / energy"); between the numbers of a list at their comma ("10顶、 / 20顶"), and between the list
    /// and the noun it counts ("20顶或全部 / 皇冠").
    afterNumber,
    /// At the conjunction that joins a list of numbers ("10, 20 / or all crowns", "20顶 / 或全部", "20개 / 또는 전부"),
    /// which keeps them together less than a comma does but still parts them.
    inNumberList,
    /// Before a number that ends a sentence, which belongs to the words before it ("очки лиги: / 2.").
    beforeClosingNumber,
    /// Before a word that leans on the one before it ("pnij / się").
    beforeLeaningBack,
    /// Inside a word that is wider than its line, where nothing else fits.
    forced,
};
inline constexpr int kBreakKinds = static_cast<int>(BreakKind::forced) + 1;

struct LineBreak {
    /// The line that follows starts at this character.
    std::size_t position;
    BreakKind kind;
    /// Inside a name in quotes ("“Dia / dos Namorados”"), which a reader takes in as one.
    bool isInsideQuotes = false;
    /// Inside a short phrase of purpose ("para tener / energía"), which a reader takes in as one where it fits a
    /// line: where it starts.
    std::optional<std::size_t> insidePurposeFrom = {};
    /// After an article, which goes down with its noun: on the last line the two are a word alone ("remplit / la
    /// jauge").
    bool isAfterAnArticle = false;
};

/// U+2060, the word joiner: written between two letters, it keeps them on one line. It takes no room.
inline constexpr char32_t kWordJoiner = 0x2060;
/// U+200B, the zero-width space: a place where a line may break, which takes no room and is not drawn. The texts of
/// Chinese and Japanese carry one where each phrase ends.
inline constexpr char32_t kZeroWidthSpace = 0x200b;

/// What a layout costs the reader, one table per language: each break by its kind, the room each line leaves, a stub
/// on the last line, a line more than the fewest, and a step of shrinking. The typesetter takes the layout of least
/// cost among all that the box allows.
struct Typesetting {
    float costOf[kBreakKinds];
    /// A break inside a name in quotes, or inside a short phrase of purpose, costs this on top of its kind.
    float insideQuotes;
    float insidePurpose;
    /// What the room left at the end of a line costs, against its share of the width squared: a line half empty costs
    /// a quarter of this.
    float raggedness;
    /// The last line's room weighs this share as much, for a last line ends where its sentence does.
    float lastLineWeight;
    /// A last line of at most this many letters that leaves more than this share of its width empty is a stub, which
    /// the eye falls on first; so is a last line of one word, or of one with its article or conjunction ("la jauge",
    /// "and wands"), where `loneWordIsAStub`, unless it is a sentence of its own ("Enjoy!").
    int stubLetters;
    float stubRoom;
    bool loneWordIsAStub;
    float stub;
    /// A sentence that starts inside a line and runs on past its end passes over the break its end offers, and
    /// leaves its first words apart from the rest ("All done! You are / connected"): the line costs this.
    float runOnSentence;
    /// A piece of a sentence on a line that holds the end of another, its first words at the line's end or its last
    /// at the start ("la roue. Chaque tour"), is torn from the rest the more, the shorter it is: it costs this, less
    /// as much again for each share of the line it fills up to `tornSentenceShare`, where it costs nothing. The last
    /// words are nearer the rest of their sentence, and cost nothing from half that share.
    float tornSentence;
    float tornSentenceShare;
    /// A clause that starts after a comma inside a line and runs on past its end, within its sentence, passes over the
    /// break the comma offers ("やめると、このゲームの / ピースは"): the line costs this. Chinese, Japanese and Korean
    /// start such a clause on a line of its own, even a line more where the box holds it; the alphabets weigh their
    /// commas, which part lists as often as clauses, by the break alone.
    float runOnClause;
    /// A line that holds a sentence's end inside it and leaves less than `crowdedRoom` of its width runs its sentences
    /// edge to edge, where they would read better a line each ("无牌可动？ / 点击牌库翻出新牌。"): in a box that holds
    /// a line more, it costs this.
    float crowdedSentences;
    float crowdedRoom;
    /// A piece of one word is torn whatever its width, where spaces part the words.
    bool loneWordIsTorn;
    /// A line more than the fewest, in a box tall enough for it, or in one that grows with its text.
    float extraLine;
    float extraLineInAGrowingBox;
    /// One step smaller, beyond the size at which the text fits, to spare its poorer breaks. No text shrinks more than
    /// one step for that.
    float shrinkStep;

    float cost(const LineBreak& place) const
    {
        return costOf[static_cast<int>(place.kind)] + (place.isInsideQuotes ? insideQuotes : 0) +
               (place.insidePurposeFrom ? insidePurpose : 0);
    }
};

/// The table of the language ("pl", "zh-Hant"), or of the paragraph's script where its letters tell (Chinese,
/// Japanese, Korean); Chinese and Japanese that carry marks at their phrases weigh their breaks by those.
const Typesetting& typesettingOf(std::u32string_view paragraph, std::string_view language = {});

/// The places where a paragraph (a text without line feeds) may break, in order, and what kind of break each is.
/// The language ("pl", "ru", "vi") adds its own rules; Chinese, Japanese and Korean are told by their letters.
std::vector<LineBreak> findLineBreaks(std::u32string_view paragraph, std::string_view language = {});

/// A line may break after a space, and its spaces at the end take no room.
bool isSpace(char32_t letter);
/// Stops and closing brackets, with which no line starts.
bool isClosingMark(char32_t letter);
/// Stops after which a new sentence starts.
bool endsASentence(char32_t letter);
/// Spaces, the zero-width space and the word joiner are not drawn.
bool isInvisible(char32_t letter);
/// Whether the break follows a comma, a colon or a semicolon that the text writes, as against a clause that its words
/// close.
bool followsAComma(std::u32string_view text, const LineBreak& place);

}  // namespace engine
