// The backs of the ten seasonal events, in the events' order.
import { circle, ellipse, fade, group, line, linear, lit, path, polar, rect, star, times } from '#kit';
import { around, grid, mirrored, outline, suitSign } from '../card.js';
import {
    cloud,
    cx,
    cy,
    figure,
    fir,
    gilt,
    h,
    land,
    medal,
    rule,
    spotlit,
    stars,
    sticker,
    strewn,
    thread,
    w,
    wash,
} from './printing.js';

const fathersDay = [
    wash('#2d4270', '#1c2a4c'),
    times(15, (stripe) => line(2 + stripe * 7, 0, 2 + stripe * 7, h, fade('white', 0.16), 0.7)),
    path('M22 0H80L51 112Z', '#f4f8ff'),
    path('M45 16H57L55 28L61 78L51 112L41 78L47 28Z', lit('#d43340')),
    times(5, (stripe) => line(46 - stripe, 42 + stripe * 10, 56 + stripe * 0.6, 36 + stripe * 10, gilt, 1.6)),
    mirrored(
        cx,
        path('M51 16L34 0H26L36 32Z', { fill: 'white', stroke: '#a9b9d0', width: 1 }),
        path('M24 0L10 36L22 42L17 52L51 116Z', { fill: '#38528a', stroke: '#141e38', width: 1 }),
    ),
    path('M75 92l4 -9l4 5l4 -6l4 10Z', gilt),
    line(73, 92, 93, 92, '#141e38', 2),
    [126, 141].map((y) => circle(cx, y, 3.2, lit(gilt))),
];

const summer = [
    wash('#35b0f0', [0.55, '#c9f3ff']),
    around(76, 28, 12, line(0, 17, 0, 23, '#ffe14a', 2.4)),
    circle(76, 28, 13, '#ffe14a'),
    cloud(26, 26),
    land(80, 'H102', linear(['#0f9ad0', [0.5, '#5fe6dc']])),
    figure('sailboat', 24, 80, 73),
    path('M-4 118Q20 106 46 114T106 106V160H-4Z', { fill: '#ffe2a0', stroke: 'white', width: 4 }),
    figure('palm-tree', 76, 34, 94),
    figure('watermelon', 26, 76, 132),
    star(24, 141, 6, { fill: '#ff7a4a', stroke: '#ff7a4a', width: 2 }),
];

const firework = (x, y, size, color) =>
    around(x, y, 12, line(0, size * 0.35, 0, size * 0.8, color, 1.2), circle(0, size, 1.1, 'white'));
const anniversary = [
    spotlit('#6a2fa8', '#28124f'),
    strewn(36, 9, (x, y, random) =>
        rect(x, y, 2, 3.5, {
            fill: random.pick([gilt, '#ff8fc0', '#7fe0ff']),
            transform: `rotate(${random(0, 90)} ${x} ${y})`,
        }),
    ),
    firework(28, 30, 17, gilt),
    firework(74, 25, 13, '#ff8fc0'),
    firework(72, 134, 13, '#7fe0ff'),
    firework(26, 137, 9, gilt),
    rule(8),
    around(cx, 84, 24, path('M-4 -30L0 -38L4 -30Z', gilt)),
    medal(31, '#fff3dc', 84),
    figure('birthday-cake', 46, cx, 82),
];

const maple = [
    spotlit('#a8401c', '#54190f'),
    grid(
        w,
        h,
        30,
        24,
        (x, y, column, row) =>
            figure(['maple-leaf', 'fallen-leaf'][(column + row) % 2], 27, x + 4, y + 6, {
                rotate: column * 70 + row * 47,
                opacity: 0.85,
            }),
        0.5,
    ),
    medal(31, lit('#ffe2a0')),
    figure('maple-leaf', 50),
    rule(8),
];

const allSaints = [
    wash('#1d1240', '#7a3aa8'),
    stars(18, 90),
    circle(cx, 52, 33, '#ffe9a0'),
    [
        [38, 40, 5],
        [66, 62, 6],
    ].map((crater) => circle(...crater, '#f5d67a')),
    figure('bat', 38, 54, 46, { rotate: -10 }),
    thread('M8 130Q14 100 6 74M11 102L24 88M10 90L2 84M94 130Q88 104 97 80M91 104L80 94', '#150c2b', 3),
    land(128, 'Q50 112 102 128', '#150c2b'),
    figure('jack-o-lantern', 56, cx, 118),
];

const thanksgiving = [
    wash('#f6e0b0', '#f6e0b0'),
    times(10, (band) => [
        rect(band * 17 - 4, 0, 8.5, h, fade('#c9601c', 0.5)),
        rect(0, band * 17 - 2, w, 8.5, fade('#c9601c', 0.5)),
    ]),
    times(9, (feather) =>
        group(
            `translate(${cx} 90) rotate(${feather * 25 - 100})`,
            ellipse(0, -26, 9, 20, {
                fill: ['#b52a2a', '#f0a92c', '#5d7d3a'][Math.abs(feather - 4) % 3],
                stroke: '#fff3dc',
                width: 1.4,
            }),
        ),
    ),
    circle(cx, 96, 22, lit('#8a4f26')),
    ellipse(cx, 74, 12, 14, '#a5622c'),
    mirrored(
        cx,
        circle(46, 72, 3.4, 'white'),
        circle(46.6, 72.4, 1.7, '#2b1a10'),
        thread('M36 90Q34 104 44 108', '#5c3312', 1.4),
    ),
    ellipse(54, 84, 2.6, 5.5, '#e0393f'),
    path('M46.5 77H55.5L51 84Z', '#ffc22e'),
    path('M43 63L45 47H57L59 63H65V66H37V63Z', '#2b2422'),
    rect(48, 56, 6, 5, { stroke: gilt, width: 1.4 }),
    sticker('ear-of-corn', 32, 22, 128),
    sticker('grapes', 30, 80, 128),
    sticker('pie', 40, cx, 130),
];

const christmas = [
    wash('#a8182c', '#d9394a'),
    strewn(44, 4, (x, y, random) => circle(x, y, random(0.6, 1.7), fade('white', 0.85))),
    land(132, 'Q50 118 102 132', '#f4faff'),
    rect(47, 118, 8, 14, '#6b4226'),
    fir(cx, 122, 92, linear(['#3fbf6a', '#11693c'], [0, 0, 1, 0.4])),
    thread('M42 58Q52 66 62 62M34 84Q52 96 70 86M27 110Q52 122 76 110', gilt, 1.6),
    [
        [50, 52],
        [44, 72],
        [58, 77],
        [40, 100],
        [54, 103],
        [66, 104],
        [34, 117],
    ].map(([x, y], index) => circle(x, y, 2.8, lit(['#ff5a5a', '#ffe14a', '#8fd8ff'][index % 3]))),
    star(cx, 29, 10, '#ffe14a'),
    figure('wrapped-gift', 24, 76, 134),
    figure('snowman-without-snow', 28, 22, 132),
    outline(5.5, { stroke: 'white', width: 4 }),
    outline(5.5, { stroke: '#1f8a5b', width: 4, 'stroke-dasharray': '5 5', 'stroke-linecap': 'butt' }),
];

const valentine = [
    wash('#ff9cc0', '#ec5a9b'),
    grid(w, h, 20.4, 16, (x, y) => suitSign('Hearts', 9, fade('white', 0.45)).at(x, y), 0.5),
    outline(4, { stroke: 'white', width: 8, 'stroke-dasharray': '0.1 7.3' }),
    suitSign('Hearts', 68, { fill: 'white', stroke: 'white', width: 13, 'stroke-dasharray': '0.1 11' }).at(cx, cy + 2),
    line(14, 110, 84, 48, '#b9791a', 2.4),
    suitSign('Hearts', 58, lit('#e01f4f', 0.35)).at(cx, cy + 2),
    line(14, 110, 48, 80, '#f7bd33', 2.4),
    path('M91 42L86 55L78 46ZM22 103L11 104L7 109L15 109L14 117L20 113Z', '#ffd95e'),
    thread('M30 66Q32 59 39 59', fade('white', 0.7), 2.6),
];

const spring = [
    wash('#8fdcf7', [0.7, '#f3fcd9']),
    cloud(78, 24),
    cloud(20, 66),
    land(108, 'Q30 92 62 106T102 100', '#a9dc6e'),
    land(128, 'Q50 112 102 126', '#5fb84f'),
    figure('butterfly', 50, 54, 56, { rotate: 14 }),
    [
        ['tulip', 20, 120, 40],
        ['tulip', 82, 122, 36],
        ['blossom', 51, 128, 36],
    ].map(([name, x, y, size]) => figure(name, size, x, y)),
    strewn(9, 2, (x, y) => circle(x, 141 + y / 16, 1.6, 'white')),
];

const mothersDay = [
    spotlit('#e3ccf7', '#a582d9'),
    grid(w, h, 12.75, 12, (x, y) => circle(x, y, 1.2, fade('white', 0.7)), 0.5),
    rule(8, 'white'),
    times(30, (pearl) => {
        const [x, y] = polar(0, 0, 1, pearl * 12);
        return circle(cx + x * 36, cy + y * 49, 4, 'white');
    }),
    ellipse(cx, cy, 35, 48, { fill: '#fff5f2', stroke: gilt, width: 1.4 }),
    figure('bouquet', 64),
    figure('ribbon', 28, cx, 29),
];

export const eventBacks = [
    fathersDay,
    summer,
    anniversary,
    maple,
    allSaints,
    thanksgiving,
    christmas,
    valentine,
    spring,
    mothersDay,
];
