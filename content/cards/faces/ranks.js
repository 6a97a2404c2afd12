// A lettering is a function (rank, color, { width, height }) that draws a rank from the origin into a box.
import { darken, group, lighten, linear, path } from '#kit';
import { boundsOf, pathIn, typeface } from './glyphs.js';

export const rankNames = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];

/** How far below the others a Q's tail may hang, in heights. */
const longestTail = 1.13;
/** A single letter may take the whole of the narrow corner box; only a wider one is squeezed. */
const letterShare = 1;

function outlineOf(font, rank, width, height, gap) {
    const letters = [...rank].map(font);
    const tail = rank === 'Q' ? boundsOf(letters[0]).height / boundsOf(font('O')).height : 1;
    const widths = letters.map(boundsOf).map((ink) => (ink.width / ink.height) * height * tail);
    const room = letters.length > 1 ? width - gap : width * letterShare;
    const squeeze = Math.min(1, room / widths.reduce((sum, each) => sum + each));
    const draw = (letter, index) =>
        pathIn(
            letter,
            index * (widths[0] * squeeze + gap),
            0,
            widths[index] * squeeze,
            height * Math.min(tail, longestTail),
        );
    return letters.map(draw).join('');
}

/**
 * `weight` fattens the strokes by that many pixels; a `finish` draws more than the plain letter. `borrowed` replaces
 * letters that read badly on a card: { letter: [file, letter] }. `reshape` changes each contour.
 */
export function lettered(
    file,
    { weight = 0.4, borrowed = {}, reshape = (points) => points, finish = (letter, color) => letter(color) } = {},
) {
    const own = typeface(file);
    const font = (letter) =>
        (borrowed[letter] ? typeface(borrowed[letter][0])(borrowed[letter][1]) : own(letter)).map(reshape);
    return (rank, color, { width, height }) => {
        const shape = outlineOf(font, rank, width - weight, height - weight, 1.2 + weight);
        const letter = (fill, spread = 0) => path(shape, { fill, stroke: fill, width: weight + 2 * spread });
        return group(`translate(${weight / 2} ${weight / 2})`, finish(letter, color));
    };
}

/** Straight, uneven cuts in place of curves, as a knife makes them in a pumpkin. */
export const knifeCut = (points) =>
    points
        .filter((point) => point.isOn)
        .map(({ x, y, isOn }) => ({ x: x + 22 * Math.sin(y / 47 + x), y: y + 22 * Math.sin(x / 31 + y), isOn }));

export const dropShadow = (shade) => (letter, color) => [group('translate(1.4 1.4)', letter(shade)), letter(color)];
export const haloed = (halo) => (letter, color) => [letter(halo, 1.7), letter(color)];
export const shaded = (letter, color) => [
    letter(darken(color, 0.3), 0.4),
    letter(linear([lighten(color, 0.16), darken(color, 0.1)], [0, 0, 0, 32], { pixels: true }), -0.2),
];
