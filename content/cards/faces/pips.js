// A pip style is a function (shape, color, suit) that draws the big suit sign in a square of 100.
import {
    circle,
    clip,
    darken,
    ellipse,
    fade,
    faded,
    group,
    icon,
    lighten,
    line,
    linear,
    mix,
    path,
    polar,
    polygon,
    rect,
    star,
    times,
} from '#kit';
import { around, grid, mirrored } from '../card.js';

const gilt = '#e9bd5c';
/** Where a sign is widest, which is where its ornament goes. */
const bellyOf = (suit) => ({ Clubs: 51, Hearts: 46, Spades: 52, Diamonds: 50 })[suit];

const body = (shape, color) =>
    path(shape, linear([lighten(color, 0.16), color, darken(color, 0.16)], [0.2, 0, 0.8, 1]));
const printed = (shape, color, ...layers) => [body(shape, color), clip(path(shape, 'black'), layers)];
/** A line that follows the edge, `depth` inside it. */
const inlay = (shape, color, thread, depth = 5, dashes = undefined) =>
    clip(
        path(shape, 'black'),
        path(shape, { stroke: thread, width: 2 * depth + 2.6, 'stroke-dasharray': dashes, 'stroke-linecap': 'butt' }),
        path(shape, { stroke: color, width: 2 * depth }),
    );
const shine = ellipse(30, 14, 46, 34, fade('white', 0.17));
const centred = (suit, ...layers) => group(`translate(50 ${bellyOf(suit)})`, layers);

const scroll = path('M0 9C-3 -1 -11 -8 -17 -4C-22 0 -18 7 -13 5C-11 4 -11 1 -13 1', { stroke: gilt, width: 1.9 });
const flourish = [
    mirrored(0, scroll, path('M-1 10C-5 9 -8 11 -9 14C-5 15 -2 13 -1 10Z', gilt)),
    path('M0 -19C6 -11 5 -4 0 3C-5 -4 -6 -11 0 -19ZM0 11L2.6 15L0 20L-2.6 15Z', gilt),
];

const flourishPlaces = {
    Clubs: [0, 110, -110].map((degrees) => `translate(50 50) rotate(${degrees}) translate(0 -23) scale(0.6)`),
    Hearts: ['translate(50 56) scale(0.95)'],
    Spades: ['translate(50 42)'],
    Diamonds: ['translate(50 50)'],
};

export const gilded = (shape, color, suit) => [
    body(shape, color),
    inlay(shape, color, gilt, 4),
    flourishPlaces[suit].map((place) => group(place, flourish)),
];

export const folded = (shape, color) => [
    path(shape, color),
    clip(path(shape, 'black'), rect(0, 0, 50, 100, fade('white', 0.14))),
];

export const engraved = (paper) => (shape, color, suit) => [
    printed(shape, color, faded(0.55, around(50, bellyOf(suit), 40, line(0, 14, 0, 70, paper, 0.9)))),
    inlay(shape, color, paper, 3.5),
    centred(suit, circle(0, 0, 11, { stroke: paper, width: 1.4 }), around(0, 0, 8, ellipse(0, -5, 1.7, 3.4, paper))),
];

const toes = [
    [-13, -3],
    [-5.5, -12],
    [5.5, -12],
    [13, -3],
];
export const pawed = (shape, color, suit) => [
    printed(shape, color, shine),
    centred(
        suit,
        path('M0 -3C7 -3 8 3 11 7C14 14 6 15 0 13C-6 15 -14 14 -11 7C-8 3 -7 -3 0 -3Z', '#fff3d6'),
        toes.map(([x, y]) => ellipse(x, y, 4, 5.2, '#fff3d6')),
    ),
];

export const scaly = (shape, color) =>
    printed(
        shape,
        color,
        grid(
            100,
            100,
            16,
            10,
            (x, y) => path(`M${x - 8} ${y}a8 8 0 0 0 16 0`, { stroke: fade('white', 0.4), width: 1.5 }),
            0.5,
        ),
        shine,
    );

export const faceted = (shape, color, suit) => {
    const middle = [50, bellyOf(suit)];
    const facet = (index) =>
        polygon(
            [middle, polar(...middle, 90, index * 45), polar(...middle, 90, index * 45 + 45)],
            [fade('white', 0.1), fade('black', 0.16), fade('black', 0.04), fade('black', 0.3)][index % 4],
        );
    const table = star(
        ...middle,
        17,
        { fill: lighten(color, 0.25), stroke: fade('white', 0.7), width: 1 },
        { points: 4, inner: 1 },
    );
    return [printed(shape, color, times(8, facet), table), path(shape, { stroke: lighten(color, 0.5), width: 1.5 })];
};

export const knotted = (shape, color, suit) => [
    body(shape, color),
    inlay(shape, color, '#e6dcff', 3.5),
    around(
        50,
        suit === 'Hearts' ? 55 : 48,
        3,
        path('M0 -17A17 17 0 0 1 0 7A17 17 0 0 1 0 -17Z', { stroke: gilt, width: 2.3 }),
    ),
];

export const argyle = (shape, color) =>
    printed(
        shape,
        color,
        grid(100, 100, 25, 34, (x, y) => [
            path(`M${x} ${y - 17}l12.5 17l-12.5 17l-12.5 -17Z`, fade('white', 0.2)),
            path(`M${x} ${y}l25 34m0 -34l-25 34`, { stroke: fade('white', 0.6), width: 1, 'stroke-dasharray': '3 3' }),
        ]),
    );

export const sunset = (shape, color, suit) =>
    printed(
        shape,
        color,
        circle(50, bellyOf(suit) + 2, 15, '#ffe08a'),
        times(4, (row) =>
            path(`M-10 ${bellyOf(suit) + 6 + row * 10}${'q5 -5 10 0t10 0'.repeat(6)}V100H0Z`, {
                fill: color,
                stroke: fade('white', 0.75),
                width: 1.7,
            }),
        ),
    );

export const jubilee = (shape, color, suit) => [
    printed(
        shape,
        color,
        around(
            50,
            bellyOf(suit),
            12,
            line(0, 13, 0, 21, gilt, 1.8),
            circle(0, 27, 1.6, 'white'),
            circle(9, 34, 1.3, gilt),
        ),
        star(50, bellyOf(suit), 9, '#ffeaa6'),
    ),
    path(shape, { stroke: gilt, width: 3 }),
];

export const veined = (shape, color) => {
    const vein = { stroke: mix(color, '#ffd98a', 0.7), width: 1.8 };
    const ribs = times(5, (rib) => path(`M50 ${82 - rib * 13}q-20 -6 -${40 - rib * 2} -26`, vein));
    return printed(shape, color, mirrored(50, ribs), path('M50 8V100', vein), path(shape, { stroke: color, width: 9 }));
};

export const carved = (shape, color, suit) => [
    printed(shape, color, shine),
    centred(
        suit,
        mirrored(0, path('M-17 -3L-12 -14L-4 -3Z', '#ffc93c')),
        path('M-19 3L-11 7L-8 3L-4 8H4L8 3L11 7L19 3Q15 16 7 17L4 13L0 18L-4 13L-7 17Q-15 16 -19 3Z', '#ffc93c'),
    ),
];

export const gingham = (shape, color) => [
    printed(
        shape,
        color,
        times(6, (band) => [
            rect(band * 18, 0, 9, 100, fade('#ffe2b0', 0.2)),
            rect(0, band * 18, 100, 9, fade('#ffe2b0', 0.2)),
        ]),
    ),
    inlay(shape, color, '#ffe2b0', 4, '5 3'),
];

export const frosted = (shape, color, suit) => [
    printed(
        shape,
        color,
        grid(100, 100, 17, 13, (x, y) => circle(x, y, 1.2, fade('white', 0.5)), 0.5),
    ),
    around(
        50,
        bellyOf(suit),
        6,
        path('M0 0V-21M-5 -18L0 -13L5 -18M-4 -11L0 -7L4 -11', { stroke: 'white', width: 2.2 }),
    ),
];

export const laced = (shape, color) => [
    path(shape, { stroke: mix(color, 'white', 0.68), width: 10, 'stroke-dasharray': '0.1 8.5' }),
    printed(shape, color, shine),
    inlay(shape, color, 'white', 5, '3 3'),
];

export const blooming = (shape, color) =>
    printed(
        shape,
        color,
        grid(
            100,
            100,
            34,
            23,
            (x, y) => [around(x - 1, y + 4, 6, ellipse(0, -4.4, 2, 3, 'white')), circle(x - 1, y + 4, 2.3, '#ffd23c')],
            0.5,
        ),
    );

export const cameo = (flower) => (shape, color, suit) => [
    printed(shape, color, shine),
    around(50, bellyOf(suit), 18, circle(0, 21, 2.1, '#fff4ec')),
    circle(50, bellyOf(suit), 17.5, '#fff4ec'),
    icon(flower, 28).at(50, bellyOf(suit)),
];
