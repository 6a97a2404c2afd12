#include "DrawingTest.h"

#include "engine/text/EditBox.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <span>

namespace {

using TextTest = DrawingTest;

struct Monospace : FontMetrics {
    float lineHeight() const override { return 10; }
    float advance(char32_t) const override { return 10; }
    float kerning(char32_t, char32_t) const override { return 0; }
};

/// The letters without the spaces, with a bar where a line ends.
std::string linesOf(const TextLayout& layout)
{
    std::u32string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
            text += '|';
        text += layout.letters[i].code;
    }
    return encodeUtf8(text);
}

TextFormat wrappingAt(float width)
{
    TextFormat format;
    format.maxLineWidth = width;
    return format;
}

TEST(TextLayoutTest, LinesBreakWhereReadersExpect)
{
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {"ab cd efg", 50, "abcd|efg"},
        {"abcde   f", 50, "abcde|f"},
        {"abcdefg", 50, "abcde|fg"},
        {"a\nb", 50, "a|b"},
        {"ab-cde", 50, "ab-|cde"},
        {"ab cd !", 50, "ab|cd!"},
        {"a\xff\xe4\xb8", 50, "a\ufffd\ufffd"},
        // No line starts with a small kana, the long-vowel mark or a closing mark, nor ends with an opening one.
        {"あいうえおっか", 50, "あいうえ|おっか"},
        {"あいうっえおか", 50, "あいうっ|えおか"},
        {"あいうえカード", 50, "あいうえ|カード"},
        {"一二三四五」六七", 50, "一二三|四五」六七"},
        {"一二三四「五六」", 50, "一二三四|「五六」"},
        // Nor does one letter stand alone on the last line, or alone before a stop.
        {"一二三四五六", 50, "一二三四|五六"},
        {"コレクション王", 60, "コレク|ション王"},
        {"一二三四五。六七", 50, "一二三|四五。六七"},
        // A full-width stop at the end of a line draws in half its square, and the other half may stand out of the box.
        {"一二三四。五六七", 45, "一二三四。|五六七"},
        // A stub on the last line, of a few letters on less than half of it, is weighed as the other lines are, where
        // a better set of breaks exists. Chinese keeps its lines, for a break moved there may as well tear a word.
        {"勝つとピースを獲得", 70, "勝つと|ピースを獲得"},
        {"毎日新しいゲームが届きます。", 130, "毎日新しい|ゲームが届きます。"},
        {"植物をマージしてコインの杖をゲット！", 140, "植物をマージしてコインの|杖をゲット！"},
        {"在任意模式中获胜", 60, "在任意模式中|获胜"},
        // Japanese breaks where a phrase ends, not inside a compound, a katakana word or a word and its okurigana.
        {"王冠を集める", 40, "王冠を|集める"},
        {"毎日新しいゲーム", 60, "毎日新しい|ゲーム"},
        {"報酬を受け取ろう！", 60, "報酬を|受け取ろう！"},
        {"テーマをお楽しみに", 60, "テーマを|お楽しみに"},
        // Chinese prefers the end of a clause, when no line is added for it.
        {"赢下牌局可获得皇冠，错过也能补", 130, "赢下牌局可获得皇冠，|错过也能补"},
        // Korean breaks at its spaces, least gladly after a word of one syllable, and inside a word only when it has
        // to.
        {"가나 다라마", 50, "가나|다라마"},
        {"가나다 새 라마바", 50, "가나다|새라마바"},
        {"가나다라마바사", 50, "가나다라마|바사"},
        // A Latin word among Chinese or Japanese stays whole; a word joiner keeps two letters together.
        {"下にABCと入力", 50, "下にABC|と入力"},
        {"一二三四\u2060五六", 50, "一二三|四五六"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(linesOf(layOutText(decodeUtf8(text), wrappingAt(width), Monospace())), lines) << text;
}

/// A text wrapped at a width in a language, and its lines joined by "|" without their spaces.
struct LanguageCase {
    const char* language;
    const char* text;
    float width;
    const char* lines;
};

void expectLinesIn(std::span<const LanguageCase> cases)
{
    for (const auto& [language, text, width, lines] : cases) {
        TextFormat format = wrappingAt(width);
        format.language = language;
        EXPECT_EQ(linesOf(layOutText(decodeUtf8(text), format, Monospace())), lines) << language << ": " << text;
    }
}

/// A text laid out in a box of its own, its lines and the scale it is drawn at.
struct BoxCase {
    const char* language;
    const char* text;
    TextFormat format;
    const char* lines;
    float scale = 1;
};

void expectLayoutsOf(std::span<const BoxCase> cases)
{
    for (auto [language, text, format, lines, scale] : cases) {
        format.language = language;
        const TextLayout layout = layOutText(decodeUtf8(text), format, Monospace());
        EXPECT_EQ(linesOf(layout), lines) << language << ": " << text;
        EXPECT_NEAR(layout.scale, scale, 0.001f) << language << ": " << text;
    }
}

TEST(TextLayoutTest, ALanguageKeepsTheWordsThatLeanOnTheNextWithIt)
{
    const LanguageCase cases[] = {
        // Polish sets "i", "w", "z" and the like on the line of the word after them, several of them too.
        {"pl", "ab cd i ef", 70, "abcd|ief"},
        {"pl-PL", "ab i w cdef", 80, "ab|iwcdef"},
        {"pl", "monety i różdżki!", 110, "monety|iróżdżki!"},
        {"pl", "ab cd (w ef)", 80, "abcd|(wef)"},
        // Russian sets its own: "в", "с", "и", "я" and the rest, and its prepositions of two letters.
        {"ru", "монеты и жезлы", 80, "монеты|ижезлы"},
        {"ru-RU", "Вход в игру с друзьями", 100, "Вход|вигру|сдрузьями"},
        {"ru", "Сегодня я выиграл", 90, "Сегодня|явыиграл"},
        {"ru", "Повышайте ранг до первого места", 160, "Повышайтеранг|допервогоместа"},
        // And no line starts with a word that leans on the one before.
        {"pl", "abcd pnij się", 90, "abcd|pnijsię"},
        {"ru", "abc de же fgh", 70, "abc|deже|fgh"},
        {"pl", "ABCD PNIJ SIĘ", 90, "ABCD|PNIJSIĘ"},
        // The other languages keep their articles, possessives, short prepositions and conjunctions, in capitals too.
        {"en", "Rise through the ranks to number one", 130, "Risethrough|theranks|tonumberone"},
        {"fr", "Une nouvelle donne chaque jour.", 180, "Unenouvelledonne|chaquejour."},
        {"es", "Para borrar tu progreso", 150, "Paraborrar|tuprogreso"},
        {"pt", "Toque aqui para obter", 150, "Toqueaqui|paraobter"},
        {"it", "Tocca qui per avere", 130, "Toccaqui|peravere"},
        {"nl", "Tik hier voor een voorwerp.", 210, "Tikhier|vooreenvoorwerp."},
        {"de", "Tippe hier für ein Objekt.", 200, "Tippehier|füreinObjekt."},
        {"fr", "Abcd Une efg", 80, "Abcd|Uneefg"},
        // A number keeps the word it counts, but not a conjunction after it.
        {"es", "perderás 2 de tus puntos", 150, "perderás|2detuspuntos"},
        {"es", "Reúne 48 y completa", 120, "Reúne48|ycompleta"},
        // Unless the next line cannot hold the pair; and a longer word that ends in one of those letters is no such
        // word.
        {"pl", "abc i defghi", 60, "abci|defghi"},
        {"pl", "ab cd ei fghij kl", 80, "abcdei|fghijkl"},
        // A Polish or Russian word goes down even when that takes another line; an article elsewhere does not, nor
        // does a Polish preposition of two letters.
        {"pl", "abcd i efgh jk", 80, "abcd|iefgh|jk"},
        {"pl", "abc Do efg", 60, "abc|Doefg"},
        {"pl", "abcd na efgh ij", 80, "abcdna|efghij"},
        {"en", "abcd the efgh jk", 80, "abcdthe|efghjk"},
        // Elsewhere such a word is an ordinary one; a number keeps what it counts in any language.
        {"de", "ab cd I ef gh", 70, "abcdI|efgh"},
        {"", "ab cd i ef gh", 70, "abcdi|efgh"},
        {"pl", "ab cd и ef gh", 70, "abcdи|efgh"},
        {"", "ab cd 12 ef gh", 80, "abcd|12efgh"},
    };
    expectLinesIn(cases);
}

TEST(TextLayoutTest, AWordWrittenWithNoBreakSpacesGoesDownWhole)
{
    // Vietnamese writes its words of several syllables so ("kết nối"), Korean some compounds ("퍼즐 조각"): the
    // space is drawn, and a line breaks elsewhere, or where nothing else fits, before the letter that does not.
    const LanguageCase cases[] = {
        {"vi", "Lỗi kết\u00a0nối", 80, "Lỗi|kết\u00a0nối"},
        {"vi", "Thắng ở chế\u00a0độ bất\u00a0kỳ", 170, "Thắngởchế\u00a0độ|bất\u00a0kỳ"},
        {"ko", "카드에서 퍼즐\u00a0조각을 찾으세요", 150, "카드에서|퍼즐\u00a0조각을찾으세요"},
        {"vi", "kết\u00a0nối", 50, "kết\u00a0n|ối"},
    };
    expectLinesIn(cases);
}

TEST(TextLayoutTest, AShortLastLineTakesKinderBreaksWhereTheyCostNoLineNorSize)
{
    const BoxCase cases[] = {
        // A word alone, or a last line on less than a third of the width, takes the most even breaks of the same
        // count, a stop first.
        {"en", "ab cd ef ghijk", wrappingAt(100), "abcd|efghijk"},
        {"ru", "Всё получилось! Облако подключено.", wrappingAt(230), "Всёполучилось!|Облакоподключено."},
        {"vi", "Mùa\u00a0giải đã kết\u00a0thúc. Hẹn\u00a0gặp mùa\u00a0sau!", wrappingAt(300),
         "Mùa\u00a0giảiđãkết\u00a0thúc.|Hẹn\u00a0gặpmùa\u00a0sau!"},
        {"vi", "Vượt điểm đối\u00a0thủ trong năm\u00a0phút", wrappingAt(130),
         "Vượtđiểm|đối\u00a0thủtrong|năm\u00a0phút"},
        // A short one of two words or more, on less than half, gives way only where that costs the lines above
        // little: they are not emptied to fill it.
        {"en", "abcde fghi jk lm", wrappingAt(110), "abcdefghi|jklm"},
        // A word that leans on the next still goes with it, and a stop keeps its break. A sentence of its own is no
        // stub.
        {"ru", "Победите и заберите их", wrappingAt(190), "Победите|изаберитеих"},
        {"en", "Your themes are ready. Enjoy!", wrappingAt(230), "Yourthemesareready.|Enjoy!"},
        {"es", "Ab cd ef. ¿Ghijk?", wrappingAt(100), "Abcdef.|¿Ghijk?"},
        // A clause's end is taken where it fits.
        {"es", "Para borrar tu progreso para siempre, escribe DELETE abajo.", wrappingAt(270),
         "Paraborrartuprogreso|parasiempre,|escribeDELETEabajo."},
        // Two lines had rather start with a word alone than end with one, where a phrase starts after it.
        {"it", "Ritira il tuo primo premio!", wrappingAt(200), "Ritira|iltuoprimopremio!"},
        {"nl", "Win in elke modus", wrappingAt(140), "Win|inelkemodus"},
        // A break after a hyphen is the poorer, and a stub does not move there.
        {"de", "ab cd-ef ghij", wrappingAt(80), "abcd-ef|ghij"},
        // Nothing changes where no set of breaks is kinder, nor do the letters shrink for one when that takes more
        // than a step.
        {"en", "ab cd efg", wrappingAt(50), "abcd|efg"},
        {"en", "abcdefgh ij", {.dimensions = {100, 20}, .shrinksToFit = true}, "abcdefgh|ij"},
        {"en", "abcdefghij kl", {.dimensions = {120, 20}, .shrinksToFit = true}, "abcdefghij|kl"},
        // A conjunction and the one word it joins to the line above are a word alone, and the pair goes down whole.
        {"en", "abcd efgh ijkl mnop and qrst", wrappingAt(190), "abcdefghijkl|mnopandqrst"},
        // A last line of two words on half the width or more is no stub, but the lines still even out.
        {"en", "abcdefg hi jk lmn", wrappingAt(100), "abcdefg|hijklmn"},
        // But a box that shrinks takes one step smaller where that spares a stub.
        {"en", "abcdefghij kl", {.dimensions = {127, 20}, .shrinksToFit = true}, "abcdefghijkl", 0.97f},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, OneMeasureWeighsEveryPatternThatReadersMeet)
{
    const BoxCase cases[] = {
        // The leaning word goes down rather than the next word come up, which would leave a crowded line and a stub.
        {"nl", "verzamel sleutels en haal beloningen op.", wrappingAt(250), "verzamelsleutels|enhaalbeloningenop."},
        // A sentence's end and a clause's are taken where they fit.
        {"en", "Five magic wands! Use one to free a card when you are stuck.", wrappingAt(230),
         "Fivemagicwands!|Useonetofreeacard|whenyouarestuck."},
        {"it", "nelle quattro basi: per seme, dall'asso al re.", wrappingAt(290),
         "nellequattrobasi:|perseme,dall'assoalre."},
        // A name in quotes stays on one line where it fits, and the spaces inside French quotation marks never break.
        {"pt", "Seus temas “Dia dos Namorados” estão prontos.", wrappingAt(220),
         "Seustemas|“DiadosNamorados”|estãoprontos."},
        {"fr", "Vos thèmes « Fête des mères » sont prêts.", wrappingAt(290), "Vosthèmes«Fêtedesmères»|sontprêts."},
        {"fr", "ab « cdefgh » ij", wrappingAt(100), "ab|«cdefgh»|ij"},
        // English sets the name before the word it names, and keeps them together.
        {"en", "Your “Summer Days” themes are ready.", wrappingAt(250), "Your“SummerDays”themes|areready."},
        // A number that ends a sentence stays with the words before it; one before its noun with the noun.
        {"ru", "Вы потеряете очки лиги: 2. Точно сдаться?", wrappingAt(240), "Выпотеряетеочки|лиги:2.Точносдаться?"},
        {"vi", "Bỏ\u00a0cuộc sẽ mất 2 điểm\u00a0hạng.", wrappingAt(160), "Bỏ\u00a0cuộcsẽmất|2điểm\u00a0hạng."},
        {"en", "Win 10, 20 or all", wrappingAt(100), "Win10,20|orall"},
        // Words the tables once missed.
        {"pt", "Vença partidas para ter mais energia no jardim!", wrappingAt(280),
         "Vençapartidasparater|maisenergianojardim!"},
        {"it",
         "Se ti arrendi, perdi 2 dei tuoi punti lega. Confermi?",
         {.dimensions = {270, 30}},
         "Setiarrendi,perdi|2deituoipuntilega.|Confermi?"},
        {"ru", "Со скидкой 30% или бесплатно за видео!", wrappingAt(230), "Соскидкой30%|илибесплатнозавидео!"},
        {"pl", "Wygraj raz dla monet i różdżek", wrappingAt(190), "Wygrajraz|dlamonetiróżdżek"},
        // Chinese or Japanese that marks its phrases breaks at its marks; a mark takes no room and is not drawn.
        {"zh", "点击\u200b领取\u200b第一份\u200b奖励！", wrappingAt(70), "点击领取|第一份奖励！"},
        {"zh", "一二\u200b三四五六", wrappingAt(50), "一二|三四五六"},
        // The marks of Chinese part its words, and its letters still tell where a phrase starts or ends: before
        // 即可, 也 or 能, after 的, not between 也 and its verb, nor before 的 or a place word.
        {"zh", "赢得牌局\u200b即可\u200b获得\u200b碎片", wrappingAt(60), "赢得牌局|即可获得碎片"},
        {"zh", "云端\u200b存档\u200b也\u200b会\u200b删除。", wrappingAt(50), "云端存档|也会删除。"},
        {"zh", "魔法\u200b棒\u200b能\u200b帮\u200b你\u200b找出", wrappingAt(50), "魔法棒|能帮你找出"},
        {"zh", "相同\u200b的\u200b物品\u200b上\u200b即可", wrappingAt(50), "相同的|物品上即可"},
        {"zh", "把\u200b物品\u200b拖到\u200b相同\u200b的\u200b物品\u200b上\u200b即可\u200b合成。", wrappingAt(115),
         "把物品拖到相同的物品上|即可合成。"},
        {"zh", "只有\u200bK\u200b（连同\u200b其\u200b上\u200b的\u200b牌）\u200b才能\u200b放入", wrappingAt(120),
         "只有K（连同其上的牌）|才能放入"},
        {"en", "ab\u200bcd", wrappingAt(40), "abcd"},
        // A no-break space is drawn and never broken.
        {"en", "ab\u00a0cd ef", wrappingAt(50), "ab\u00a0cd|ef"},
        // A box tall enough for another line takes it where that spares a poor break.
        {"en", "Win a round to get the prize", {.dimensions = {140, 30}}, "Winaround|toget|theprize"},
        {"en", "Win a round to get the prize", {.dimensions = {140, 20}}, "Winaroundto|gettheprize"},
        // A conjunction at the end of a line costs less than a preposition there, and less than another line.
        {"en", "Win points and climb the table", {.dimensions = {150, 30}}, "Winpointsand|climbthetable"},
        {"en", "Win points to climb the table", {.dimensions = {150, 30}}, "Winpoints|toclimb|thetable"},
        // A text too long for its box shrinks to fit it, and one step further at most to spare a poor break.
        {"en",
         "abcdefghi abcdefg at abcdef abcdef",
         {.dimensions = {150, 30}, .shrinksToFit = true},
         "abcdefghi|abcdefgat|abcdefabcdef"},
        {"en",
         "abcdefghi abcdefg at abcdef abcdef",
         {.dimensions = {157, 30}, .shrinksToFit = true},
         "abcdefghi|abcdefg|atabcdefabcdef",
         0.97f},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, ASentenceStartsItsLineAndKeepsItsLastWords)
{
    const BoxCase cases[] = {
        // A sentence that starts inside a line runs on past its end; a box with room for a line more takes it.
        {"pl",
         "Nie udało się. Sprawdź połączenie i zaloguj się ponownie.",
         {.dimensions = {340, 30}},
         "Nieudałosię.|Sprawdźpołączenie|izalogujsięponownie."},
        {"ru",
         "Событие началось! Выполняйте задания и открывайте сундуки.",
         {.dimensions = {280, 30}, .shrinksToFit = true},
         "Событиеначалось!|Выполняйтезадания|иоткрывайтесундуки."},
        // Where there is none, the longer piece runs on, which leaves fewer of its words apart.
        {"en",
         "All done! You are connected to the cloud.",
         {.dimensions = {270, 20}},
         "Alldone!Youareconnected|tothecloud."},
        // Nor does a word alone, the last of its sentence, start a line that goes on with the next.
        {"pt", "Seus temas “Natal” estão prontos. Aproveite!", wrappingAt(250),
         "Seustemas“Natal”|estãoprontos.Aproveite!"},
        {"nl", "Je thema’s ‘Kerstmis’ staan klaar. Veel plezier!", wrappingAt(270),
         "Jethema’s‘Kerstmis’|staanklaar.Veelplezier!"},
        {"vi", "Chủ\u00a0đề “Mùa\u00a0xuân” đã sẵn\u00a0sàng. Chơi vui nhé!", wrappingAt(260),
         "Chủ\u00a0đề“Mùa\u00a0xuân”|đãsẵn\u00a0sàng.Chơivuinhé!"},
        // Two words of it are no piece torn, and a short sentence after them stays on their line.
        {"en", "Your “Summer Days” themes are ready. Enjoy!", wrappingAt(260),
         "Your“SummerDays”themes|areready.Enjoy!"},
        {"ru",
         "Темы «Золотая осень» готовы. Приятной игры!",
         {.dimensions = {220, 30}},
         "Темы«Золотаяосень»|готовы.Приятнойигры!"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, NoRussianOrPolishLineEndsOnAWordBoundToTheNext)
{
    // As with a no-break space: a box shrinks as far as it must or takes a line more, and a wrapped text parts the two
    // only where they are wider than a line.
    const BoxCase cases[] = {
        {"ru",
         "Забирайте награды на каждом уровне",
         {.dimensions = {150, 30}, .shrinksToFit = true},
         "Забирайте|награды|накаждомуровне",
         0.913f},
        {"ru",
         "Храните прогресс в облаке и играйте на любом устройстве.",
         {.dimensions = {280, 20}, .shrinksToFit = true},
         "Хранитепрогрессвоблаке|ииграйтеналюбомустройстве.",
         0.913f},
        {"ru",
         "Храните прогресс в облаке и играйте на любом устройстве.",
         {.dimensions = {280, 30}, .shrinksToFit = true},
         "Хранитепрогресс|воблакеииграйте|налюбомустройстве."},
        {"pl", "ab cd i efghijkl", wrappingAt(80), "abcdi|efghijkl"},
        {"ru", "ab в abcdefgh", wrappingAt(80), "abв|abcdefgh"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, APhraseOfPurposeStartsItsLine)
{
    const BoxCase cases[] = {
        // A break before it is as cheap as before a clause; one after its first word is poor; and a short one stays
        // whole where it fits.
        {"es", "Gana partidas para tener energía.", wrappingAt(200), "Ganapartidas|paratenerenergía."},
        {"ru", "Победите, чтобы забрать их", {.dimensions = {170, 30}}, "Победите,|чтобызабратьих"},
        {"pl", "Wygraj, aby je zatrzymać", wrappingAt(160), "Wygraj,|abyjezatrzymać"},
        {"fr", "Gagnez des parties pour avoir des clés", wrappingAt(220), "Gagnezdesparties|pouravoirdesclés"},
        {"vi", "Thắng ván để gom chìa\u00a0khóa", wrappingAt(160), "Thắngván|đểgomchìa\u00a0khóa"},
        // English tells the infinitive from the preposition by the verb after it; a number does not hold it.
        {"en", "Collect 48 to finish a picture", wrappingAt(200), "Collect48|tofinishapicture"},
        {"en", "You are connected to the cloud.", wrappingAt(230), "Youareconnected|tothecloud."},
        // German and Dutch open it with "um" and "om" only where "zu" and "te" close it.
        {"de", "Gewinne, um sie zu behalten", wrappingAt(190), "Gewinne,|umsiezubehalten"},
        {"de", "Tippe, um neue Karten aufzudecken", wrappingAt(270), "Tippe,|umneueKartenaufzudecken"},
        {"nl", "Win om ze te houden", wrappingAt(150), "Win|omzetehouden"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, AWordThatLeansOnTheNextByItsNatureGoesDownWithIt)
{
    const BoxCase cases[] = {
        // A Vietnamese word of tense before its verb, a Korean range, a Japanese noun joined to the next by a particle
        // of a list, which takes a line more where the box holds it; but a Japanese condition ends its clause.
        {"vi", "Chủ đề “Mùa xuân” đã sẵn\u00a0sàng.", wrappingAt(170), "Chủđề“Mùaxuân”|đãsẵn\u00a0sàng."},
        {"ko", "카드를 무늬별로 A부터 K까지 쌓으세요", wrappingAt(150), "카드를무늬별로|A부터K까지쌓으세요"},
        {"ja",
         "回せる。\u200bコインか\u200b魔法の\u2060杖が\u200b当たる！",
         {.dimensions = {90, 30}},
         "回せる。|コインか魔法の杖が|当たる！"},
        {"ja", "勝つと\u200bルーレットが\u200b回せる", wrappingAt(90), "勝つと|ルーレットが回せる"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, ANumberOrAQuantifierStaysWithWhatItCounts)
{
    const BoxCase cases[] = {
        // A number written as a word, or a quantifier, goes down with its noun; before an article it is a word as any.
        {"pl", "Ułóż karty na czterech górnych stosach: kolorami, od asa do króla.", wrappingAt(280),
         "Ułóżkarty|naczterechgórnychstosach:|kolorami,odasadokróla."},
        {"de", "Die Statistik aller drei Modi löschen?", wrappingAt(240), "DieStatistik|allerdreiModilöschen?"},
        // A list of numbers stays whole, and where it must part, it parts at its conjunction rather than its comma.
        {"en",
         "Win 10, 20 or all crowns of a month for coins and cups.",
         {.dimensions = {250, 30}},
         "Win10,20orallcrowns|ofamonth|forcoinsandcups."},
        {"it",
         "Monete e coppe per 10, 20 o tutte le corone del mese.",
         {.dimensions = {270, 30}},
         "Moneteecoppe|per10,20otutte|lecoronedelmese."},
        {"pl",
         "Zbierz 10, 20 lub wszystkie korony miesiąca, by zdobyć monety i puchary.",
         {.dimensions = {270, 30}},
         "Zbierz10,20lub|wszystkiekoronymiesiąca,|byzdobyćmonetyipuchary."},
        {"ru",
         "Монеты и кубки — за 10, 20 или все короны месяца.",
         {.dimensions = {260, 20}},
         "Монетыикубки—за10,20|иливсекоронымесяца."},
        // A comparative keeps its noun too.
        {"en",
         "Win card games to get more energy for your garden!",
         {.dimensions = {300, 30}},
         "Wincardgamestoget|moreenergyforyourgarden!"},
        // A list of counts in Chinese stays whole at its conjunction and with the noun it counts; one in Korean would
        // rather part at its conjunction than part a verb from its helper ("모아 / 보세요").
        {"zh",
         "一个\u200b月内\u200b赢得\u200b10顶、\u200b20顶\u200b或\u200b全部\u200b皇冠，\u200b即可\u200b获得\u200b金币"
         "\u200b和\u200b奖杯。",
         {.dimensions = {136, 40}},
         "一个月内赢得|10顶、20顶或全部皇冠，|即可获得金币和奖杯。"},
        {"ko",
         "한 달에 왕관을 10개, 20개 또는 전부 모아 보세요. 코인과 트로피를 드려요!",
         {.dimensions = {180, 30}},
         "한달에왕관을10개,20개|또는전부모아보세요.|코인과트로피를드려요!"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, APossessiveStaysWithItsNounAndAClauseStartsItsLine)
{
    const BoxCase cases[] = {
        // A Japanese noun in "の" goes down with the noun it belongs to; a word that points at a noun never leaves it,
        // though the text shrinks a step for that.
        {"ja",
         "3つの\u200bモードすべての\u200b成績を\u200b消去しますか？",
         {.dimensions = {136, 20}},
         "3つのモードすべての成績を|消去しますか？"},
        {"ja",
         "クラウドの\u200bデータを\u200bこの\u200b端末の\u200bデータで\u200b上書きします。",
         {.dimensions = {136, 20}, .shrinksToFit = true},
         "クラウドのデータをこの端末の|データで上書きします。",
         0.97f},
        // A clause after a comma starts its line, where the lines allow it, or where the box holds a line more.
        {"ja",
         "やめると、\u200bこの\u200bゲームの\u200bピースは\u200b失われます。",
         {.dimensions = {164, 20}},
         "やめると、|このゲームのピースは失われます。"},
        {"ja",
         "動かせない\u200bときは、\u200b山札を\u200bタップして\u200bめくりましょう。",
         {.dimensions = {139, 30}},
         "動かせないときは、|山札をタップして|めくりましょう。"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, ANounWithItsArticleOrConjunctionIsAWordAloneOnTheLastLine)
{
    const BoxCase cases[] = {
        // The verb goes down to its object rather than leave the object alone under it.
        {"fr",
         "Chaque victoire du jour remplit la jauge",
         {.dimensions = {160, 30}},
         "Chaquevictoire|dujour|remplitlajauge"},
        {"es", "Cada victoria del día llena la barra", {.dimensions = {140, 30}}, "Cadavictoria|deldía|llenalabarra"},
        {"fr",
         "Chaque tour offre des pièces ou des baguettes !",
         {.dimensions = {290, 20}},
         "Chaquetouroffre|despiècesoudesbaguettes!"},
        // A conjunction is not left at the end of a line above its word alone.
        {"de",
         "Öffne Truhen mit Münzen und Zauberstäben",
         {.dimensions = {160, 30}},
         "ÖffneTruhen|mitMünzen|undZauberstäben"},
    };
    expectLayoutsOf(cases);
}

TEST(TextLayoutTest, TwoSentencesOfChineseThatFillALineTakeALineEachWhereTheBoxHoldsThem)
{
    const BoxCase cases[] = {
        {"zh",
         "无牌\u200b可动？\u200b点击牌库\u200b翻出\u200b新牌。",
         {.dimensions = {139, 30}},
         "无牌可动？|点击牌库翻出新牌。"},
        {"zh-Hant",
         "要\u200b登出\u200b嗎？\u200b進度\u200b仍\u200b保留\u200b在\u200b本機。",
         {.dimensions = {136, 20}},
         "要登出嗎？|進度仍保留在本機。"},
        // A box of one line keeps them so, and a line with room to spare reads well as it is.
        {"zh",
         "无牌\u200b可动？\u200b点击牌库\u200b翻出\u200b新牌。",
         {.dimensions = {139, 10}},
         "无牌可动？点击牌库翻出新牌。"},
        {"zh",
         "无牌\u200b可动？\u200b点击牌库\u200b翻出\u200b新牌。",
         {.dimensions = {170, 30}},
         "无牌可动？点击牌库翻出新牌。"},
    };
    expectLayoutsOf(cases);
}

TEST(LineBreaksTest, ABreakIsOfTheKindThatItsWordsMakeIt)
{
    // The bar stands where the break is weighed.
    struct Case {
        const char* language;
        const char* text;
        BreakKind kind;
        bool isInsidePurpose = false;
    };
    const Case cases[] = {
        // English tells the infinitive from the preposition by the verb after it; a number does not hold it.
        {"en", "Collect 48 |to finish a picture", BreakKind::beforePurpose},
        {"en", "Collect 48 to |finish a picture", BreakKind::afterLeaningWord, true},
        {"en", "Collect 48 to finish |a picture", BreakKind::beforePhrase, true},
        {"en", "connected |to the cloud", BreakKind::beforePhrase},
        {"en", "Rise |to number one", BreakKind::beforePhrase},
        // German and Dutch open it with "um" and "om" only where "zu" and "te" close it.
        {"de", "Tippe |um neue Karten aufzudecken", BreakKind::beforePurpose},
        {"de", "Steig Rang |um Rang bis zur Nummer eins", BreakKind::beforePhrase},
        {"nl", "Win |om ze te houden", BreakKind::beforePurpose},
        {"nl", "Stapel |om en om rood en zwart.", BreakKind::beforePhrase},
        {"ru", "Победите, чтобы |забрать их", BreakKind::afterLeaningWord, true},
        // A quantifier counts its noun as a number does, but ends its phrase before an article; a list of numbers
        // holds together at its conjunction, which is no list where a verb follows it.
        {"pl", "lub wszystkie |korony miesiąca", BreakKind::afterNumber},
        {"it", "o tutte |le corone", BreakKind::beforePhrase},
        {"en", "Win 10, 20 |or all crowns", BreakKind::inNumberList},
        {"en", "Win 10, 20 or |all crowns", BreakKind::inNumberList},
        {"es", "Reúne 48 |y completa", BreakKind::beforeConjunction},
        // A comparative counts its noun as a quantifier does, but ends its phrase before a word that leans on the next;
        // French "plus" counts through "de", and alone it compares an adjective or ends a negation.
        {"en", "Win card games to get more |energy for your garden!", BreakKind::afterNumber},
        {"nl", "Win potjes voor meer |energie in je tuin!", BreakKind::afterNumber},
        {"de", "desto mehr |Schätze", BreakKind::afterNumber},
        {"es", "Reúne más |llaves", BreakKind::afterNumber},
        {"it", "Più alto è il livello, più |tesori", BreakKind::afterNumber},
        {"ru", "Соберите больше |ключей", BreakKind::afterNumber},
        {"pl", "zdobyć więcej |energii", BreakKind::afterNumber},
        {"fr", "Gagnez plus |de clés", BreakKind::afterNumber},
        {"fr", "obtenir plus |d’énergie", BreakKind::afterNumber},
        {"fr", "Ne plus |afficher", BreakKind::word},
        {"es", "se ajustarán más |a tus gustos", BreakKind::beforePhrase},
        {"ru", "Больше |не показывать", BreakKind::beforePhrase},
        // A long phrase is no longer weighed as one, nor is the clause after its stop.
        {"fr", "Fusionnez pour gagner des pièces et des |baguettes", BreakKind::afterLeaningWord},
        {"es", "Gana para tener energía. |Combina", BreakKind::sentenceEnd},
        // Vietnamese words of tense and aspect lean on their verb.
        {"vi", "Chủ đề “Ngày hè” đã |sẵn\u00a0sàng.", BreakKind::afterLeaningWord},
        {"vi", "Tiến trình vẫn |còn", BreakKind::afterLeaningWord},
        {"vi", "bản đám mây cũng bị |xóa.", BreakKind::afterLeaningWord},
        // A Japanese particle that joins two nouns of a list leans on the second; after a verb it ends a clause, its
        // condition.
        {"ja", "コインか\u200b|魔法の杖が", BreakKind::afterLeaningWord},
        {"ja", "宝箱で\u200bコインや\u200b|杖を", BreakKind::afterLeaningWord},
        {"ja", "コインと|杖を", BreakKind::afterLeaningWord},
        {"ja", "勝つと\u200b|ルーレットが", BreakKind::clauseEnd},
        {"ja", "すべての\u200b王冠を\u200b集めると\u200b|コインと", BreakKind::clauseEnd},
        // Korean keeps a range together; Chinese parts the items of a list more gladly than its words.
        {"ko", "무늬별로 A부터 |K까지", BreakKind::afterLeaningWord},
        {"ko", "무늬별로 |A부터 K까지", BreakKind::word},
        // A Korean verb that closes its clause breaks as a comma does, a particle or a noun so ending does not; a word
        // that points at a noun leans on it, as a Japanese one does.
        {"ko", "그날의 게임에서 이기면 |왕관을", BreakKind::clauseEnd},
        {"ko", "승리하고 |열쇠를", BreakKind::clauseEnd},
        {"ko", "그날의 게임에서 |이기면", BreakKind::word},
        {"ko", "최고 |점수", BreakKind::word},
        {"ko", "이 기기의 모든 |진행 상황이", BreakKind::afterLeaningWord},
        {"ko", "막혔을 때 |카드를", BreakKind::clauseEnd},
        {"ko", "상자에서 코인과 |마법봉을 받으세요", BreakKind::afterLeaningWord},
        {"ko", "더 나은 효과 |덕분에", BreakKind::word},
        {"ko", "30% 할인가로 사거나 |영상 보고", BreakKind::clauseEnd},
        {"ko", "왕관을 10개, |20개, 전부", BreakKind::afterNumber},
        {"zh", "赢得\u200b10顶、\u200b|20顶\u200b或", BreakKind::afterNumber},
        // So does a list of counts in Chinese, Japanese and Korean: at its conjunction, at a comma before the word that
        // closes it as "all" does, and before the noun it counts; a conjunction between two nouns joins no list.
        {"zh", "10顶、\u200b20顶\u200b|或\u200b全部\u200b皇冠", BreakKind::inNumberList},
        {"zh", "20顶\u200b或\u200b|全部\u200b皇冠", BreakKind::inNumberList},
        {"zh", "20顶\u200b或\u200b全部\u200b|皇冠，", BreakKind::afterNumber},
        {"zh-Hant", "20頂\u200b或\u200b全部\u200b|皇冠，", BreakKind::afterNumber},
        {"zh", "金币\u200b|和\u200b奖杯", BreakKind::word},
        {"ja", "月に\u200b10個、\u200b20個、\u200b|すべての\u200b王冠を", BreakKind::afterNumber},
        {"ko", "왕관을 10개, 20개 |또는 전부 모아", BreakKind::inNumberList},
        {"ko", "왕관을 10개, 20개 또는 |전부 모아", BreakKind::inNumberList},
        {"ko", "또는 전부 |모아 보세요.", BreakKind::word},
        // A Korean verb in -아 or -어 leans on its helper verb, with which it makes one predicate; a noun does not.
        {"ko", "전부 모아 |보세요.", BreakKind::afterLeaningWord},
        {"ko", "확인해 |주세요.", BreakKind::afterLeaningWord},
        {"ko", "카드를 |보세요.", BreakKind::word},
        {"ja", "クラウドの\u200bデータを\u200bこの\u200b|端末の", BreakKind::afterBoundWord},
        {"ja", "その日の\u200b|ゲームに", BreakKind::afterLeaningWord},
        {"ja", "魔法の\u2060杖で\u200b必要な\u200b|カードを", BreakKind::afterLeaningWord},
        {"ja", "手詰まりの\u200bときに\u200b|カードを", BreakKind::clauseEnd},
        {"ja", "勝利して\u200b|カギを", BreakKind::clauseEnd},
        {"ja", "データを\u200bすべて\u200b|消去します。", BreakKind::phrase},
        {"ja", "黄金の\u200b木を\u200b育て\u200b|よう！", BreakKind::phrase},
        {"zh", "红黑交替、\u200b|从大到小", BreakKind::phrase},
        {"ja", "動かせないときは、\u200b|山札を", BreakKind::clauseEnd},
        // A Japanese or Korean possessive leans on its noun, after a noun, a quotation or a count; after a verb or an
        // adjective "の" makes a noun of them, and a few Korean nouns end in "의" themselves.
        {"ja", "やめると、\u200bこの\u200bゲームの\u200b|ピースは", BreakKind::afterLeaningWord},
        {"ja", "3つの\u200bモードすべての\u200b|成績を", BreakKind::afterLeaningWord},
        {"ja", "3つの\u200b|モード", BreakKind::afterLeaningWord},
        {"ja", "「春の訪れ」の\u200b|テーマ", BreakKind::afterLeaningWord},
        {"ja", "空いた列に\u200b置けるの\u200b|は、", BreakKind::phrase},
        {"ja", "新しいの\u200b|を", BreakKind::phrase},
        {"ko", "이 게임의 |퍼즐 조각이", BreakKind::afterLeaningWord},
        {"ko", "‘아버지의 |날’", BreakKind::afterLeaningWord},
        {"ko", "주의 |사항", BreakKind::word},
        {"ko", "회의 |시간", BreakKind::word},
    };
    for (const auto& [language, text, kind, isInsidePurpose] : cases) {
        std::u32string letters = decodeUtf8(text);
        const std::size_t bar = letters.find(U'|');
        letters.erase(bar, 1);
        const std::vector<LineBreak> breaks = findLineBreaks(letters, language);
        const auto place = std::ranges::find(breaks, bar, &LineBreak::position);
        ASSERT_NE(place, breaks.end()) << text;
        EXPECT_EQ(place->kind, kind) << text;
        EXPECT_EQ(place->insidePurposeFrom.has_value(), isInsidePurpose) << text;
    }
}

TEST(TextLayoutTest, ABoxSparesAWordWithALineOrALittleShrinking)
{
    // Two lines of four letters must break inside 王冠; a box with room for a third takes it instead.
    const std::u32string text = U"はい。王冠を得た";
    EXPECT_EQ(linesOf(layOutText(text, wrappingAt(40), Monospace())), "はい。王|冠を得た");
    EXPECT_EQ(linesOf(layOutText(text, {.dimensions = {40, 30}}, Monospace())), "はい。|王冠を|得た");

    // A box of two lines shrinks its text one step further, and no more, to keep the word whole.
    const TextLayout shrunk = layOutText(text, {.dimensions = {49, 20}, .shrinksToFit = true}, Monospace());
    EXPECT_EQ(linesOf(shrunk), "はい。|王冠を得た");
    EXPECT_NEAR(shrunk.scale, 0.97f, 0.001f);
    const TextLayout torn = layOutText(text, {.dimensions = {48, 20}, .shrinksToFit = true}, Monospace());
    EXPECT_EQ(linesOf(torn), "はい。王|冠を得た");
    EXPECT_EQ(torn.scale, 1);
}

TEST(TextLayoutTest, ABoxAlignsAndShrinksItsText)
{
    TextFormat box{
        .dimensions = {50, 40}, .lineSpacing = 4, .align = Align::right, .verticalAlign = VerticalAlign::center};
    EXPECT_EQ(layOutText(U"abc def", box, Monospace()).textBox(), Rect(20, 8, 30, 24));

    box.shrinksToFit = true;
    const TextLayout shrunk = layOutText(U"abcdefghij", box, Monospace());
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_NEAR(shrunk.scale, 0.49f, 0.011f);
}

TEST_F(TextTest, OneLabelMixesScripts)
{
    stage().setFrameSize({400, 400});
    Label* label = scene()->addChildAt(Label::create("", 14), {0, 50});
    label->setAnchorPoint(kAnchorLeft);
    std::vector<float> edges{0};
    for (const char* letter : {"W", "Ж", "ệ", "漢", "あ", "한"}) {
        label->setText(label->getText() + letter);
        edges.push_back(label->getContentSize().width * 4);
    }
    look();
    for (std::size_t i = 1; i < edges.size(); ++i)
        EXPECT_GT(countLit({edges[i - 1], 0, edges[i] - edges[i - 1], 400}), 200) << i;
    EXPECT_TRUE(missingContent().empty());

    Label::create("\U0010fffd", 14)->getContentSize();
    EXPECT_EQ(timesMissed("glyph U+10FFFD"), 1);
}

TEST_F(TextTest, ALabelIsSharpAtAnyWindowSize)
{
    scene()->addChildAt(Label::createBold("I", 40), {50.3f, 50});
    for (const int side : {100, 333, 800}) {
        stage().setFrameSize({side, side});
        look();
        int blurred = 0;
        for (int x = 0; x < side; ++x)
            blurred += pixel(x, side / 2) != kBlack && pixel(x, side / 2) != kWhite;
        EXPECT_EQ(pixel(side / 2, side / 2), kWhite);
        EXPECT_LE(blurred, 2) << side;
    }
}

TEST_F(TextTest, ALabelComesToRestAfterItHasBeenScaled)
{
    Label* label = scene()->addChildAt(Label::create("Win", 20), {50, 50});
    const auto drawLiveFrame = [] {
        Canvas canvas;
        canvas.setLive(true);
        stage().draw(canvas);
        return canvas.getBatches().at(0).texture;
    };
    const RefPtr<Texture> first = drawLiveFrame();
    label->setScale(1.1f);
    EXPECT_EQ(drawLiveFrame().get(), first.get());
    EXPECT_TRUE(stage().needsRedraw());
    EXPECT_GT(drawLiveFrame()->getPixelSize().width, first->getPixelSize().width);
    EXPECT_FALSE(stage().needsRedraw());
}

TEST_F(TextTest, ALabelTellsItsLinesAndTheSizeOfItsLettersAsDrawn)
{
    Label* label = Label::create("one two  \nthree\n\nfo\u2060u\u200br", 20);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"one two", "three", "", "four"}));
    label->setText("");
    EXPECT_TRUE(label->getLines().empty());

    label->setText("wrap these words well");
    label->setMaxLineWidth(label->getContentSize().width * 0.6f);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"wrap these", "words well"}));

    // The size as drawn follows the scales of the label and its parents, and the shrinking.
    Node* parent = scene()->addChild(Node::create());
    parent->setScale(0.5f);
    parent->addChild(label);
    label->setScale(1.5f);
    EXPECT_FLOAT_EQ(label->getDrawnFontSize(), 15);
    const float lineHeight = label->getTextBox().size.height / 2;
    label->setMaxLineWidth(0);
    label->setDimensions({label->getContentSize().width / 3, lineHeight});
    label->setShrinksToFit(true);
    const float shrunk = label->getTextBox().size.height / static_cast<float>(label->getLines().size()) / lineHeight;
    EXPECT_LT(shrunk, 0.6f);
    EXPECT_NEAR(label->getDrawnFontSize(), 15 * shrunk, 1e-3);
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
}

TEST_F(TextTest, AMalformedSystemFontIsCounted)
{
    Files::createFolders(folder() + "Font");
    write("Font/Sans-Regular.ttf", "not a font");
    files().setPackageRoot(folder());
    scene()->addChildAt(Label::create("Hello", 20), {50, 50});
    look();
    EXPECT_EQ(timesMissed("font Font/Sans-Regular.ttf"), 1);
}

TEST_F(TextTest, AnEditBoxTakesTextFromATapUntilReturnOrRemoval)
{
    auto* box = scene()->addChildAt(EditBox::create({80, 20}, nullptr), {50, 50});
    std::string returned;
    box->onReturn = [&](const std::string& text) { returned = text; };
    box->setMaxLength(3);
    tap({50, 50});
    ASSERT_NE(input().getTextFocus(), nullptr);
    input().getTextFocus()->insertText("a\nЖ漢z");
    input().getTextFocus()->deleteBackward();
    tap({5, 5});
    EXPECT_EQ(returned, "aЖ");
    EXPECT_EQ(input().getTextFocus(), nullptr);

    tap({50, 50});
    box->removeFromParent();
    EXPECT_EQ(input().getTextFocus(), nullptr);
}

}  // namespace
