// Backs that are ornaments.
import {
    circle,
    ellipse,
    fade,
    group,
    line,
    linear,
    lit,
    metal,
    path,
    polar,
    polygon,
    rect,
    seeded,
    star,
    times,
} from '#kit';
import { around, dots, grid, mirrored, outline, suitSign, symmetric } from '../card.js';
import { cx, cy, figure, gilt, glint, h, medal, rule, spotlit, stars, thread, w, wash } from './printing.js';

/** The layers in all four quarters of the card. */
const quartered = (...layers) => [mirrored(cx, layers), group(`rotate(180 ${cx} ${cy})`, mirrored(cx, layers))];
const lozenge = (x, y, rx, ry, style) => path(`M${x} ${y - ry}l${rx} ${ry}l${-rx} ${ry}l${-rx} ${-ry}Z`, style);
const petal = (from, to, width, style) =>
    path(`M0 ${-from}Q${width} ${-(from + to) / 2} 0 ${-to}Q${-width} ${-(from + to) / 2} 0 ${-from}Z`, style);

export const royal = [
    spotlit('#2a69cf', '#143a8a'),
    grid(
        w,
        h,
        12.75,
        9.8,
        (x, y) => [
            lozenge(x, y, 6.4, 9.8, { stroke: fade('#bcd6ff', 0.4), width: 0.7 }),
            circle(x, y, 1.1, fade('#dce9ff', 0.7)),
        ],
        0.5,
    ),
    rule(6, '#143a8a', 5),
    rule(8.5),
    quartered(
        path('M9 9H26Q24 15 18 14Q20 20 14 18Q15 24 9 26Z', { fill: '#143a8a', stroke: gilt, width: 1 }),
        circle(13, 13, 1.6, gilt),
    ),
    path(`M${cx} 30C58 48 82 54 82 ${cy}C82 103 58 109 ${cx} 127C44 109 20 103 20 ${cy}C20 54 44 48 ${cx} 30Z`, {
        fill: '#102f73',
        stroke: gilt,
        width: 1.6,
    }),
    around(cx, cy, 2, petal(27, 42, 6, gilt)),
    around(cx, cy, 24, circle(0, 25, 1.1, gilt)),
    medal(21, lit('#2058b8')),
    suitSign('Spades', 27, metal()).at(cx, cy - 1),
];

export const guilloche = [
    spotlit('#d22f42', '#8f1428'),
    times(22, (row) =>
        [1, -1].map((way) =>
            thread(`M-4 ${row * 7.5}${`q5.5 ${6 * way} 11 0t11 0`.repeat(5)}`, fade('#ffd9d9', 0.33), 0.6),
        ),
    ),
    rule(8, '#fff0e6'),
    [cy - 34, cy + 34].map((y) => [
        circle(cx, y, 29, { fill: '#9c182d', stroke: '#fff0e6', width: 1.2 }),
        around(cx, y, 18, ellipse(0, 15, 6, 12, { stroke: '#ffe3dc', width: 0.6 })),
        circle(cx, y, 3.5, '#fff0e6'),
    ]),
    mirrored(cx, lozenge(20, cy, 7, 5, '#fff0e6')),
];

export const tartan = [
    wash('#1d6a4a', '#1d6a4a'),
    [
        [0, 14, fade('#0c2350', 0.55)],
        [22, 2, fade('#ffd95e', 0.8)],
        [6, 2, fade('white', 0.55)],
        [29, 2, fade('#d43340', 0.7)],
        [15, 2, fade('#d43340', 0.7)],
    ].map(([start, width, fill]) =>
        times(5, (repeat) => [
            rect(start + repeat * 32 - 4, 0, width, h, fill),
            rect(0, start + repeat * 32 - 8, w, width, fill),
        ]),
    ),
    times(86, (twill) => line(twill * 3, 0, twill * 3 - h, h, fade('black', 0.12), 0.8)),
    medal(19, '#12325c'),
    suitSign('Clubs', 23, metal()).at(cx, cy - 1),
];

export const waves = [
    wash('#0f6c8c', '#0f6c8c'),
    grid(
        w,
        h,
        34,
        9,
        (x, y, _, row) =>
            [17, 12.5, 8, 3.5].map((radius, ring) =>
                circle(x, y, radius, {
                    fill: ring % 2 ? '#2aa3bd' : ['#0f6c8c', '#14587e'][row % 2],
                    stroke: '#d9f6f7',
                    width: 0.9,
                }),
            ),
        0.5,
    ),
];

export const honeycomb = [
    wash('#8a4f0a', '#8a4f0a'),
    grid(
        w,
        h,
        20.4,
        17.6,
        (x, y, column, row) =>
            polygon(
                times(6, (side) => polar(x, y, 10.6, side * 60)),
                lit(['#ffc93c', '#f7a81f', '#ffd96a'][(column * 2 + row * row) % 3], 0.15),
            ),
        0.5,
    ),
    circle(cx, cy, 27, { fill: '#fff6d6', stroke: '#8a4f0a', width: 2 }),
    figure('honeybee', 42),
];

export const deco = [
    wash('#1b1d26', '#0d0e14'),
    [0, 180].map((degrees) =>
        group(
            `rotate(${degrees} ${cx} ${cy})`,
            times(13, (ray) => line(cx, 9, ...polar(cx, 9, 66, 120 + ray * 10), fade(gilt, 0.7), 0.7)),
            [22, 15, 8].map((radius) =>
                path(`M${cx - radius} 9a${radius} ${radius} 0 0 0 ${2 * radius} 0Z`, {
                    fill: radius > 10 ? '#14151d' : gilt,
                    stroke: gilt,
                    width: 1,
                }),
            ),
        ),
    ),
    rule(6, '#14151d', 6),
    rule(9),
    [
        [36, 42],
        [30, 35],
    ].map((size) => lozenge(cx, cy, ...size, { fill: '#14151d', stroke: gilt, width: 1.3 })),
    lozenge(cx, cy, 20, 24, metal()),
    lozenge(cx, cy, 10, 12, lit('#14a38b')),
];

export const peacock = [
    wash('#073f4a', '#073f4a'),
    grid(
        w,
        h,
        34,
        24,
        (x, y) => [
            path(
                `M${x} ${y - 24}C${x + 26} ${y - 6} ${x + 18} ${y + 18} ${x} ${y + 26}C${x - 18} ${y + 18} ${x - 26} ${y - 6} ${x} ${y - 24}Z`,
                { fill: linear(['#2fbf8f', '#07545c']), stroke: gilt, width: 0.7 },
            ),
            ellipse(x, y - 5, 9, 11, '#d9a53c'),
            ellipse(x, y - 4, 6.6, 8, '#22c6d9'),
            ellipse(x, y - 3, 4, 5, '#1a2a8c'),
            circle(x - 1.3, y - 5, 1, 'white'),
        ],
        0.5,
    ),
];

const glassColors = ['#d92f4b', '#f7b52c', '#2a7fe0', '#27a56a', '#8a4fd0'];
const leaded = (fill) => ({ fill, stroke: '#1d1830', width: 1.5 });
export const roseWindow = [
    grid(
        w,
        h,
        17,
        13,
        (x, y, column, row) =>
            lozenge(x, y, 8.5, 13, leaded(lit(['#27479e', '#5a3aa8', '#2a69cf'][(column + row) % 3]))),
        0.5,
    ),
    [18, h - 18].map((y) => [
        around(cx, y, 4, circle(0, 6, 5.5, leaded(glassColors[1]))),
        circle(cx, y, 3.5, leaded(glassColors[0])),
    ]),
    circle(cx, cy, 44, leaded('#3b2a70')),
    around(cx, cy, 12, circle(...polar(0, 0, 37, 15), 5.5, leaded(lit(glassColors[3])))),
    times(12, (index) =>
        group(
            `translate(${cx} ${cy}) rotate(${index * 30})`,
            petal(8, 43, 15, leaded(lit(glassColors[(index % 2) * 2], 0.4))),
        ),
    ),
    around(cx, cy, 6, circle(0, 11, 6.5, leaded(lit(glassColors[1])))),
    circle(cx, cy, 7, leaded('#fff3c4')),
];

export const mandala = [
    spotlit('#7a2a8c', '#3a1256'),
    quartered(
        around(4, 4, 12, petal(6, 28, 8, { fill: '#ec5a9b', stroke: gilt, width: 0.8 })),
        circle(4, 4, 12, gilt),
        glint(cx, 20, 6, gilt),
    ),
    [
        [16, 46, 15, '#e8700e'],
        [16, 37, 13, '#ec5a9b'],
        [8, 29, 18, '#1fb5a8'],
        [8, 18, 11, '#ffe08a'],
    ].map(([count, reach, width, fill], ring) =>
        group(
            `rotate(${(ring * 180) / count} ${cx} ${cy})`,
            around(
                cx,
                cy,
                count,
                petal(reach * 0.3, reach, width, { fill, stroke: '#fff0c9', width: 0.8 }),
                circle(0, 7 - reach, 1.2, 'white'),
            ),
        ),
    ),
    medal(5, '#7a2a8c'),
];

export const marquetry = [
    times(8, (column) =>
        times(18, (row) => {
            const [x, y, slope] = [column * 17 - 17, row * 11 - 20, column % 2 ? 12 : -12];
            const fill = ['#b9783c', '#8f5427', '#d39a58', '#a5622c'][(row + column * 3) % 4];
            return path(`M${x} ${y - slope / 2}l17 ${slope}v11l-17 ${-slope}Z`, {
                fill,
                stroke: '#5c3312',
                width: 0.6,
            });
        }),
    ),
    rule(7, '#4a2a10', 6),
    rule(7.5, '#f0d39a', 1),
    circle(cx, cy, 29, { fill: '#4a2a10', stroke: '#f0d39a', width: 1.5 }),
    [
        [45, 19],
        [0, 27],
    ].map(([degrees, reach]) =>
        group(
            `rotate(${degrees} ${cx} ${cy})`,
            around(cx, cy, 4, path(`M0 0V${-reach}L6 -6Z`, '#f6e0b0'), path(`M0 0V${-reach}L-6 -6Z`, '#c98a48')),
        ),
    ),
];

const cobalt = '#1c4aa8';
export const porcelain = [
    wash('#f7faff', '#e8f0fc'),
    rule(7, cobalt, 7),
    outline(7.5, { stroke: 'white', width: 2.2, 'stroke-dasharray': '0.1 5' }),
    quartered(
        thread('M51 48C40 44 44 26 30 22C18 20 16 34 25 35M30 62C16 62 14 50 21 46', cobalt, 1.4),
        [
            [39, 30, 40],
            [36, 41, -70],
            [17, 68, -20],
            [44, 21, 20],
        ].map(([x, y, degrees]) => group(`translate(${x} ${y}) rotate(${degrees})`, petal(-6, 6, 6, '#5b86d6'))),
        around(26, 31, 5, circle(0, 3, 2.2, cobalt)),
    ),
    around(cx, cy, 8, petal(8, 30, 17, { fill: '#a9c4f0', stroke: cobalt, width: 1.3 }), petal(8, 22, 7, cobalt)),
    circle(cx, cy, 6, { fill: 'white', stroke: cobalt, width: 2 }),
];

export const mosaic = [
    wash('#f6e7c8', '#f6e7c8'),
    grid(w, h, 34, 34, (x, top) => {
        const y = top - 6.5;
        return [
            star(x + 17, y + 17, 17, { fill: '#0f8a8f', stroke: '#123c5a', width: 1.2 }, { points: 8, inner: 0.74 }),
            star(x + 17, y + 17, 10, '#fff6e0', { points: 8, inner: 0.55 }),
            circle(x + 17, y + 17, 3.4, '#e0682a'),
            star(x, y, 9, { fill: '#e0682a', stroke: '#123c5a', width: 1 }, { points: 4, inner: 0.5 }),
        ];
    }),
];

const gemDots = symmetric([
    '...####',
    '..#++oo',
    '.#++ooo',
    '#######',
    '#ooo#++',
    '.#oo#++',
    '..#oo#+',
    '...#o#+',
    '....#o+',
    '.....#o',
    '......#',
]);
const block = seeded(5);
export const pixels = [
    grid(w, h, 6, 6, (x, y) =>
        rect(
            x,
            y,
            6.5,
            6.5,
            ['#2a1a66', '#45238c', '#6a2fb0', '#9a3cc4', '#d14fb8', '#f573a0'][
                Math.min(5, Math.floor(Math.abs(y - cy + 3) / 17 + block(0, 1.1)))
            ],
        ),
    ),
    dots(gemDots, 5, { '#': '#ffffff', '+': '#9ff3ff', o: '#22b3e6' }).at(cx + 0.5, cy),
    [
        [22, 42],
        [80, 110],
        [78, 40],
    ].map(([x, y]) => thread(`M${x - 4} ${y}h8m-4 -4v8`, '#ffe14a', 2.4)),
];

export const zodiac = [
    spotlit('#23357e', '#0b1238'),
    stars(60, h),
    rule(8, gilt, 0.9),
    [41, 35].map((radius) => circle(cx, cy, radius, { stroke: gilt, width: 0.9 })),
    around(cx, cy, 36, line(0, 35, 0, 41, gilt, 0.7)),
    around(
        cx,
        cy,
        12,
        path('M-4 -17L0 -32L4 -17Z', gilt),
        line(...polar(0, 0, 19, 15), ...polar(0, 0, 28, 15), gilt, 0.9),
    ),
    circle(cx, cy, 17, metal()),
    circle(cx + 5, cy - 3, 12.5, '#1a2868'),
    glint(cx + 6, cy - 3, 6, gilt),
    around(cx, cy, 2, circle(0, -57, 7, gilt), mirrored(0, path('M14 -63a6 6 0 1 1 0 12a8 8 0 0 0 0 -12Z', gilt))),
];
