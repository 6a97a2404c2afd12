// The system's fonts: where they are, and how wide their letters are.
import fs from 'node:fs';

const fonts = '/usr/share/fonts';

export const typefaces = {
    display: { family: 'Lato', weight: 900, file: `${fonts}/truetype/lato/Lato-Black.ttf` },
    bold: { family: 'Noto Sans', weight: 700, file: `${fonts}/truetype/noto/NotoSans-Bold.ttf` },
    regular: { family: 'Noto Sans', weight: 400, file: `${fonts}/truetype/noto/NotoSans-Regular.ttf` },
    serif: { family: 'Noto Serif', weight: 700, file: `${fonts}/truetype/noto/NotoSerif-Bold.ttf` },
};

/** The fonts that the game draws its labels with, by their names in the package. */
export const packageFonts = {
    'Font/Sans-Regular.ttf': typefaces.regular.file,
    'Font/Sans-Bold.ttf': typefaces.bold.file,
    'Font/SansCJK-Regular.ttc': `${fonts}/opentype/noto/NotoSansCJK-Regular.ttc`,
    'Font/SansCJK-Bold.ttc': `${fonts}/opentype/noto/NotoSansCJK-Bold.ttc`,
};

/** The family that stands in for letters which a typeface lacks. */
export const fallbackFamily = (language) => `Noto Sans CJK ${{ Zht: 'TC', Ja: 'JP', Ko: 'KR' }[language] ?? 'SC'}`;

function tableOffsets(font) {
    const offsets = {};
    for (let record = 12; record < 12 + 16 * font.readUInt16BE(4); record += 16)
        offsets[font.toString('latin1', record, record + 4)] = font.readUInt32BE(record + 8);
    return offsets;
}

/** Calls back with each code point and its glyph, from the segmented ("format 4") character map. */
function forEachMapping(font, cmap, visit) {
    let table = 0;
    for (let record = cmap + 4; !table || font.readUInt16BE(table) !== 4; record += 8)
        table = cmap + font.readUInt32BE(record + 4);
    const rowBytes = font.readUInt16BE(table + 6);
    for (let end = table + 14; end < table + 14 + rowBytes; end += 2) {
        const [start, delta, range] = [1, 2, 3].map((row) => end + 2 + row * rowBytes);
        const [first, last, jump] = [start, end, range].map((offset) => font.readUInt16BE(offset));
        for (let code = first; code <= last && code < 0xffff; code++) {
            const glyph = jump ? font.readUInt16BE(range + jump + 2 * (code - first)) : code;
            if (glyph) visit(code, (glyph + font.readUInt16BE(delta)) & 0xffff);
        }
    }
}

function readAdvances(file) {
    if (!fs.existsSync(file)) throw new Error(`the font ${file} is not installed`);
    const font = fs.readFileSync(file);
    const { cmap, head, hhea, hmtx } = tableOffsets(font);
    const [unitsPerEm, lastMetric] = [font.readUInt16BE(head + 18), font.readUInt16BE(hhea + 34) - 1];
    const advances = new Map();
    forEachMapping(font, cmap, (code, glyph) =>
        advances.set(code, font.readUInt16BE(hmtx + 4 * Math.min(glyph, lastMetric)) / unitsPerEm),
    );
    return advances;
}

/** A text's width in ems, without kerning. What the typeface lacks is taken for a full-width letter. */
export function textWidth(text, typeface) {
    typeface.advances ??= readAdvances(typeface.file);
    const fullWidth = (code) => (code >= 0xac00 && code <= 0xd7a3 ? 0.92 : 1);
    return [...text]
        .map((letter) => letter.codePointAt(0))
        .reduce((width, code) => width + (typeface.advances.get(code) ?? fullWidth(code)), 0);
}
