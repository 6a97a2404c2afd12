#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>
#include <span>

namespace engine {
namespace {

/// Stops, which end a clause, and closing brackets: no line starts with either.
constexpr std::u32string_view kStops = U",.!?:;、。，．！？：；…‥";
constexpr std::u32string_view kClosingBrackets = U")]}%）］｝」』】》〉〕〗〙〛〟・”’»›";
/// Stops that end a sentence; the others end a clause.
constexpr std::u32string_view kSentenceEnds = U".!?。．！？…‥";
/// Letters that lean on the one before: small kana, the long-vowel mark, the repetition marks.
constexpr std::u32string_view kLeaning =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ々〻ｧｨｩｪｫｬｭｮｯｰ";
/// Opening brackets: no line ends with one, and a line may break before one.
constexpr std::u32string_view kOpening = U"([{（［｛「『【《〈〔〖〘〚〝“‘«‹„";
/// Quotation marks that open a name, and the marks that may close it.
struct Quotes {
    char32_t opening;
    std::u32string_view closing;
};
constexpr Quotes kQuotes[] = {
    {U'“', U"”“"}, {U'„', U"“”"}, {U'«', U"»"}, {U'‹', U"›"}, {U'「', U"」"}, {U'『', U"』"}, {U'"', U"\""},
};
/// Doubled to make one mark.
constexpr std::u32string_view kDoubled = U"…‥—―";

/// Japanese honorific prefixes, which belong to the kanji after them (お楽しみ, ご褒美).
constexpr std::u32string_view kPrefixes = U"おご";
/// Japanese particles of one kana, which end a phrase even between two kanji (王冠を獲得, 赤と黒).
constexpr std::u32string_view kParticles = U"をがにではもとのへやか";
/// Japanese particles that join the nouns of a list ("コインか魔法の杖", "赤と黒"): the first leans on the next. After
/// a verb "と" makes a condition, which ends a phrase ("勝つと / ルーレットが").
constexpr std::u32string_view kListParticles = U"かやと";
/// The kana that end a Japanese verb as it stands before "と" of a condition ("勝つと", "集めると"), which closes its
/// clause as a comma would.
constexpr std::u32string_view kJapaneseVerbEnds = U"うくすつぬふむゆるぐずづぶぷ";
/// Japanese words in て that are no verbs, and the endings of a verb that a stem in て takes.
constexpr std::u32string_view kJapaneseAdverbsInTe[] = {U"すべて", U"全て", U"初めて", U"改めて"};
constexpr std::u32string_view kJapaneseVerbEndings[] = {U"よう", U"ます", U"ない", U"る", U"た", U"い", U"ください"};
/// The words that close a Japanese clause of time ("手詰まりの / ときに").
constexpr std::u32string_view kJapaneseTimes[] = {U"とき", U"ときに", U"ときは"};
/// Japanese words that point at the noun after them, without which they never stand: they go down with it as a word
/// bound to the next does ("この端末"), and part from it only where the two are wider than a line.
constexpr std::u32string_view kJapaneseDemonstratives[] = {U"この", U"その", U"あの", U"どの"};
/// The kana that end a Japanese verb or adjective, after which "の" makes a noun of it ("置けるのは", "新しいの")
/// rather than joining a noun to the next as a possessive does ("ゲームの / ピース").
constexpr std::u32string_view kJapaneseNominalised = U"うくすつぬふむゆるぐずづぶぷたいだ";
/// Chinese words that end a phrase (的) or start one (都, 也, 才, 并, 或), whatever stands beside them.
constexpr std::u32string_view kChineseEndsPhrase = U"的";
constexpr std::u32string_view kChineseStartsPhrase = U"都也才并並或";
/// Where the texts mark the words of Chinese, the verbs that open a phrase when they stand as words of their own
/// ("魔法棒 / 能帮你", "也 / 会删除", "钥匙 / 可解锁"), and the words of place that stay with their noun ("物品上",
/// "模式中").
constexpr std::u32string_view kChineseModals = U"能会會";
constexpr std::u32string_view kChinesePlaces = U"上中里裡内內";
/// Numbers of Chinese, which keep their measure word ("三种", "每一级").
constexpr std::u32string_view kChineseNumerals = U"一二两兩三四五六七八九十百千万萬几幾";
/// Chinese conjunctions, which join the items of a list ("20顶或全部", "金币和奖杯").
constexpr std::u32string_view kChineseConjunctions[] = {U"或", U"或者", U"和", U"及", U"以及", U"与", U"與"};
/// Words of Chinese, Japanese and Korean that close a list of counts as "all" does ("10顶、20顶或全部皇冠",
/// "10個、20個、すべての王冠", "10개, 20개 또는 전부").
constexpr std::u32string_view kAllOfAList[] = {U"全部", U"所有", U"すべて", U"全て", U"전부", U"모두"};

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
    U"o",   U"a",    U"os",   U"as",   U"um",    U"uma",   U"uns",   U"umas",  U"do",   U"da",
    U"dos", U"das",  U"no",   U"na",   U"nos",   U"nas",   U"ao",    U"aos",   U"à",    U"às",
    U"num", U"numa", U"pelo", U"pela", U"pelos", U"pelas", U"meu",   U"minha", U"meus", U"minhas",
    U"teu", U"tua",  U"seu",  U"sua",  U"seus",  U"suas",  U"nosso", U"nossa", U"de",   U"em",
    U"por", U"para", U"com",  U"sem",  U"se",    U"e",     U"ou",    U"mais",  U"que",
};
constexpr std::u32string_view kItalianLeaning[] = {
    U"il",     U"lo",     U"la",    U"i",      U"gli",    U"le",     U"un",     U"uno",   U"una",  U"del",   U"dello",
    U"della",  U"dei",    U"degli", U"delle",  U"al",     U"allo",   U"alla",   U"ai",    U"agli", U"alle",  U"dal",
    U"dalla",  U"dai",    U"dalle", U"nel",    U"nello",  U"nella",  U"nei",    U"nelle", U"sul",  U"sulla", U"sui",
    U"sulle",  U"mio",    U"mia",   U"tuo",    U"tua",    U"tuoi",   U"tue",    U"suo",   U"sua",  U"suoi",  U"sue",
    U"nostro", U"nostra", U"di",    U"a",      U"da",     U"in",     U"con",    U"su",    U"per",  U"tra",   U"fra",
    U"e",      U"ed",     U"o",     U"questo", U"questa", U"questi", U"queste",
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
/// Polish words of one letter never end a line. Its prepositions lean on the next word as well, but a reader would
/// rather meet one at the end of a line than see the paragraph grow a line for it ("Do / zobaczenia"): its table
/// weighs them so.
constexpr std::u32string_view kPolishBound[] = {U"a", U"i", U"o", U"u", U"w", U"z"};
constexpr std::u32string_view kPolishLeaning[] = {
    U"na",   U"do",   U"za",  U"od",   U"po",   U"we",    U"ze",    U"ku",     U"dla",  U"bez",   U"nad",
    U"pod",  U"przy", U"lub", U"albo", U"oraz", U"przez", U"przed", U"między", U"obok", U"ponad", U"spod",
    U"znad", U"zza",  U"nie", U"ani",  U"że",   U"twój",  U"twoje", U"twoja",  U"swój",
};
/// Russian sets its words of one letter and its two-letter prepositions with the next word ("ранг / до первого
/// места"); its longer prepositions and "или" lean on it too.
constexpr std::u32string_view kRussianBound[] = {
    U"а",  U"и",  U"о",  U"у",  U"я",  U"с",  U"к",  U"в",  U"до",
    U"на", U"за", U"по", U"от", U"из", U"со", U"во", U"ко", U"об",
};
constexpr std::u32string_view kRussianLeaning[] = {
    U"для",   U"без",   U"под",   U"над",   U"при",   U"про",  U"через", U"перед", U"после",
    U"около", U"между", U"возле", U"обо",   U"из-за", U"или",  U"не",    U"ни",    U"ваш",
    U"ваши",  U"ваша",  U"ваше",  U"ваших", U"свои",  U"свой", U"свою",  U"вашей", U"вашу",
};

/// The conjunctions among them, which a number does not lean on.
constexpr std::u32string_view kEnglishConjunctions[] = {U"and", U"or"};
constexpr std::u32string_view kFrenchConjunctions[] = {U"et", U"ou"};
constexpr std::u32string_view kSpanishConjunctions[] = {U"y", U"e", U"o", U"u"};
constexpr std::u32string_view kPortugueseConjunctions[] = {U"e", U"ou"};
constexpr std::u32string_view kItalianConjunctions[] = {U"e", U"ed", U"o"};
constexpr std::u32string_view kDutchConjunctions[] = {U"en", U"of"};
constexpr std::u32string_view kGermanConjunctions[] = {U"und", U"oder"};
constexpr std::u32string_view kPolishConjunctions[] = {U"a", U"i", U"lub", U"albo", U"oraz"};
constexpr std::u32string_view kRussianConjunctions[] = {U"а", U"и", U"или"};
constexpr std::u32string_view kVietnameseConjunctions[] = {U"và", U"hoặc", U"hay"};
constexpr std::u32string_view kKoreanConjunctions[] = {U"및", U"또는"};

/// Vietnamese sets its prepositions, quantifiers and conjunctions with what follows them ("của / cả ba chế độ"), and
/// the words of tense, aspect and mood that stand before a verb ("đã sẵn sàng", "vẫn còn", "cũng bị xóa"), and the
/// copula ("là quà").
constexpr std::u32string_view kVietnameseLeaning[] = {
    U"của", U"các",  U"những", U"mọi",  U"cho", U"với", U"để",   U"trong", U"trên",  U"từ",
    U"tại", U"bằng", U"và",    U"hoặc", U"hay", U"mỗi", U"một",  U"nếu",   U"lên",   U"bị",
    U"đã",  U"sẽ",   U"đang",  U"cũng", U"vẫn", U"đều", U"chưa", U"hãy",   U"không", U"là",
};

/// Korean sets the words that point at a noun or count it with that noun ("모든 / 진행 상황이" reads as torn), and its
/// conjunctions with what follows them.
constexpr std::u32string_view kKoreanLeaning[] = {U"이", U"그", U"저", U"모든", U"각",
                                                  U"새", U"몇", U"매", U"및",   U"또는"};
/// The endings of a Korean verb that close a clause and join it to the next, as a comma would: "-고" (and), "-면"
/// (if), "-서", "-며", "-거나" (or) and "-지만" (but), and "때" (when) after one; "에서" after a noun is a
/// particle, and a few nouns end so too.
constexpr std::u32string_view kKoreanClauseEndings[] = {U"고", U"면", U"서", U"며", U"거나", U"지만"};
constexpr std::u32string_view kKoreanNounsInAnd[] = {U"효과", U"결과", U"사과", U"과"};
/// Korean nouns that end in "의" as the possessive does ("주의", caution; "회의", a meeting).
constexpr std::u32string_view kKoreanNounsInOf[] = {U"주의", U"회의", U"동의", U"의의", U"합의", U"논의",
                                                    U"정의", U"결의", U"모의", U"편의", U"예의", U"호의",
                                                    U"건의", U"문의", U"강의", U"유의", U"제의", U"창의"};
constexpr std::u32string_view kKoreanNounsLikeAnEnding[] = {U"최고", U"광고", U"앞면", U"뒷면", U"화면", U"어서"};
/// Korean helper verbs as the texts write them after a verb in -아 or -어, with which they make one predicate that the
/// spelling may even write solid ("모아 보세요", "확인해 주세요"): the verb leans on its helper.
constexpr std::u32string_view kKoreanHelperVerbs[] = {
    U"보세요", U"봐요",     U"보자",     U"볼까요", U"봅시다", U"주세요",   U"줘요",   U"줄게요",
    U"드려요", U"드릴게요", U"드립니다", U"두세요", U"둬요",   U"놓으세요", U"버려요",
};

/// Words that lean on the word before them, with which no line starts ("pnij się").
constexpr std::u32string_view kPolishLeaningBack[] = {U"się"};
constexpr std::u32string_view kRussianLeaningBack[] = {U"ли", U"же", U"бы"};

/// Numbers written as words, which keep what they count as figures do ("aller drei / Modi").
constexpr std::u32string_view kEnglishNumbers[] = {U"two", U"three", U"four", U"five", U"six", U"ten"};
constexpr std::u32string_view kFrenchNumbers[] = {U"deux", U"trois", U"quatre", U"cinq", U"six", U"dix"};
constexpr std::u32string_view kSpanishNumbers[] = {U"dos", U"tres", U"cuatro", U"cinco", U"seis", U"diez"};
constexpr std::u32string_view kPortugueseNumbers[] = {U"dois", U"duas", U"três", U"quatro", U"cinco", U"seis", U"dez"};
constexpr std::u32string_view kItalianNumbers[] = {U"due", U"tre", U"quattro", U"cinque", U"sei", U"dieci"};
constexpr std::u32string_view kDutchNumbers[] = {U"twee", U"drie", U"vier", U"vijf", U"zes", U"tien"};
constexpr std::u32string_view kGermanNumbers[] = {U"zwei", U"drei", U"vier", U"fünf", U"sechs", U"zehn"};
constexpr std::u32string_view kPolishNumbers[] = {U"dwa",    U"dwie",     U"dwóch", U"trzy",   U"trzech",
                                                  U"cztery", U"czterech", U"pięć",  U"pięciu", U"dziesięć"};
constexpr std::u32string_view kRussianNumbers[] = {U"два",    U"две",     U"двух",    U"три",  U"трёх", U"трех",
                                                   U"четыре", U"четырёх", U"четырех", U"пять", U"пяти", U"десять"};

/// The articles, which lean on their noun more than any word: on the last line the two read as a word alone ("remplit
/// / la jauge").
constexpr std::u32string_view kEnglishArticles[] = {U"a", U"an", U"the"};
constexpr std::u32string_view kFrenchArticles[] = {U"le", U"la", U"les", U"un", U"une", U"des"};
constexpr std::u32string_view kSpanishArticles[] = {U"el", U"la", U"los", U"las", U"un", U"una", U"unos", U"unas"};
constexpr std::u32string_view kPortugueseArticles[] = {U"o", U"a", U"os", U"as", U"um", U"uma", U"uns", U"umas"};
constexpr std::u32string_view kItalianArticles[] = {U"il", U"lo", U"la", U"i", U"gli", U"le", U"un", U"uno", U"una"};
constexpr std::u32string_view kDutchArticles[] = {U"de", U"het", U"een"};
constexpr std::u32string_view kGermanArticles[] = {U"der", U"die",  U"das",   U"den",   U"dem",   U"des",
                                                   U"ein", U"eine", U"einen", U"einem", U"einer", U"eines"};

/// Words that count the noun after them as a number does ("wszystkie / korony", "every / level"). Before an article
/// they end their phrase as any word does ("tutte / le corone").
constexpr std::u32string_view kEnglishQuantifiers[] = {U"all", U"every", U"each", U"both", U"any"};
constexpr std::u32string_view kFrenchQuantifiers[] = {U"tous", U"toutes", U"chaque"};
constexpr std::u32string_view kSpanishQuantifiers[] = {U"todos", U"todas", U"cada", U"cualquier", U"ambos", U"ambas"};
constexpr std::u32string_view kPortugueseQuantifiers[] = {U"todos", U"todas", U"cada", U"qualquer", U"ambos", U"ambas"};
constexpr std::u32string_view kItalianQuantifiers[] = {U"tutti", U"tutte", U"ogni", U"qualsiasi", U"entrambi"};
constexpr std::u32string_view kDutchQuantifiers[] = {U"alle", U"elke", U"elk", U"ieder", U"iedere", U"beide"};
constexpr std::u32string_view kGermanQuantifiers[] = {U"alle",  U"allen", U"aller", U"jeder", U"jede",
                                                      U"jedes", U"jedem", U"jeden", U"beide", U"beiden"};
constexpr std::u32string_view kPolishQuantifiers[] = {U"wszystkie", U"wszystkich", U"każdy", U"każda", U"każde",
                                                      U"każdym",    U"każdej",     U"oba",   U"obie"};
constexpr std::u32string_view kRussianQuantifiers[] = {
    U"все", U"всех", U"каждый", U"каждая", U"каждое", U"каждого", U"каждом", U"каждую", U"любой", U"любом", U"оба"};
constexpr std::u32string_view kVietnameseQuantifiers[] = {U"mọi", U"mỗi", U"tất\u00a0cả", U"cả"};

/// A comparative counts the noun after it as a quantifier does ("more keys", "mehr Energie", "больше ключей"), and
/// before a word that leans on the next it ends its phrase as any word does ("más / a tus gustos"). French counts with
/// "plus de": its noun follows "de" or "d’" ("plus de clés", "plus d’énergie"), and "plus" alone compares an adjective
/// or ends a negation ("plus vite", "Ne plus afficher"). Portuguese "mais" leans on any word after it already.
struct Comparative {
    std::u32string_view word;
    /// The word after it through which it reaches its noun, written whole or elided before a vowel.
    std::u32string_view through = {};
};
constexpr Comparative kEnglishComparatives[] = {{U"more"}};
constexpr Comparative kFrenchComparatives[] = {{U"plus", U"de"}};
constexpr Comparative kSpanishComparatives[] = {{U"más"}};
constexpr Comparative kItalianComparatives[] = {{U"più"}};
constexpr Comparative kDutchComparatives[] = {{U"meer"}};
constexpr Comparative kGermanComparatives[] = {{U"mehr"}};
constexpr Comparative kPolishComparatives[] = {{U"więcej"}};
constexpr Comparative kRussianComparatives[] = {{U"больше"}};

/// A word that opens a phrase of purpose, which a line had rather start with than end on. Where `closedBy` is given,
/// only in a clause that holds that word as well ("um … zu", "om … te"), if only inside its last word
/// ("aufzudecken"); where `verbs` are given, only before one of them: English tells the infinitive ("to earn") from
/// the preposition ("to the cloud", "to number one") by the verb after it, and the texts' verbs are few.
struct PurposeWord {
    std::u32string_view word;
    std::u32string_view closedBy = {};
    std::span<const std::u32string_view> verbs = {};
};
constexpr std::u32string_view kEnglishInfinitives[] = {
    U"be",    U"buy",  U"claim",  U"climb", U"collect", U"complete", U"continue", U"delete", U"discover", U"earn",
    U"fill",  U"find", U"finish", U"free",  U"get",     U"hold",     U"keep",     U"leave",  U"lift",     U"make",
    U"merge", U"move", U"open",   U"play",  U"rate",    U"reach",    U"restore",  U"save",   U"see",      U"spin",
    U"start", U"take", U"tell",   U"try",   U"turn",    U"type",     U"unlock",   U"use",    U"watch",    U"win",
};
constexpr PurposeWord kEnglishPurpose[] = {{U"to", {}, kEnglishInfinitives}, {U"for"}};
constexpr PurposeWord kFrenchPurpose[] = {{U"pour"}};
constexpr PurposeWord kSpanishPurpose[] = {{U"para"}};
constexpr PurposeWord kPortuguesePurpose[] = {{U"para"}};
constexpr PurposeWord kItalianPurpose[] = {{U"per"}};
constexpr PurposeWord kDutchPurpose[] = {{U"om", U"te"}, {U"voor"}};
constexpr PurposeWord kGermanPurpose[] = {{U"um", U"zu"}, {U"für"}};
constexpr PurposeWord kPolishPurpose[] = {{U"aby"}, {U"by"}, {U"żeby"}, {U"dla"}};
constexpr PurposeWord kRussianPurpose[] = {{U"чтобы"}, {U"для"}};
constexpr PurposeWord kVietnamesePurpose[] = {{U"để"}};

struct LeaningWords {
    std::string_view language;
    std::span<const std::u32string_view> words;
    std::span<const std::u32string_view> conjunctions;
    std::span<const std::u32string_view> numbers = {};
    std::span<const std::u32string_view> leaningBack = {};
    /// Words that never end a line but the last: the next word goes with them, as after a no-break space.
    std::span<const std::u32string_view> bound = {};
    std::span<const PurposeWord> purpose = {};
};
constexpr LeaningWords kLeaningWords[] = {
    {"en", kEnglishLeaning, kEnglishConjunctions, kEnglishNumbers, {}, {}, kEnglishPurpose},
    {"fr", kFrenchLeaning, kFrenchConjunctions, kFrenchNumbers, {}, {}, kFrenchPurpose},
    {"es", kSpanishLeaning, kSpanishConjunctions, kSpanishNumbers, {}, {}, kSpanishPurpose},
    {"pt", kPortugueseLeaning, kPortugueseConjunctions, kPortugueseNumbers, {}, {}, kPortuguesePurpose},
    {"it", kItalianLeaning, kItalianConjunctions, kItalianNumbers, {}, {}, kItalianPurpose},
    {"nl", kDutchLeaning, kDutchConjunctions, kDutchNumbers, {}, {}, kDutchPurpose},
    {"de", kGermanLeaning, kGermanConjunctions, kGermanNumbers, {}, {}, kGermanPurpose},
    {"pl", kPolishLeaning, kPolishConjunctions, kPolishNumbers, kPolishLeaningBack, kPolishBound, kPolishPurpose},
    {"ru", kRussianLeaning, kRussianConjunctions, kRussianNumbers, kRussianLeaningBack, kRussianBound, kRussianPurpose},
    {"vi", kVietnameseLeaning, kVietnameseConjunctions, {}, {}, {}, kVietnamesePurpose},
    {"ko", kKoreanLeaning, kKoreanConjunctions},
};

/// The words that stand before a noun and belong to it: its articles, and the quantifiers and comparatives that count
/// it as a number does.
struct NounWords {
    std::string_view language;
    std::span<const std::u32string_view> articles;
    std::span<const std::u32string_view> quantifiers;
    std::span<const Comparative> comparatives = {};
};
constexpr NounWords kNounWords[] = {
    {"en", kEnglishArticles, kEnglishQuantifiers, kEnglishComparatives},
    {"fr", kFrenchArticles, kFrenchQuantifiers, kFrenchComparatives},
    {"es", kSpanishArticles, kSpanishQuantifiers, kSpanishComparatives},
    {"pt", kPortugueseArticles, kPortugueseQuantifiers},
    {"it", kItalianArticles, kItalianQuantifiers, kItalianComparatives},
    {"nl", kDutchArticles, kDutchQuantifiers, kDutchComparatives},
    {"de", kGermanArticles, kGermanQuantifiers, kGermanComparatives},
    {"pl", {}, kPolishQuantifiers, kPolishComparatives},
    {"ru", {}, kRussianQuantifiers, kRussianComparatives},
    {"vi", {}, kVietnameseQuantifiers},
};
/// A phrase of purpose of at most this many words is kept on one line where it fits ("to earn free spins").
constexpr std::size_t kWordsOfAShortPurpose = 5;

/// A word starts after these, or after a space, or where the paragraph starts.
constexpr std::u32string_view kBeforeAWord = U"([{\"„«‘“¿¡";

/// The tables of costs. In every script a sentence's end is the best place for a break and a clause's next; a word
/// that leans on the next goes down with it where another layout can help it, and a word that is bound to the next
/// even takes a line for that. A line emptier by half costs a quarter of the raggedness, so a break after a stop
/// is taken where it empties its line by up to two thirds, and one after a leaning word is spared where the lines
/// about it lose little more. Shrinking a step spares a leaning word or a stub, never a mere ragged edge.
/// What each kind of break costs, in the order of the kinds.
struct KindCost {
    BreakKind kind;
    float cost;
};
constexpr KindCost kAlphabetCosts[] = {
    {BreakKind::sentenceEnd, 0},
    {BreakKind::clauseEnd, 0.3f},
    {BreakKind::beforeConjunction, 0.7f},
    {BreakKind::beforePurpose, 0.7f},
    {BreakKind::beforePhrase, 0.9f},
    {BreakKind::phrase, 1},
    {BreakKind::word, 1},
    {BreakKind::afterQuotes, 1},
    {BreakKind::afterSyllable, 2},
    {BreakKind::letters, 3},
    {BreakKind::hyphen, 4.5f},
    {BreakKind::insideWord, 6},
    {BreakKind::unmarked, 12},
    {BreakKind::afterLeaningWord, 6},
    {BreakKind::afterConjunction, 4.5f},
    {BreakKind::afterBoundWord, 25},
    {BreakKind::afterNumber, 6},
    {BreakKind::inNumberList, 5.9f},
    {BreakKind::beforeClosingNumber, 5},
    {BreakKind::beforeLeaningBack, 25},
    {BreakKind::forced, 30},
};
static_assert(std::size(kAlphabetCosts) == kBreakKinds, "every kind of break has its cost");
constexpr bool standInOrder(std::span<const KindCost> costs)
{
    for (std::size_t kind = 0; kind < costs.size(); ++kind) {
        if (static_cast<std::size_t>(costs[kind].kind) != kind)
            return false;
    }
    return true;
}
static_assert(standInOrder(kAlphabetCosts), "the costs stand in the order of the kinds");

constexpr Typesetting withCosts(Typesetting typesetting, std::span<const KindCost> costs)
{
    for (const auto [kind, cost] : costs)
        typesetting.costOf[static_cast<int>(kind)] = cost;
    return typesetting;
}

constexpr Typesetting kAlphabet = withCosts(
    {
        .costOf = {},
        .insideQuotes = 6,
        .insidePurpose = 2,
        .raggedness = 2.5f,
        .lastLineWeight = 0.75f,
        .stubLetters = std::numeric_limits<int>::max(),
        .stubRoom = 2.0f / 3,
        .loneWordIsAStub = true,
        .stub = 2.5f,
        .runOnSentence = 6,
        .tornSentence = 5.5f,
        .tornSentenceShare = 0.4f,
        .runOnClause = 0,
        .crowdedSentences = 0,
        .crowdedRoom = 0,
        .loneWordIsTorn = true,
        .extraLine = 3,
        .extraLineInAGrowingBox = 10,
        .shrinkStep = 2,
    },
    kAlphabetCosts);

/// English sets a name in quotes before the word it names.
constexpr Typesetting kEnglish = [] {
    Typesetting english = kAlphabet;
    english.costOf[static_cast<int>(BreakKind::afterQuotes)] = 2;
    return english;
}();

/// Polish prepositions are met at the end of a line rather than grow the paragraph a line.
constexpr Typesetting kPolish = [] {
    Typesetting polish = kAlphabet;
    polish.costOf[static_cast<int>(BreakKind::afterLeaningWord)] = 4;
    polish.extraLine = 4.5f;
    return polish;
}();

/// In Vietnamese a syllable is short and a word is often two of them: a stub is told by its room alone.
constexpr Typesetting kVietnamese = [] {
    Typesetting vietnamese = kAlphabet;
    vietnamese.loneWordIsAStub = false;
    return vietnamese;
}();

/// Japanese and Korean, and Chinese that marks its phrases, count a few letters on less than half the last line as a
/// stub, weighed as the lines above. They take no line beyond the fewest unless their box has room for it.
constexpr Typesetting kWordsMarked = [] {
    Typesetting marked = kAlphabet;
    marked.costOf[static_cast<int>(BreakKind::afterSyllable)] = 3;
    marked.costOf[static_cast<int>(BreakKind::insideWord)] = 8;
    marked.lastLineWeight = 0.5f;
    marked.stubLetters = 4;
    marked.stubRoom = 0.5f;
    marked.loneWordIsAStub = false;
    marked.stub = 0;
    marked.loneWordIsTorn = false;
    marked.runOnClause = 4;
    marked.extraLineInAGrowingBox = std::numeric_limits<float>::infinity();
    return marked;
}();

/// Chinese that marks its words weighs a mark by what its letters tell: where a phrase ends, at a word, or inside a
/// phrase that a word of one letter closes.
constexpr Typesetting kChineseMarked = [] {
    Typesetting chinese = kWordsMarked;
    chinese.costOf[static_cast<int>(BreakKind::word)] = 2.5f;
    // The clause that 即可 opens follows its condition as one after a comma would.
    chinese.costOf[static_cast<int>(BreakKind::beforeConjunction)] = 0.3f;
    chinese.crowdedSentences = 6;
    chinese.crowdedRoom = 0.1f;
    return chinese;
}();

/// Chinese without marks tells no words, so that a break moved to even its lines or spare a stub as often lands inside
/// a word as outside one: it does neither, but takes a comma where it can, and a sentence's end before a comma.
constexpr Typesetting kChinese = [] {
    Typesetting chinese = kWordsMarked;
    chinese.costOf[static_cast<int>(BreakKind::sentenceEnd)] = -1;
    chinese.costOf[static_cast<int>(BreakKind::clauseEnd)] = 0;
    chinese.lastLineWeight = 0;
    chinese.stubLetters = 0;
    chinese.crowdedSentences = 6;
    chinese.crowdedRoom = 0.1f;
    return chinese;
}();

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

/// The words of this language that stand before a noun.
NounWords nounWordsOf(std::string_view language)
{
    for (const NounWords& words : kNounWords) {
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
        : text_(text), japanese_(std::ranges::any_of(text, isKana)), marked_(isMarked(text)),
          leaning_(leaningWordsOf(language)), nouns_(nounWordsOf(language)), insideQuotes_(text.size() + 1),
          opensAPurpose_(text.size() + 1), insidePurposeFrom_(text.size() + 1)
    {
        markQuotes();
        markPurposes();
    }

    /// What a break before this letter is, or nothing where a line may not break.
    std::optional<BreakKind> before(std::size_t i) const
    {
        const char32_t left = text_[i - 1];
        const char32_t right = text_[i];
        if (isSpace(right) || isJoiner(left) || isJoiner(right) || isClosingMark(right) || isIn(kLeaning, right) ||
            isIn(kOpening, left) || (left == right && isIn(kDoubled, left)))
            return std::nullopt;
        if (isSpace(left))
            return afterSpace(i);
        // A compound keeps its hyphen at the end of the line, though a space is the better place.
        if (left == '-' && !isDigit(right))
            return BreakKind::hyphen;
        if (!breaksAround(left) && !breaksAround(right))
            return std::nullopt;
        if (isHanOrKana(left) && isHanOrKana(right) && standsAlone(i))
            return std::nullopt;
        if (isIn(kStops, left))
            return stopKind(left);
        // A Japanese particle belongs to the quotation before it (「春の訪れ」のテーマ).
        if (isClosingMark(left))
            return japanese_ && kindOf(right) == Kind::hiragana ? BreakKind::letters : BreakKind::phrase;
        if (isIn(kOpening, right))
            return BreakKind::phrase;
        // Where the text marks its phrases, a break between two of its letters tears one.
        if (marked_)
            return BreakKind::unmarked;
        return japanese_ ? inJapanese(i) : inChinese(i);
    }

    bool isInsideQuotes(std::size_t i) const { return insideQuotes_[i]; }
    bool isAfterAnArticle(std::size_t i) const
    {
        return isSpace(text_[i - 1]) && isAnyOf(wordBefore(i), nouns_.articles);
    }
    std::optional<std::size_t> insidePurposeFrom(std::size_t i) const { return insidePurposeFrom_[i]; }

private:
    /// Chinese or Japanese whose phrases are marked where the texts were written.
    static bool isMarked(std::u32string_view text)
    {
        return text.find(kZeroWidthSpace) != text.npos && std::ranges::any_of(text, isHanOrKana);
    }

    /// Chinese parts the items of a list with "、", which ends no clause as it does in Japanese.
    BreakKind stopKind(char32_t stop) const
    {
        if (stop == U'、' && !japanese_)
            return BreakKind::phrase;
        return isIn(kSentenceEnds, stop) ? BreakKind::sentenceEnd : BreakKind::clauseEnd;
    }

    /// Whether the Japanese particle here joins the noun before it to the noun after it, in a list.
    bool joinsTwoNouns(std::size_t particle, std::size_t next) const
    {
        const auto isNoun = [this](std::size_t i) {
            return kindOf(text_[i]) == Kind::ideograph || kindOf(text_[i]) == Kind::katakana;
        };
        return particle > 0 && next < text_.size() && isIn(kListParticles, text_[particle]) && isNoun(particle - 1) &&
               isNoun(next);
    }

    /// Whether the Japanese particle here is "の" after a noun, which joins it to the next as a possessive ("ゲームの /
    /// ピース", "3つの / モード"); after a verb or an adjective it makes a noun of them ("置けるのは"). A number's
    /// counter "つ" ends no verb.
    bool isPossessive(std::size_t particle) const
    {
        if (particle == 0 || text_[particle] != U'の')
            return false;
        const char32_t before = text_[particle - 1];
        const bool isCounter = before == U'つ' && particle >= 2 &&
                               (isDigit(text_[particle - 2]) || isIn(kChineseNumerals, text_[particle - 2]));
        return isCounter || !isIn(kJapaneseNominalised, before);
    }

    /// Marks the breaks inside each name in quotes, from its opening mark to its closing one.
    void markQuotes()
    {
        for (std::size_t start = 0; start < text_.size(); ++start) {
            const auto quotes = std::ranges::find(kQuotes, text_[start], &Quotes::opening);
            if (quotes == std::end(kQuotes))
                continue;
            const std::size_t end = text_.find_first_of(quotes->closing, start + 1);
            if (end == text_.npos)
                continue;
            std::fill(insideQuotes_.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                      insideQuotes_.begin() + static_cast<std::ptrdiff_t>(end) + 1, true);
            start = end;
        }
    }

    /// Marks each word that opens a phrase of purpose, and the breaks inside each short one, up to the stop that ends
    /// its clause. A phrase inside another ("para borrar tu progreso para siempre") is its own.
    void markPurposes()
    {
        for (std::size_t start = 0; start < text_.size(); ++start) {
            if (!startsAWord(start) || !opensAPurpose(start))
                continue;
            opensAPurpose_[start] = true;
            const std::size_t end = clauseEnd(start);
            std::size_t words = 0;
            for (std::size_t i = start; i < end; ++i)
                words += startsAWord(i) && !isSpace(text_[i]) ? 1 : 0;
            if (words > kWordsOfAShortPurpose)
                continue;
            for (std::size_t i = start + 1; i <= end; ++i)
                insidePurposeFrom_[i] = start;
        }
    }

    bool startsAWord(std::size_t i) const
    {
        return !isSpace(text_[i]) && (i == 0 || isSpace(text_[i - 1]) || isIn(kBeforeAWord, text_[i - 1]));
    }

    /// Where the clause that holds this letter ends: at its stop, or where the paragraph does.
    std::size_t clauseEnd(std::size_t i) const
    {
        while (i < text_.size() && !isIn(kStops, text_[i]))
            ++i;
        return i;
    }

    bool opensAPurpose(std::size_t start) const
    {
        const std::u32string_view word = wordAt(start);
        const auto purpose = std::ranges::find_if(leaning_.purpose, [word](const PurposeWord& listed) {
            return std::ranges::equal(word, listed.word, {}, smallLetter);
        });
        if (purpose == leaning_.purpose.end())
            return false;
        std::size_t next = start + word.size();
        while (next < text_.size() && isSpace(text_[next]))
            ++next;
        if (!purpose->verbs.empty())
            return next < text_.size() && isAnyOf(wordAt(next), purpose->verbs);
        return purpose->closedBy.empty() || closes(next, clauseEnd(start), purpose->closedBy);
    }

    /// Whether the words from here to the end of the clause hold this one, or the last of them holds it inside.
    bool closes(std::size_t from, std::size_t end, std::u32string_view closing) const
    {
        std::u32string_view last;
        for (std::size_t i = from; i < end; ++i) {
            if (!startsAWord(i))
                continue;
            last = wordAt(i);
            if (isAnyOf(last, std::span(&closing, 1)))
                return true;
        }
        const std::size_t inside = last.find(closing);
        return inside != last.npos && inside > 0 && inside + closing.size() < last.size();
    }

    /// After the spaces between words: a stop, a word that leans on the next or is bound to it, a number and what it
    /// counts. The spaces inside French quotation marks never break; nor do the no-break spaces that the texts write
    /// between the syllables of a Vietnamese word.
    std::optional<BreakKind> afterSpace(std::size_t i) const
    {
        std::size_t end = i - 1;
        while (end > 0 && isSpace(text_[end - 1]))
            --end;
        if (end == 0)
            return BreakKind::word;
        // Nor after an opening mark that stands before a word ("« Fête"), though German closes with one ("„Ziel“ ist").
        const char32_t last = text_[end - 1];
        if (isIn(kOpening, last) && (end == 1 || isSpace(text_[end - 2])))
            return std::nullopt;
        // A mark of the texts' own, where a phrase of Japanese ends or a word of Chinese.
        if (text_[i - 1] == kZeroWidthSpace && isHanOrKana(last))
            return japanese_ ? atJapaneseMark(end, i) : atChineseMark(end, i);
        if (isNumber(wordAt(i)) && i + wordAt(i).size() < text_.size() && isIn(kStops, text_[i + wordAt(i).size()]))
            return BreakKind::beforeClosingNumber;
        const std::u32string_view before = wordBefore(i);
        // Numbers in a list ("10, 20 or all", "10개, 20개", "10顶、20顶", "20個、すべての") read as one.
        if ((last == ',' || last == U'、') && isListedNumber(before.substr(0, before.size() - 1)) &&
            isItemOfAList(wordAt(i)))
            return BreakKind::afterNumber;
        if (isIn(kStops, last))
            return stopKind(last);
        if (text_[i - 1] == kZeroWidthSpace && (isIn(kClosingBrackets, last) || isIn(kOpening, text_[i])) && marked_)
            return BreakKind::phrase;
        if (isIn(kClosingBrackets, last) && insideQuotes_[end - 1])
            return BreakKind::afterQuotes;
        if (isAnyOf(before, leaning_.bound))
            return BreakKind::afterBoundWord;
        if (isAnyOf(before, leaning_.conjunctions) && joinsAList(end - before.size()))
            return BreakKind::inNumberList;
        if (isAnyOf(before, leaning_.words) && !opensAPurpose_[end - before.size()])
            return isAnyOf(before, leaning_.conjunctions) ? BreakKind::afterConjunction : BreakKind::afterLeaningWord;
        // The word that opens a phrase of purpose leans on the words after it as an article does.
        if (opensAPurpose_[end - before.size()])
            return BreakKind::afterLeaningWord;
        const bool beforeConjunction = isAnyOf(wordAt(i), leaning_.conjunctions);
        if (beforeConjunction && joinsAList(i))
            return BreakKind::inNumberList;
        if (countsTheNext(before, i) && !beforeConjunction && !opensAPurpose_[i])
            return BreakKind::afterNumber;
        if (isAnyOf(wordAt(i), leaning_.leaningBack))
            return BreakKind::beforeLeaningBack;
        if (beforeConjunction)
            return BreakKind::beforeConjunction;
        if (opensAPurpose_[i])
            return BreakKind::beforePurpose;
        if (isAnyOf(wordAt(i), leaning_.words) || isAnyOf(wordAt(i), leaning_.bound))
            return BreakKind::beforePhrase;
        return kindOf(last) == Kind::hangul ? afterKoreanWord(before, i) : BreakKind::word;
    }

    /// After a word of Korean, before this letter: a range, a clause or two nouns joined stay whole; a word of one
    /// syllable mostly belongs to the next.
    BreakKind afterKoreanWord(std::u32string_view before, std::size_t i) const
    {
        // "A부터 K까지" is one range.
        if (before.ends_with(U"부터") && wordAt(i).ends_with(U"까지"))
            return BreakKind::afterLeaningWord;
        if (endsAKoreanClause(before))
            return BreakKind::clauseEnd;
        // A noun joined to the next by "과" or "와" (and) leans on it, as a Japanese one on "や".
        const bool joinsNouns = before.size() >= 2 && (before.back() == U'과' || before.back() == U'와') &&
                                !isAnyOf(before, kKoreanNounsInAnd);
        // So does a noun in "의" (of), the possessive, on the noun it belongs to ("이 게임의 / 퍼즐").
        const bool possesses = before.size() >= 2 && before.back() == U'의' && !isAnyOf(before, kKoreanNounsInOf);
        if (joinsNouns || possesses || isHelped(before, wordAt(i)))
            return BreakKind::afterLeaningWord;
        return before.size() == 1 ? BreakKind::afterSyllable : BreakKind::word;
    }

    /// Whether a Korean verb in -아 or -어 stands before its helper verb ("모아 / 보세요"): its last syllable ends in
    /// one of those vowels, without a final consonant (모아, 열어, 해, 봐, 줘).
    static bool isHelped(std::u32string_view verb, std::u32string_view next)
    {
        constexpr char32_t kFirstSyllable = 0xac00;
        constexpr char32_t kFinals = 28;
        constexpr char32_t kMedials = 21;
        // ㅏ, ㅐ, ㅓ, ㅕ, ㅘ, ㅙ, ㅝ in the order of the syllables' medial vowels.
        constexpr char32_t kVowelsOfAOrEo[] = {0, 1, 4, 6, 9, 10, 14};
        if (verb.empty() || kindOf(verb.back()) != Kind::hangul || verb.back() < kFirstSyllable ||
            !isAnyOf(next, kKoreanHelperVerbs))
            return false;
        const char32_t syllable = verb.back() - kFirstSyllable;
        return syllable % kFinals == 0 &&
               std::ranges::find(kVowelsOfAOrEo, syllable / kFinals % kMedials) != std::end(kVowelsOfAOrEo);
    }

    /// A Korean verb whose ending closes its clause ("승리하고", "이기면", "승리해서"), or the word that closes a
    /// clause of time ("막혔을 때").
    static bool endsAKoreanClause(std::u32string_view word)
    {
        const auto endsIn = [word](std::u32string_view ending) {
            return word.size() > ending.size() && word.ends_with(ending);
        };
        return word == U"때" || (std::ranges::any_of(kKoreanClauseEndings, endsIn) && !word.ends_with(U"에서") &&
                                 !isAnyOf(word, kKoreanNounsLikeAnEnding));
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

    /// A number belongs to what it counts ("2 de tus puntos", "mất 2 điểm", "drei Modi"), but not to a conjunction
    /// after it ("Reúne 48 y completa").
    bool isNumber(std::u32string_view word) const
    {
        return (!word.empty() && std::ranges::all_of(word, isDigit)) || isAnyOf(word, leaning_.numbers);
    }

    /// Whether a word counts the next: a number, or a quantifier or a comparative before its noun, though not before
    /// an article, after which it ends its phrase as any word does ("tutte / le corone").
    bool countsTheNext(std::u32string_view word, std::size_t next) const
    {
        return isNumber(word) || (isAnyOf(word, nouns_.quantifiers) && !isAnyOf(wordAt(next), leaning_.words)) ||
               comparesTheNext(word, next);
    }

    /// Whether a comparative counts the word after it: its noun, or the word through which it reaches one ("plus /
    /// de clés", "plus / d’énergie").
    bool comparesTheNext(std::u32string_view word, std::size_t next) const
    {
        const auto comparative = std::ranges::find_if(nouns_.comparatives, [word](const Comparative& listed) {
            return std::ranges::equal(word, listed.word, {}, smallLetter);
        });
        if (comparative == nouns_.comparatives.end())
            return false;
        if (comparative->through.empty())
            return !isAnyOf(wordAt(next), leaning_.words);
        return isAnyOf(wordAt(next), std::span(&comparative->through, 1)) || isElided(next, comparative->through);
    }

    /// Whether the word that starts here is this one elided before a vowel, with its apostrophe ("d’énergie" of "de").
    bool isElided(std::size_t start, std::u32string_view elided) const
    {
        const std::size_t apostrophe = start + elided.size() - 1;
        return apostrophe + 1 < text_.size() && (text_[apostrophe] == U'’' || text_[apostrophe] == U'\'') &&
               std::ranges::equal(text_.substr(start, elided.size() - 1), elided.substr(0, elided.size() - 1), {},
                                  smallLetter);
    }

    /// Whether the conjunction that starts here joins a number to another or to the word that closes the list ("10, 20
    /// or all", "20개 또는 전부", "20顶或全部").
    bool joinsAList(std::size_t conjunction) const
    {
        std::size_t after = conjunction + wordAt(conjunction).size();
        while (after < text_.size() && isSpace(text_[after]))
            ++after;
        const std::u32string_view joined = after < text_.size() ? wordAt(after) : std::u32string_view();
        return isListedNumber(wordBefore(conjunction)) && isItemOfAList(joined);
    }

    /// Whether the word that starts here closes a list of numbers, joined to a number before it by a conjunction or a
    /// comma: the noun after it is what the list counts ("10顶、20顶或全部 / 皇冠").
    bool closesAList(std::size_t item) const
    {
        std::size_t end = item;
        while (end > 0 && isSpace(text_[end - 1]))
            --end;
        if (end == 0 || !isItemOfAList(wordAt(item)))
            return false;
        const std::u32string_view before = wordBefore(item);
        const std::size_t start = end - before.size();
        const bool afterAComma =
            (before.ends_with(U',') || before.ends_with(U'、')) && isListedNumber(before.substr(0, before.size() - 1));
        return afterAComma ||
               ((isAnyOf(before, leaning_.conjunctions) || isAnyOf(before, kChineseConjunctions)) && joinsAList(start));
    }

    /// A word of a list of numbers: a number, or the quantifier or the word that closes the list as "all" does, in
    /// Japanese with its "の" ("10, 20 or all", "20個、すべての").
    bool isItemOfAList(std::u32string_view word) const
    {
        const std::u32string_view item = word.ends_with(U'の') ? word.substr(0, word.size() - 1) : word;
        return isListedNumber(item) || isAnyOf(item, nouns_.quantifiers) || isAnyOf(item, kAllOfAList);
    }

    /// A number, or one written with its counter or measure word ("10개", "10顶", "10個").
    bool isListedNumber(std::u32string_view word) const
    {
        const bool isCounter = !word.empty() && (kindOf(word.back()) == Kind::hangul || isIdeograph(word.back()));
        return isNumber(word) ||
               (word.size() >= 2 && isCounter && std::ranges::all_of(word.substr(0, word.size() - 1), isDigit));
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
    BreakKind inJapanese(std::size_t i) const
    {
        const Kind left = kindOf(text_[i - 1]);
        const Kind right = kindOf(text_[i]);
        if (left == Kind::hiragana) {
            if (joinsTwoNouns(i - 1, i))
                return BreakKind::afterLeaningWord;
            if (right == Kind::hiragana)
                return isPrefix(i) ? BreakKind::phrase : BreakKind::letters;
            const bool isWordInside = right == Kind::ideograph && (isPrefix(i - 1) || isInsideCompound(i - 1));
            return isWordInside ? BreakKind::insideWord : BreakKind::phrase;
        }
        if ((left == Kind::ideograph && right == Kind::katakana) ||
            (left == Kind::katakana && right == Kind::ideograph))
            return BreakKind::phrase;
        if (left == Kind::ideograph || left == Kind::katakana)
            return right == Kind::other ? BreakKind::letters : BreakKind::insideWord;
        // A number keeps its counter, a word its particle.
        return left == Kind::other && right != Kind::other ? BreakKind::insideWord : BreakKind::letters;
    }

    /// Chinese marks no words; a few that start or end a phrase are known, and a number keeps its measure word.
    BreakKind inChinese(std::size_t i) const
    {
        const char32_t left = text_[i - 1];
        const char32_t right = text_[i];
        if (isDigit(left) && isHanOrKana(right))
            return BreakKind::insideWord;
        if (!isIdeograph(left) || !isIdeograph(right))
            return BreakKind::letters;
        const bool isCounted = i >= 2 && isDigit(text_[i - 2]);
        return isCounted || startsChinesePhrase(i) || isIn(kChineseEndsPhrase, left) ? BreakKind::phrase
                                                                                     : BreakKind::letters;
    }

    bool startsChinesePhrase(std::size_t i) const
    {
        return isIn(kChineseStartsPhrase, text_[i]) ||
               (text_[i] == U'即' && i + 1 < text_.size() && text_[i + 1] == U'可');
    }

    /// A mark of the texts' own where a phrase of Japanese ends, before this letter, after the one before `end`: a
    /// phrase that leans on the next goes down with it, one that closes a clause is the better break.
    BreakKind atJapaneseMark(std::size_t end, std::size_t i) const
    {
        const char32_t last = text_[end - 1];
        const std::u32string_view phrase = wordBefore(i);
        // A word that points at a noun never stands without it.
        if (isAnyOf(phrase, kJapaneseDemonstratives))
            return BreakKind::afterBoundWord;
        // An adjective before its noun ("必要な / カード") leans on it, as a possessive does.
        if (joinsTwoNouns(end - 1, i) || isPossessive(end - 1) || phrase.ends_with(U'な'))
            return BreakKind::afterLeaningWord;
        // A verb in て joins its clause to the next ("勝利して / カギを"), but not "すべて" (all), nor a stem that the
        // segmenter parted from its ending ("育て / よう").
        const bool joinsAClause = last == U'て' && !isAnyOf(phrase, kJapaneseAdverbsInTe) &&
                                  !std::ranges::any_of(kJapaneseVerbEndings, [this, i](auto ending) {
                                      return text_.substr(i).starts_with(ending);
                                  });
        const bool endsACondition = end >= 2 && last == U'と' && isIn(kJapaneseVerbEnds, text_[end - 2]);
        const bool endsATime =
            std::ranges::any_of(kJapaneseTimes, [phrase](auto time) { return phrase.ends_with(time); });
        return joinsAClause || endsACondition || endsATime ? BreakKind::clauseEnd : BreakKind::phrase;
    }

    /// The texts mark the words of Chinese, not its phrases: a mark where the letters tell that a phrase ends is the
    /// better break, one that parts a word from the word it belongs to (a number from its measure, a noun from 的 or
    /// from its place) the poorer. The mark stands before this letter, after the one before `end`.
    BreakKind atChineseMark(std::size_t end, std::size_t i) const
    {
        const char32_t left = text_[end - 1];
        const char32_t right = text_[i];
        // A word of one letter, as the marks tell.
        const bool endsAClause = i + 1 == text_.size() || isClosingMark(text_[i + 1]);
        const bool isOneLetter = endsAClause || text_[i + 1] == kZeroWidthSpace;
        // Nor does a word of one letter stand alone before a stop ("其上的 / 牌）").
        if (endsAClause || isIn(kChineseEndsPhrase, right) || (isOneLetter && isIn(kChinesePlaces, right)) ||
            (isOneLetter && (isDigit(left) || isIn(kChineseNumerals, left))))
            return BreakKind::insideWord;
        // 都, 也 and 才 of one letter lean on the verb after them ("也会删除").
        const bool isLeaning = isIn(U"都也才", left) && end >= 2 && text_[end - 2] == kZeroWidthSpace;
        if (isLeaning)
            return BreakKind::afterLeaningWord;
        // 即可 opens the clause that says what follows ("赢得牌局 / 即可获得碎片").
        if (right == U'即' && i + 1 < text_.size() && text_[i + 1] == U'可')
            return BreakKind::beforeConjunction;
        // A list of numbers holds together at its conjunction and keeps the noun it counts ("20顶或全部 / 皇冠").
        const std::u32string_view before = wordBefore(i);
        const std::size_t start = end - before.size();
        if ((isAnyOf(wordAt(i), kChineseConjunctions) && joinsAList(i)) ||
            (isAnyOf(before, kChineseConjunctions) && joinsAList(start)))
            return BreakKind::inNumberList;
        if (closesAList(start) && !startsChinesePhrase(i) && !isIn(kChineseModals, right))
            return BreakKind::afterNumber;
        if (isIn(kChineseEndsPhrase, left) || startsChinesePhrase(i) || isIn(kChineseModals, right) ||
            (right == U'可' && isOneLetter))
            return BreakKind::phrase;
        return BreakKind::word;
    }

    std::u32string_view text_;
    bool japanese_;
    bool marked_;
    LeaningWords leaning_;
    NounWords nouns_;
    /// The breaks inside quotes, by the position of the letter after them.
    std::vector<bool> insideQuotes_;
    /// The words that open a phrase of purpose, by the position of their first letter, and the breaks inside a short
    /// one, by the position of the letter after them: where it starts.
    std::vector<bool> opensAPurpose_;
    std::vector<std::optional<std::size_t>> insidePurposeFrom_;
};

}  // namespace

bool isSpace(char32_t letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == 0x200b || letter == 0x3000;
}

bool isClosingMark(char32_t letter)
{
    // Letters and digits of the alphabets, most of what a text holds, are no marks.
    const bool isAlphanumeric = (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') ||
                                (letter >= 'a' && letter <= 'z') || (letter >= 0xc0 && letter < 0x2000);
    if (isAlphanumeric)
        return false;
    return isIn(kStops, letter) || isIn(kClosingBrackets, letter);
}

bool endsASentence(char32_t letter)
{
    return isIn(kSentenceEnds, letter);
}

bool isInvisible(char32_t letter)
{
    return isSpace(letter) || isJoiner(letter);
}

bool followsAComma(std::u32string_view text, const LineBreak& place)
{
    std::size_t end = place.position;
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    return place.kind == BreakKind::clauseEnd && end > 0 && isClosingMark(text[end - 1]) &&
           !endsASentence(text[end - 1]);
}

const Typesetting& typesettingOf(std::u32string_view paragraph, std::string_view language)
{
    if (std::ranges::any_of(paragraph,
                            [](char32_t letter) { return isKana(letter) || kindOf(letter) == Kind::hangul; }))
        return kWordsMarked;
    if (std::ranges::any_of(paragraph, isHanOrKana))
        return paragraph.find(kZeroWidthSpace) != paragraph.npos ? kChineseMarked : kChinese;
    if (isLanguage(language, "vi"))
        return kVietnamese;
    if (isLanguage(language, "en"))
        return kEnglish;
    return isLanguage(language, "pl") ? kPolish : kAlphabet;
}

std::vector<LineBreak> findLineBreaks(std::u32string_view paragraph, std::string_view language)
{
    const Breaker breaker(paragraph, language);
    std::vector<LineBreak> breaks;
    for (std::size_t i = 1; i < paragraph.size(); ++i) {
        if (const std::optional<BreakKind> kind = breaker.before(i))
            breaks.push_back(
                {i, *kind, breaker.isInsideQuotes(i), breaker.insidePurposeFrom(i), breaker.isAfterAnArticle(i)});
    }
    return breaks;
}

}  // namespace engine
