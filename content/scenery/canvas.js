// The canvas of a table background, and the washes and textures that any of them may use.
import { art, fade, linear, radial, rect, seeded, times } from '#kit';
import { define } from '../kit/definitions.js';

/** A short screen shows the lower 853 pixels. Bars and buttons cover about the lowest 150. */
export const [width, height] = [480, 1040];
export const enlargement = 1.6;

export const painting = (...layers) => art(width, height, layers).clipped();
export const cover = (style) => rect(0, 0, width, height, style);
export const wash = (...stops) => cover(linear(stops));

export const vignette = (strength, color = 'black') =>
    cover(radial([0, 0.02, 0.12, 0.34, 0.66, 1].map((share) => fade(color, share * strength)), [0.5, 0.54, 0.78]));

export const lamplight = (color, strength) =>
    cover(radial([1, 0.8, 0.45, 0.15, 0].map((share) => fade(color, share * strength)), [0.46, 0.5, 0.6]));

/** Noise in one colour. `frequency` is waves per pixel, or "across down"; a `hardness` above 2 breaks it into patches. */
export function grain(color, opacity, frequency, { octaves = 2, seed = 1, hardness = 2 } = {}) {
    const steps =
        `<feTurbulence type="fractalNoise" baseFrequency="${frequency}" numOctaves="${octaves}" seed="${seed}"/>` +
        `<feColorMatrix values="${'0 '.repeat(15)}${hardness} 0 0 0 ${0.4 - hardness / 2}"/>` +
        '<feComposite in="SourceGraphic" operator="in"/>';
    const id = define((name) => `<filter id="${name}" x="0" y="0" width="1" height="1">${steps}</filter>`);
    return cover({ fill: color, opacity, filter: `url(#${id})` });
}

/** Calls `draw(x, y, random, index)` over a band, one in each strip from left to right, the lower ones last. */
export function scatter(count, top, bottom, draw) {
    const random = seeded(count * 37 + top * 3 + bottom);
    const places = times(count, (index) => [((index + random()) * width) / count, random(top, bottom)].map(Math.round));
    return places.sort((a, b) => a[1] - b[1]).map(([x, y], index) => draw(x, y, random, index));
}

/** Calls `draw(x, y, row, column)` over the whole canvas, from the top down, with every other row shifted by half. */
export const lattice = (across, down, draw) =>
    times(Math.ceil(height / down) + 3, (row) =>
        times(Math.ceil(width / across) + 2, (column) => draw((column - (row % 2) / 2) * across, (row - 1) * down, row, column)));
