#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <limits>
#include <span>

namespace engine {
namespace {

/// Stops, which end a clause, and closing brackets: no line starts with either.
constexpr std::u32string_view kStops = U",.!?:;、。，．！？：；…‥";
constexpr std::u32string_view kClosingBrackets = U")]}%）］｝」』】》〉〕〗〙〛〟・”’";
/// Letters that lean on the one before: small kana, the long-vowel mark, the repetition marks.
constexpr std::u32string_view kLeaning =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ々〻ｧｨｩｪｫｬｭｮｯｰ";
/// Opening brackets: no line ends with one, and a line may break before one.
constexpr std::u32string_view kOpening = U"([{（［｛「『【《〈〔〖〘〚〝“‘";
/// Doubled to make one mark.
constexpr std::u32string_view kDoubled = U"…‥—―";

/// Japanese honorific prefixes, which belong to the kanji after them (お楽しみ, ご褒美).
constexpr std::u32string_view kPrefixes = U"おご";
/// Japanese particles of one kana, which end a phrase even between two kanji (王冠を獲得, 赤と黒).
constexpr std::u32string_view kParticles = U"をがにではもとのへやか";
/// Chinese words that end a phrase (的) or start one (都, 也, 才, 并, 或), whatever stands beside them.
constexpr std::u32string_view kChineseEndsPhrase = U"的";
constexpr std::u32string_view kChineseStartsPhrase = U"都也才并並或";

/// Words that lean on the word after them, after which a line breaks poorly: articles, possessives, short prepositions
/// and conjunctions ("the", "pour", "de", "und"), and the words of one letter that Polish and Russian never leave at
/// the end of a line ("monety i różdżki", "монеты и жезлы"). Written in small letters.
constexpr std::u32string_view kEnglishLeaning[] = {
    U"a",  U"an", U"the", U"my", U"your", U"his", U"her",  U"its",  U"our",  U"their", U"to",
    U"of", U"in", U"on",  U"at", U"by",   U"for", U"with", U"from", U"into", U"and",   U"or",
};
constexpr std::u32string_view kFrenchLeaning[] = {
    U"le",  U"la",    U"les",  U"un",    U"une",  U"des",  U"du",    U"de", U"au",  U"aux", U"ce",
    U"cet", U"cette", U"ces",  U"mon",   U"ma",   U"mes",  U"ton",   U"ta", U"tes", U"son", U"sa",
    U"ses", U"notre", U"nos",  U"votre", U"vos",  U"leur", U"leurs", U"à",  U"en",  U"par", U"pour",
    U"sur", U"sous",  U"dans", U"avec",  U"sans", U"chez", U"vers",  U"et", U"ou",
};
constexpr std::u32string_view kSpanishLeaning[] = {
    U"el", U"la",  U"los", U"las", U"lo",   U"un",  U"una",     U"unos",    U"unas",     U"al",       U"del",
    U"mi", U"mis", U"tu",  U"tus", U"su",   U"sus", U"nuestro", U"nuestra", U"nuestros", U"nuestras", U"a",
    U"de", U"en",  U"con", U"por", U"para", U"sin", U"se",      U"y",       U"e",        U"o",        U"u",
};
constexpr std::u32string_view kPortugueseLeaning[] = {
    U"o",     U"a",     U"os",  U"as",    U"um",   U"uma",    U"uns", U"umas", U"do",  U"da",   U"dos",  U"das",
    U"no",    U"na",    U"nos", U"nas",   U"ao",   U"aos",    U"à",   U"às",   U"num", U"numa", U"pelo", U"pela",
    U"pelos", U"pelas", U"meu", U"minha", U"meus", U"minhas", U"teu", U"tua",  U"seu", U"sua",  U"seus", U"suas",
    U"nosso", U"nossa", U"de",  U"em",    U"por",  U"para",   U"com", U"sem",  U"se",  U"e",    U"ou",
};
constexpr std::u32string_view kItalianLeaning[] = {
    U"il",    U"lo",    U"la",    U"i",     U"gli",    U"le",     U"un",    U"uno",   U"una",  U"del",
    U"dello", U"della", U"dei",   U"degli", U"delle",  U"al",     U"allo",  U"alla",  U"ai",   U"agli",
    U"alle",  U"dal",   U"dalla", U"dai",   U"dalle",  U"nel",    U"nello", U"nella", U"nei",  U"nelle",
    U"sul",   U"sulla", U"sui",   U"sulle", U"mio",    U"mia",    U"tuo",   U"tua",   U"tuoi", U"tue",
    U"suo",   U"sua",   U"suoi",  U"sue",   U"nostro", U"nostra", U"di",    U"a",     U"da",   U"in",
    U"con",   U"su",    U"per",   U"tra",   U"fra",    U"e",      U"ed",    U"o",
};
constexpr std::u32string_view kDutchLeaning[] = {
    U"de",  U"het", U"een", U"mijn", U"jouw", U"uw",   U"onze", U"hun", U"van",  U"in", U"op", U"aan",
    U"met", U"om",  U"te",  U"tot",  U"voor", U"naar", U"bij",  U"uit", U"door", U"en", U"of",
};
constexpr std::u32string_view kGermanLeaning[] = {
    U"der",   U"die",    U"das",  U"den",   U"dem",    U"des",  U"ein",   U"eine",   U"einen",  U"einem",
    U"einer", U"eines",  U"mein", U"meine", U"meinen", U"dein", U"deine", U"deinen", U"deinem", U"deiner",
    U"unser", U"unsere", U"ihre", U"ihren", U"zu",     U"zum",  U"zur",   U"im",     U"am",     U"ins",
    U"an",    U"auf",    U"aus",  U"bei",   U"mit",    U"nach", U"von",   U"vom",    U"vor",    U"für",
    U"um",    U"in",     U"über", U"durch", U"ohne",   U"und",  U"oder",
};
/// Polish words of one letter never end a line; its prepositions of two lean on the next word as well, but a reader
/// would rather meet one at the end of a line than see the paragraph grow a line for it ("Do / zobaczenia").
constexpr std::u32string_view kPolishLeaning[] = {U"a", U"i", U"o", U"u", U"w", U"z"};
constexpr std::u32string_view kPolishLeaningAtNoCost[] = {
    U"na", U"do", U"za", U"od", U"po", U"we", U"ze", U"ku",
};
/// Russian sets its two-letter prepositions with the next word as well ("ранг / до первого места").
constexpr std::u32string_view kRussianLeaning[] = {
    U"а", U"и", U"о", U"у", U"я", U"с", U"к", U"в", U"до", U"на", U"за", U"по", U"от", U"из",
};

/// The conjunctions among them, which a number does not lean on.
constexpr std::u32string_view kEnglishConjunctions[] = {U"and", U"or"};
constexpr std::u32string_view kFrenchConjunctions[] = {U"et", U"ou"};
constexpr std::u32string_view kSpanishConjunctions[] = {U"y", U"e", U"o", U"u"};
constexpr std::u32string_view kPortugueseConjunctions[] = {U"e", U"ou"};
constexpr std::u32string_view kItalianConjunctions[] = {U"e", U"ed", U"o"};
constexpr std::u32string_view kDutchConjunctions[] = {U"en", U"of"};
constexpr std::u32string_view kGermanConjunctions[] = {U"und", U"oder"};
constexpr std::u32string_view kPolishConjunctions[] = {U"a", U"i"};
constexpr std::u32string_view kRussianConjunctions[] = {U"а", U"и"};

/// Words that lean on the word before them, with which no line starts ("pnij się").
constexpr std::u32string_view kPolishLeaningBack[] = {U"się"};
constexpr std::u32string_view kRussianLeaningBack[] = {U"ли", U"же", U"бы"};

struct LeaningWords {
    std::string_view language;
    std::span<const std::u32string_view> words;
    std::span<const std::u32string_view> conjunctions;
    std::span<const std::u32string_view> leaningBack = {};
    /// Whether a break after a leaning word takes another line rather than be left at the end of one, and more words
    /// that lean on the next but are spared only where that costs nothing.
    bool takesALine = false;
    std::span<const std::u32string_view> atNoCost = {};
};
constexpr LeaningWords kLeaningWords[] = {
    {"en", kEnglishLeaning, kEnglishConjunctions},
    {"fr", kFrenchLeaning, kFrenchConjunctions},
    {"es", kSpanishLeaning, kSpanishConjunctions},
    {"pt", kPortugueseLeaning, kPortugueseConjunctions},
    {"it", kItalianLeaning, kItalianConjunctions},
    {"nl", kDutchLeaning, kDutchConjunctions},
    {"de", kGermanLeaning, kGermanConjunctions},
    {"pl", kPolishLeaning, kPolishConjunctions, kPolishLeaningBack, true, kPolishLeaningAtNoCost},
    {"ru", kRussianLeaning, kRussianConjunctions, kRussianLeaningBack, true},
};

/// A word starts after these, or after a space, or where the paragraph starts.
constexpr std::u32string_view kBeforeAWord = U"([{\"„«‘“¿¡";

/// What each script asks of the typesetter. In Japanese and Korean a stub is a few letters on less than half the line.
/// In an alphabet it is a word alone, or a word or two on less than a third of the line: under a full line it reads as
/// one dropped from the line above. In Vietnamese it is any last line on less than half of it, for a syllable there
/// reads as a word torn in two.
constexpr Weighing kWordsMarked{
    .weighsEveryBreak = true, .stubLetters = 4, .stubRoom = 0.5f, .loneWordIsAStub = false, .shortRoom = 1};
constexpr Weighing kChinese{
    .weighsEveryBreak = true, .stubLetters = 0, .stubRoom = 1, .loneWordIsAStub = false, .shortRoom = 1};
constexpr Weighing kAlphabet{.weighsEveryBreak = false,
                             .stubLetters = std::numeric_limits<int>::max(),
                             .stubRoom = 2.0f / 3,
                             .loneWordIsAStub = true,
                             .shortRoom = 0.5f};
constexpr Weighing kVietnamese{.weighsEveryBreak = false,
                               .stubLetters = std::numeric_limits<int>::max(),
                               .stubRoom = 0.5f,
                               .loneWordIsAStub = false,
                               .shortRoom = 1};

enum class Kind { hiragana, katakana, ideograph, hangul, other };

bool isIn(std::u32string_view set, char32_t letter)
{
    return set.find(letter) != set.npos;
}

bool isIdeograph(char32_t letter)
{
    return (letter >= 0x2e80 && letter <= 0x2fdf) || (letter >= 0x3005 && letter <= 0x3007) ||
           (letter >= 0x3021 && letter <= 0x3029) || (letter >= 0x3038 && letter <= 0x303b) ||
           (letter >= 0x3400 && letter <= 0x4dbf) || (letter >= 0x4e00 && letter <= 0x9fff) ||
           (letter >= 0xf900 && letter <= 0xfaff) || (letter >= 0x20000 && letter <= 0x3134f);
}

Kind kindOf(char32_t letter)
{
    if ((letter >= 0x3041 && letter <= 0x309a) || letter == 0x309d || letter == 0x309e)
        return Kind::hiragana;
    if ((letter >= 0x30a1 && letter <= 0x30fa) || (letter >= 0x30fc && letter <= 0x30ff) ||
        (letter >= 0x31f0 && letter <= 0x31ff) || (letter >= 0xff66 && letter <= 0xff9d))
        return Kind::katakana;
    if ((letter >= 0xac00 && letter <= 0xd7a3) || (letter >= 0x1100 && letter <= 0x11ff) ||
        (letter >= 0x3131 && letter <= 0x318e))
        return Kind::hangul;
    return isIdeograph(letter) ? Kind::ideograph : Kind::other;
}

/// A letter of Chinese or Japanese, not a mark.
bool isHanOrKana(char32_t letter)
{
    const Kind kind = kindOf(letter);
    return kind != Kind::other && kind != Kind::hangul;
}

bool isKana(char32_t letter)
{
    const Kind kind = kindOf(letter);
    return kind == Kind::hiragana || kind == Kind::katakana;
}

/// Scripts without spaces, with their marks and full-width forms: a line may break on either side of these.
bool breaksAround(char32_t letter)
{
    return ((letter >= 0x2e80 && letter <= 0x9fff) && kindOf(letter) != Kind::hangul) ||
           (letter >= 0xf900 && letter <= 0xfaff) || (letter >= 0xff00 && letter <= 0xffef) ||
           (letter >= 0x20000 && letter <= 0x3134f);
}

bool isDigit(char32_t letter)
{
    return (letter >= '0' && letter <= '9') || (letter >= 0xff10 && letter <= 0xff19);
}

bool isJoiner(char32_t letter)
{
    return letter == kWordJoiner || letter == 0xfeff;
}

/// Whether a language ("pl", "pl-PL") is the one of this tag.
bool isLanguage(std::string_view language, std::string_view tag)
{
    return language.starts_with(tag) &&
           (language.size() == tag.size() || language[tag.size()] == '-' || language[tag.size()] == '_');
}

/// The words of this language that belong to the word after them.
LeaningWords leaningWordsOf(std::string_view language)
{
    for (const LeaningWords& words : kLeaningWords) {
        if (isLanguage(language, words.language))
            return words;
    }
    return {};
}

/// The small letter of a capital of the Latin alphabets that the tables use, or of Cyrillic; other letters as they are.
char32_t smallLetter(char32_t letter)
{
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 0xc0 && letter <= 0xde && letter != 0xd7) ||
        (letter >= 0x410 && letter <= 0x42f))
        return letter + 0x20;
    if (letter >= 0x400 && letter <= 0x40f)
        return letter + 0x50;
    // In Latin Extended-A the capital comes first, on an even code but for Ĺ to Ň and Ź to Ž.
    const bool isOddPaired = (letter >= 0x139 && letter <= 0x148) || (letter >= 0x179 && letter <= 0x17e);
    if (letter >= 0x100 && letter <= 0x17f && letter != 0x138 && letter != 0x149 &&
        letter % 2 == (isOddPaired ? 1u : 0u))
        return letter + 1;
    return letter;
}

class Breaker {
public:
    Breaker(std::u32string_view text, std::string_view language)
        : text_(text), japanese_(std::ranges::any_of(text, isKana)), leaning_(leaningWordsOf(language))
    {
    }

    BreakQuality before(std::size_t i) const
    {
        const char32_t left = text_[i - 1];
        const char32_t right = text_[i];
        if (isSpace(right) || isJoiner(left) || isJoiner(right) || isClosingMark(right) || isIn(kLeaning, right) ||
            isIn(kOpening, left) || (left == right && isIn(kDoubled, left)))
            return BreakQuality::never;
        if (isSpace(left))
            return afterSpace(i);
        // A compound keeps its hyphen at the end of the line, though a space is the better place.
        if (left == '-' && !isDigit(right))
            return BreakQuality::fair;
        if (!breaksAround(left) && !breaksAround(right))
            return BreakQuality::never;
        if (isHanOrKana(left) && isHanOrKana(right) && standsAlone(i))
            return BreakQuality::never;
        if (isIn(kStops, left))
            return BreakQuality::best;
        // A Japanese particle belongs to the quotation before it (「春の訪れ」のテーマ).
        if (isClosingMark(left))
            return japanese_ && kindOf(right) == Kind::hiragana ? BreakQuality::fair : BreakQuality::good;
        if (isIn(kOpening, right))
            return BreakQuality::good;
        return japanese_ ? inJapanese(i) : inChinese(i);
    }

    /// Whether a poor break here is worth a line: in a language whose short words never end one, unless the word
    /// before it is one that may.
    bool takesALine(std::size_t i) const { return leaning_.takesALine && !isAnyOf(wordBefore(i), leaning_.atNoCost); }

private:
    /// After a stop the best place of all; after a Korean word of one syllable (새, 이, 한) a poorer one, for it
    /// mostly belongs to the word after it; and a poor one after a word that the language keeps with the next.
    BreakQuality afterSpace(std::size_t i) const
    {
        std::size_t end = i - 1;
        while (end > 0 && isSpace(text_[end - 1]))
            --end;
        if (end == 0)
            return BreakQuality::good;
        const char32_t last = text_[end - 1];
        if (isIn(kStops, last))
            return BreakQuality::best;
        const std::u32string_view before = wordBefore(i);
        if (leansOnTheNext(before))
            return BreakQuality::poor;
        if (isNumber(before) && !isAnyOf(wordAt(i), leaning_.conjunctions))
            return BreakQuality::poor;
        if (isAnyOf(wordAt(i), leaning_.leaningBack))
            return BreakQuality::poor;
        return before.size() == 1 && kindOf(last) == Kind::hangul ? BreakQuality::fair : BreakQuality::good;
    }

    /// The word before the spaces that end before this letter, from a space or an opening mark.
    std::u32string_view wordBefore(std::size_t i) const
    {
        std::size_t end = i;
        while (end > 0 && isSpace(text_[end - 1]))
            --end;
        if (end == 0)
            return {};
        // The word holds its last letter, even a mark that would start another.
        std::size_t start = end - 1;
        while (start > 0 && !isSpace(text_[start - 1]) && !isIn(kBeforeAWord, text_[start - 1]))
            --start;
        return text_.substr(start, end - start);
    }

    bool leansOnTheNext(std::u32string_view word) const
    {
        return isAnyOf(word, leaning_.words) || isAnyOf(word, leaning_.atNoCost);
    }

    /// A number belongs to what it counts ("2 de tus puntos"), in the languages that keep words with the next, but
    /// not to a conjunction after it ("Reúne 48 y completa").
    bool isNumber(std::u32string_view word) const
    {
        return !leaning_.words.empty() && std::ranges::all_of(word, isDigit);
    }

    /// The word that starts here, up to a space or a stop.
    std::u32string_view wordAt(std::size_t i) const
    {
        std::size_t end = i;
        while (end < text_.size() && !isSpace(text_[end]) && !isClosingMark(text_[end]))
            ++end;
        return text_.substr(i, end - i);
    }

    static bool isAnyOf(std::u32string_view word, std::span<const std::u32string_view> words)
    {
        return std::ranges::any_of(
            words, [word](std::u32string_view listed) { return std::ranges::equal(word, listed, {}, smallLetter); });
    }

    /// A letter alone before a stop, or alone on the last line.
    bool standsAlone(std::size_t i) const
    {
        return i + 1 == text_.size() || isClosingMark(text_[i + 1]) || isSpace(text_[i + 1]);
    }

    bool isPrefix(std::size_t i) const
    {
        return isIn(kPrefixes, text_[i]) && i + 1 < text_.size() && isIdeograph(text_[i + 1]) &&
               (i == 0 || !isIdeograph(text_[i - 1]));
    }

    /// One kana between kanji that is no particle is okurigana inside a compound verb (受け取る, 取り出す).
    bool isInsideCompound(std::size_t i) const
    {
        return i > 0 && i + 1 < text_.size() && isIdeograph(text_[i - 1]) && isIdeograph(text_[i + 1]) &&
               !isIn(kParticles, text_[i]);
    }

    /// A phrase runs from its kanji or katakana to the end of the kana that follow: its okurigana and particles.
    BreakQuality inJapanese(std::size_t i) const
    {
        const Kind left = kindOf(text_[i - 1]);
        const Kind right = kindOf(text_[i]);
        if (left == Kind::hiragana) {
            if (right == Kind::hiragana)
                return isPrefix(i) ? BreakQuality::good : BreakQuality::fair;
            const bool isWordInside = right == Kind::ideograph && (isPrefix(i - 1) || isInsideCompound(i - 1));
            return isWordInside ? BreakQuality::poor : BreakQuality::good;
        }
        if ((left == Kind::ideograph && right == Kind::katakana) ||
            (left == Kind::katakana && right == Kind::ideograph))
            return BreakQuality::good;
        if (left == Kind::ideograph || left == Kind::katakana)
            return right == Kind::other ? BreakQuality::fair : BreakQuality::poor;
        // A number keeps its counter, a word its particle.
        return left == Kind::other && right != Kind::other ? BreakQuality::poor : BreakQuality::fair;
    }

    /// Chinese marks no words; a few that start or end a phrase are known, and a number keeps its measure word.
    BreakQuality inChinese(std::size_t i) const
    {
        const char32_t left = text_[i - 1];
        const char32_t right = text_[i];
        if (isDigit(left) && isHanOrKana(right))
            return BreakQuality::poor;
        if (!isIdeograph(left) || !isIdeograph(right))
            return BreakQuality::fair;
        const bool isCounted = i >= 2 && isDigit(text_[i - 2]);
        const bool startsPhrase =
            isIn(kChineseStartsPhrase, right) || (right == U'即' && i + 1 < text_.size() && text_[i + 1] == U'可');
        return isCounted || startsPhrase || isIn(kChineseEndsPhrase, left) ? BreakQuality::good : BreakQuality::fair;
    }

    std::u32string_view text_;
    bool japanese_;
    LeaningWords leaning_;
};

}  // namespace

bool isSpace(char32_t letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == 0x200b || letter == 0x3000;
}

bool isClosingMark(char32_t letter)
{
    return isIn(kStops, letter) || isIn(kClosingBrackets, letter);
}

bool isInvisible(char32_t letter)
{
    return isSpace(letter) || isJoiner(letter);
}

Weighing weighingOf(std::u32string_view paragraph, std::string_view language)
{
    if (std::ranges::any_of(paragraph,
                            [](char32_t letter) { return isKana(letter) || kindOf(letter) == Kind::hangul; }))
        return kWordsMarked;
    if (std::ranges::any_of(paragraph, isHanOrKana))
        return kChinese;
    return isLanguage(language, "vi") ? kVietnamese : kAlphabet;
}

std::vector<LineBreak> findLineBreaks(std::u32string_view paragraph, std::string_view language)
{
    const Breaker breaker(paragraph, language);
    std::vector<LineBreak> breaks;
    for (std::size_t i = 1; i < paragraph.size(); ++i) {
        if (const BreakQuality quality = breaker.before(i); quality != BreakQuality::never)
            breaks.push_back({i, quality, false, quality == BreakQuality::poor && breaker.takesALine(i)});
    }
    return breaks;
}

}  // namespace engine
