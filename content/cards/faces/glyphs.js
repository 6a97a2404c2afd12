// Letter outlines from TrueType files. Ranks are drawn from outlines, not as text, to fit each one's ink to its corner.
import fs from 'node:fs';

const fontFolder = '/usr/share/fonts/truetype';
const [onCurve, shortX, shortY, repeated, sameX, sameY] = [1, 2, 4, 8, 16, 32];

function tableOf(font, tag) {
    let record = 12;
    while (font.toString('latin1', record, record + 4) !== tag) record += 16;
    return font.readUInt32BE(record + 8);
}

/** From the segmented ("format 4") character map. */
function glyphNumber(font, code) {
    const cmap = tableOf(font, 'cmap');
    let table = 0;
    for (let record = cmap + 4; !table || font.readUInt16BE(table) !== 4; record += 8)
        table = cmap + font.readUInt32BE(record + 4);
    let end = table + 14;
    while (font.readUInt16BE(end) < code) end += 2;
    const [start, delta, range] = [1, 2, 3].map((row) => end + 2 + row * font.readUInt16BE(table + 6));
    const jump = font.readUInt16BE(range);
    const glyph = jump ? font.readUInt16BE(range + jump + 2 * (code - font.readUInt16BE(start))) : code;
    return (glyph + font.readUInt16BE(delta)) & 0xffff;
}

function glyphOffset(font, glyph) {
    const places = tableOf(font, 'loca');
    const isLong = font.readUInt16BE(tableOf(font, 'head') + 50) === 1;
    const place = isLong ? font.readUInt32BE(places + 4 * glyph) : 2 * font.readUInt16BE(places + 2 * glyph);
    return tableOf(font, 'glyf') + place;
}

/** Lists of { x, y, isOn }, y pointing down. */
function readContours(font, offset) {
    const count = font.readInt16BE(offset);
    if (count < 0) throw new Error('a letter that is composed of others cannot be a rank');
    const ends = Array.from({ length: count }, (_, index) => font.readUInt16BE(offset + 10 + 2 * index) + 1);
    let next = offset + 12 + 2 * count + font.readUInt16BE(offset + 10 + 2 * count);
    const flags = [];
    while (flags.length < ends.at(-1)) {
        const flag = font[next++];
        flags.push(...Array(flag & repeated ? 1 + font[next++] : 1).fill(flag));
    }
    const readAxis = (short, same) => {
        let value = 0;
        return flags.map((flag) => {
            if (flag & short) value += font[next++] * (flag & same ? 1 : -1);
            else if (!(flag & same)) value += font.readInt16BE((next += 2) - 2);
            return value;
        });
    };
    const [xs, ys] = [readAxis(shortX, sameX), readAxis(shortY, sameY)];
    const points = flags.map((flag, index) => ({ x: xs[index], y: -ys[index], isOn: Boolean(flag & onCurve) }));
    return ends.map((end, index) => points.slice(ends[index - 1] ?? 0, end));
}

/** Between two control points the curve passes through their middle. */
const withImpliedPoints = (contour) =>
    contour.flatMap((point, index) => {
        const next = contour[(index + 1) % contour.length];
        const middle = { x: (point.x + next.x) / 2, y: (point.y + next.y) / 2, isOn: true };
        return point.isOn || next.isOn ? [point] : [point, middle];
    });

/** A font file as a function from a letter to its closed contours; each starts on the curve. */
export function typeface(file) {
    const font = fs.readFileSync(`${fontFolder}/${file}.ttf`);
    return (letter) =>
        readContours(font, glyphOffset(font, glyphNumber(font, letter.codePointAt(0))))
            .filter((contour) => contour.length > 2)
            .map(withImpliedPoints)
            .map((points) => (points[0].isOn ? [...points, points[0]] : [points.at(-1), ...points]));
}

export function boundsOf(contours) {
    const points = contours.flat().filter((point) => point.isOn);
    const [xs, ys] = [points.map(({ x }) => x), points.map(({ y }) => y)];
    const [left, top] = [Math.min(...xs), Math.min(...ys)];
    return { left, top, width: Math.max(...xs) - left, height: Math.max(...ys) - top };
}

/** Path data of the contours, stretched over a box. */
export function pathIn(contours, x, y, width, height) {
    const from = boundsOf(contours);
    const place = (point) =>
        [x + ((point.x - from.left) * width) / from.width, y + ((point.y - from.top) * height) / from.height]
            .map((value) => value.toFixed(2))
            .join(' ');
    const command = (point, before) => (!before ? 'M' : !point.isOn ? 'Q' : before.isOn ? 'L' : ' ');
    const trace = (points) => points.map((point, index) => command(point, points[index - 1]) + place(point));
    return contours.map((points) => `${trace(points).join('')}Z`).join('');
}
