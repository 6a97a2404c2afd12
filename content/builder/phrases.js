// Where a line of Chinese or Japanese may break. Neither script marks its words, so the texts get a zero-width space
// between the phrases that a segmenter finds, and the game's typesetter prefers those places to any other.
import {
    loadDefaultJapaneseParser,
    loadDefaultSimplifiedChineseParser,
    loadDefaultTraditionalChineseParser,
} from 'budoux';

/** U+200B: a place to break that takes no room and is not drawn. */
export const phraseBreak = '\u200b';
/** U+2060, written by hand between two letters that a line must not part. */
const wordJoiner = '\u2060';

const parsers = {
    Zh: loadDefaultSimplifiedChineseParser(),
    Zht: loadDefaultTraditionalChineseParser(),
    Ja: loadDefaultJapaneseParser(),
};
// The phrase segmenter reads letters in a small window and now and then parts a word (观|看, 尋|找); a word segmenter
// with a dictionary vetoes those.
const words = {
    Zh: new Intl.Segmenter('zh-Hans', { granularity: 'word' }),
    Zht: new Intl.Segmenter('zh-Hant', { granularity: 'word' }),
    Ja: new Intl.Segmenter('ja', { granularity: 'word' }),
};

// Placeholders stand for a number or a name; the segmenter reads each as a number, and never breaks one.
const placeholder = /^(%%|%\d*(\.\d+)?l*[dsfiu]|\{\d+\})/;
// Letters of Chinese and Japanese and their marks: a phrase break needs one on a side, or it would part a word of Latin
// letters or a number.
const cjk = /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]|[\u{20000}-\u{3134f}]/u;
// No line starts with a stop or a closing bracket, nor ends with an opening one: a break there is no phrase's.
const closing = /[、。，．！？：；…‥）］｝」』】》〉〕〗〙〛〟・”’,.!?:;)\]}%]/u;
const opening = /[（［｛「『【《〈〔〖〘〚〝“‘([{]/u;
const space = /\s|\u200b/u;
// A name in quotes is one phrase (“父亲节”, 「春の訪れ」): no break inside.
const quoteOpening = /[“「『‘〝]/u;
const quoteClosing = /[”」』’〟]/u;

/**
 * The text as one piece a letter, a placeholder being one piece, with whether a joiner ties a piece to the next or a
 * phrase break already follows it.
 */
function piecesOf(text) {
    const pieces = [];
    for (let at = 0; at < text.length; ) {
        const held = text.slice(at).match(placeholder)?.[0];
        const letter = held ?? String.fromCodePoint(text.codePointAt(at));
        at += letter.length;
        if (letter === wordJoiner || letter === phraseBreak) {
            if (pieces.length > 0) pieces.at(-1)[letter === wordJoiner ? 'joined' : 'broken'] = true;
            continue;
        }
        pieces.push({ text: letter, read: held ? '0' : letter, joined: false, broken: false });
    }
    return pieces;
}

function breaksBetween(before, after) {
    if (before.joined || before.broken || space.test(before.text) || space.test(after.text)) return false;
    if (closing.test(after.text) || opening.test(before.text)) return false;
    return cjk.test(before.text) || cjk.test(after.text);
}

/** A text of that column with a phrase break between its phrases; texts of other columns come back as they are. */
export function withPhraseBreaks(text, language) {
    const parser = parsers[language];
    if (!parser || !cjk.test(text)) return text;
    const pieces = piecesOf(text);
    const read = pieces.map((piece) => piece.read).join('');
    const wordStarts = new Set([...words[language].segment(read)].map(({ index }) => index));
    const starts = new Set();
    let at = 0;
    for (const phrase of parser.parse(read)) {
        at += phrase.length;
        if (wordStarts.has(at)) starts.add(at);
    }
    let [written, quoted] = ['', 0];
    at = 0;
    pieces.forEach((piece, index) => {
        if (index > 0 && !quoted && starts.has(at) && breaksBetween(pieces[index - 1], piece)) written += phraseBreak;
        written += piece.text + (piece.joined ? wordJoiner : '') + (piece.broken ? phraseBreak : '');
        at += piece.read.length;
        if (quoteOpening.test(piece.text)) quoted += 1;
        else if (quoteClosing.test(piece.text)) quoted = Math.max(0, quoted - 1);
    });
    return written;
}

/**
 * Whether a phrase ends before this place of a text, as where the game puts a number between two texts ("ギブアップすると
 * | 2ポイントを失います。"): the texts are read as one.
 */
export function endsAPhrase(before, after, language) {
    const marked = withPhraseBreaks(`${before}0${after}`, language);
    const number = [...marked].findIndex((letter, index, letters) =>
        letters.slice(0, index).filter((read) => read !== phraseBreak).join('') === before && letter !== phraseBreak,
    );
    return number > 0 && [...marked][number - 1] === phraseBreak;
}

/** A row of a text table with phrase breaks in its Chinese and Japanese. */
export const rowWithPhraseBreaks = (row) =>
    Object.fromEntries(Object.entries(row).map(([language, text]) => [language, withPhraseBreaks(text, language)]));
