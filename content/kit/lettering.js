// Words and figures as pictures.
import { escapeXml } from '../builder/formats/plist.js';
import { fallbackFamily, textWidth, typefaces } from '../builder/typefaces.js';
import { art, column } from './Art.js';
import { darken, lighten, paintOf } from './color.js';
import { linear } from './paint.js';
import { group } from './shapes.js';

const capHeight = 0.72;

/** The looks with a name; any other colour gets a light-to-full face and a dark outline of itself. */
const looks = {
    gold: { face: ['#fffbd0', '#ffdf4a', '#ffab1a'], outline: '#7a3507' },
    white: { face: ['#ffffff', '#ffffff', '#e3eef5'], outline: '#12374a' },
    ivory: { face: ['#ffffff', '#fff7e3', '#f6dfae'], outline: '#6b3a12' },
};

const lookOf = (color) =>
    looks[color] ?? { face: [lighten(color, 0.8), lighten(color, 0.35), color], outline: darken(color, 0.65) };

function typefaceOf(font) {
    if (!typefaces[font]) throw new Error(`"${font}" is none of the fonts ${Object.keys(typefaces).join(', ')}`);
    return typefaces[font];
}

function textElement(words, x, baseline, { size, font = 'display', language, align = 'middle', italic }, paint) {
    const { family, weight } = typefaceOf(font);
    return (
        `<text x="${x}" y="${baseline}" font-family="${family}, ${fallbackFamily(language)}" font-weight="${weight}" ` +
        `font-size="${size}" text-anchor="${align}" ${italic ? 'font-style="italic" ' : ''}${paint}>` +
        `${escapeXml(words)}</text>`
    );
}

/** Plain text as a layer, its capitals centred on a point; it shrinks to `maxWidth`. */
export function text(words, x, y, { size = 32, fill = 'white', maxWidth = Infinity, ...style } = {}) {
    const fitted = Math.min(size, maxWidth / textWidth(String(words), typefaceOf(style.font ?? 'display')));
    const baseline = y + (fitted * capHeight) / 2;
    return textElement(String(words), x, baseline, { ...style, size: fitted }, `fill="${paintOf(fill)}"`);
}

/** How one line of `lettering` sits in its picture. A `tight` one has no room for accents and descenders. */
export function letteringMetrics(words, { size = 60, font = 'display', outlineWidth = size * 0.075, tight = false }) {
    const advance = textWidth(words, typefaceOf(font)) * size;
    const drop = outlineWidth * 0.6;
    const height = Math.ceil(size * (tight ? 0.84 : 1.24) + 2 * outlineWidth + drop);
    const width = Math.ceil(advance + 2 * outlineWidth + (tight ? 0 : size * 0.1));
    return {
        advance,
        outline: outlineWidth,
        drop,
        width,
        height,
        baseline: outlineWidth + size * (tight ? 0.78 : 0.99),
    };
}

function letteringLine(words, { size = 60, color = 'gold', ...style }) {
    const { outline, drop, width, height, baseline } = letteringMetrics(words, { size, ...style });
    const look = lookOf(color);
    const edge = paintOf(style.outline ?? look.outline);
    const face = linear(style.face ?? look.face, [0, baseline - size * capHeight, 0, baseline], { pixels: true });
    const draw = (paint) => textElement(words, width / 2, baseline, { ...style, size }, paint);
    const rim =
        outline > 0 && draw(`fill="${edge}" stroke="${edge}" stroke-width="${2 * outline}" stroke-linejoin="round"`);
    return art(width, height, group(`translate(0 ${drop})`, rim), rim, draw(`fill="${face}"`));
}

/** Outlined display lettering, as large as its words ("\n" breaks the line), or shrunk to `maxWidth`. */
export function lettering(words, style = {}) {
    const lines = String(words).split('\n');
    const block = column(lines.map((line) => letteringLine(line, style)), -(style.size ?? 60) * 0.2);
    return block.w > style.maxWidth ? block.scaled(style.maxWidth / block.w) : block;
}

/**
 * The frames of a picture-digit set: `${prefix}0` to `${prefix}9`, and one for each of `signs`, which maps the
 * character that the game asks for to the text or the art that it shows.
 */
export function digits(prefix, { signs = {}, size = 48, ...style } = {}) {
    const glyph = (shown) => {
        if (shown.toSvg) return shown;
        const outlineWidth = style.outlineWidth ?? size * 0.065;
        const drawn = lettering(shown, { ...style, size, outlineWidth, tight: true });
        return drawn.padded(-Math.floor(outlineWidth * 0.3), 0); // a figure's own side bearings hold some outline
    };
    const characters = { ...[...'0123456789'], ...signs };
    return Object.fromEntries(Object.entries(characters).map(([name, shown]) => [prefix + name, glyph(shown)]));
}
