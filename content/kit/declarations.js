// How a feature puts things into the package.
import path from 'node:path';
import { catalogue, declare } from '../builder/catalogue.js';
import { archiveText } from '../builder/formats/archive.js';
import { plistText } from '../builder/formats/plist.js';
import { languages, parseRow, pictureCode } from '../builder/languages.js';
import { buildSettings } from '../builder/places.js';

/** A picture file: ".png", ".jpg", ".webp" or ".pvr.ccz". */
export const picture = (name, art) => declare('pictures', { name, art });

/** Several picture files, from { name: art }. */
export const pictures = (table) => Object.entries(table).forEach(([name, art]) => picture(name, art));

/**
 * Picture files cut from one drawing: { name: [x, y, width, height, stencil] } in whole pixels. A stencil is optional:
 * an art of the piece's size, white where the piece stays as it is.
 */
export function pieces(art, table) {
    const cut = ([name, [x, y, w, h, stencil]]) => [name, [x, y, w, h].map(Math.round), stencil?.toSvg()];
    const rects = Object.entries(table).map(cut);
    declare('cuts', { name: rects[0][0], art, pieces: rects });
}

/**
 * Frames of the sheet `${name}.plist`, to which any feature may add. A frame name that ends in ".png" is complete;
 * any other becomes `${prefix}${name}.png`. `texture` is "pvr.ccz" unless it is given as "webp" or "png".
 */
export function sheet(name, frames, { prefix = `${path.basename(name)}/`, texture } = {}) {
    const fullName = (frame) => (frame.endsWith('.png') ? frame : `${prefix}${frame}.png`);
    const entries = Object.entries(frames).map(([frame, art]) => ({ name: fullName(frame), art }));
    declare('sheets', { name, texture, frames: entries });
}

/** `${name}.json`, ".atlas" and ".webp", from { animation: seconds } and parts, back to front. */
export const skeleton = (name, durations, ...parts) =>
    declare('skeletons', { name, durations, parts: parts.flat(Infinity).filter(Boolean) });

/** A font in each language, with the letters of the texts whose keys match. Others may add `keys` to it. */
export const bitmapFont = (name, { keys = [], ...style }) => declare('fonts', { name, keys, style });

/** A sound of voices. `level` is its loudness against the others, `room` the share of echo. */
export const sound = (name, voices, { level = 1, room = 0 } = {}) =>
    declare('sounds', { name, recipe: { voices: [voices].flat(Infinity), level, room } });

/**
 * Rows of a text table: { key: 'En | Zh | Zht | Ru | Pt | De | Fr | Sp | Pl | It | Nl | Ja | Ko | Vi' }. The table gets
 * phrase breaks in its Chinese and Japanese, unless the game hands its texts to the Java side as they are written.
 */
export function texts(rows, { table = 'GameText', shownByJava = false } = {}) {
    const faults = [];
    for (const [name, written] of Object.entries(rows)) {
        try {
            declare('texts', { name, table, row: parseRow(written), shownByJava });
        } catch (error) {
            faults.push(`the text "${name}" ${error.message}`);
        }
    }
    if (faults.length > 0) throw new Error(faults.join('\n    '));
}

function rowOf(words) {
    if (Array.isArray(words) || words.includes('|')) return parseRow(words);
    const entry = catalogue.texts.find(({ name }) => name === words);
    if (!entry) throw new Error(`there is no text "${words}"`);
    return entry.row;
}

/**
 * A picture for each language, `${prefix}_En.png` and so on, for `sheet` or `pictures`. `words` is a text key or a row
 * of its own; `draw` takes the text and the language. "_Zh" is what the game falls back to for both kinds of Chinese.
 */
export function perLanguage(prefix, words, draw) {
    const codes = [...languages.map((language) => [pictureCode(language), language]), ['Zh', 'Zh']];
    return Object.fromEntries(
        codes.map(([code, language]) => [`${prefix}_${code}.png`, () => draw(rowOf(words)[language], language)]),
    );
}

/** Any other file, named from the package's root. */
export const file = (name, contents) => declare('files', { name, contents });
export const plist = (name, value) => file(name, plistText(value));
export const configArchive = (name, value) => file(name, archiveText(value, buildSettings.configArchiveKey));
