// Backs that are little pictures.
import { art, circle, ellipse, fade, glow, group, icon, line, linear, path, rect, times } from '#kit';
import { around, grid, mirrored } from '../card.js';
import { cloud, cx, figure, fir, glint, h, land, spotlit, stars, strewn, thread, w, wash } from './printing.js';

export const mountains = [
    wash('#5a4fb0', [0.35, '#f58a8a'], [0.6, '#ffd98a']),
    circle(66, 60, 15, '#fff6d0'),
    land(86, 'L14 70L22 77L42 46L62 76L74 66L102 94', '#7a5fb0'),
    path('M42 46L52 61L46 58L42 65L38 58L32 61Z', '#fff0f0'),
    land(98, 'L20 86L44 100L76 84L102 100', '#4c4590'),
    land(108, 'H102', linear(['#ffc08a', '#4c5fb0'])),
    times(4, (row) => line(56 + row * 2, 113 + row * 5, 76 - row * 2, 113 + row * 5, '#fff0c9', 1.3)),
    land(130, 'Q30 132 56 146T102 142', '#1d2650'),
    [
        [12, 136, 44],
        [27, 142, 32],
        [90, 148, 36],
    ].map((tree) => fir(...tree, '#1d2650')),
];

export const reef = [
    wash('#3fd0e6', '#0f5aa8'),
    times(3, (ray) =>
        path(`M${14 + ray * 28} 0h12l${ray * 8 - 4} 120h-22Z`, linear([fade('white', 0.3), fade('white', 0)])),
    ),
    strewn(12, 3, (x, y, random) => circle(x, y, random(1, 3.2), { stroke: fade('white', 0.7), width: 0.9 }), 110),
    land(138, 'Q30 128 56 138T102 134', '#f3d79a'),
    [76, 84, 92].map((x, index) => thread(`M${x} 146q-6 -10 0 -${16 + index * 3}t0 -20`, '#2fbf7a', 3.5)),
    figure('coral', 48, 27, 126),
    figure('tropical-fish', 58, 52, 66),
    figure('crab', 20, 64, 142),
];

export const lighthouse = [
    wash('#13235c', '#3f6fb8'),
    stars(26, 90),
    mirrored(cx, path('M51 49L102 30V66Z', linear([fade('#fff3b0', 0.9), fade('#fff3b0', 0.1)], [0, 0, 1, 0]))),
    land(118, 'H102', '#123a78'),
    path('M20 140Q28 118 44 120H62Q78 122 84 140Z', '#3a3550'),
    path('M44 58H58L63 124H39Z', '#fff7ee'),
    path('M43.2 68H58.8L59.8 81H42.2ZM41.2 95H60.8L61.8 109H40.2ZM42 43L51 33L60 43Z', '#e0393f'),
    rect(45, 43, 12, 12, '#ffe36a'),
    rect(40, 54, 22, 4, '#23263d'),
    rect(48, 114, 6, 10, { fill: '#23263d', r: 2 }),
    [134, 144].map((y, row) =>
        path(`M${-8 * row} ${y}${'q8 6 16 0'.repeat(7)}V160H0Z`, {
            fill: ['#1f5fb0', '#2a7fd0'][row],
            stroke: '#d9f0ff',
            width: 1.2,
        }),
    ),
];

export const hotAirBalloon = (colors) =>
    art(
        60,
        80,
        group(
            'translate(30 30)',
            thread('M-7 32L-5 42M7 32L5 42', '#6b4226'),
            [26, 18, 7].map((reach, gore) =>
                path(
                    `M0 -28C${reach * 1.4} -28 ${reach * 1.3} 10 ${reach * 0.28} 33H${-reach * 0.28}C${-reach * 1.3} 10 ${-reach * 1.4} -28 0 -28Z`,
                    colors[gore],
                ),
            ),
            rect(-6, 41, 12, 9, { fill: '#a5622c', r: 2 }),
        ),
    );

export const balloons = [
    wash('#4aa8f0', '#d9f3ff'),
    cloud(24, 104),
    cloud(84, 26),
    cloud(80, 118),
    land(134, 'Q26 120 54 134T102 128', '#8fd06a'),
    land(148, 'Q50 130 102 148', '#4fae52'),
    hotAirBalloon(['#8a4fd0', 'white', '#8a4fd0']).at(19, 30, { scale: 0.36 }),
    hotAirBalloon(['#e8433f', '#ffd23c', '#fff7ee']).at(54, 75, { scale: 1.1 }),
];

export const blossoms = [
    wash('#ffd9e4', '#fff3e6'),
    circle(58, 62, 30, '#f2647f'),
    land(140, 'L16 132Q40 116 50 96H62Q74 120 102 134', '#6a6fb8'),
    path('M50 96H62L70 110L62 106L57 113L51 106L42 110Z', 'white'),
    land(144, 'Q50 134 102 146', '#45488c'),
    thread('M0 62Q22 52 34 34T78 16M22 49Q34 54 44 50M40 27Q36 16 26 12', '#5c3326', 2.6),
    [
        [14, 54, 20],
        [33, 36, 24],
        [46, 52, 16],
        [56, 20, 20],
        [25, 13, 16],
        [79, 17, 17],
        [82, 96, 10],
        [18, 100, 9],
    ].map(([x, y, size]) => figure('cherry-blossom', size, x, y, { rotate: x * 7 })),
];

export const owl = [
    wash('#151a4a', '#33508f'),
    stars(34, h),
    glow(120, '#fff3b0').at(cx, 62, { opacity: 0.6 }),
    circle(cx, 62, 36, '#fff3c4'),
    [
        [10, 157, 44],
        [34, 160, 32],
        [66, 160, 36],
        [92, 157, 48],
    ].map((tree) => fir(...tree, '#0e1636')),
    thread('M0 112Q40 102 102 108M76 106L90 96', '#4a2a1c', 5),
    figure('owl', 66, cx, 77),
];

export const voyage = [
    spotlit('#4a2490', '#120c38'),
    glow(110, '#ec5a9b').at(24, 112, { opacity: 0.55 }),
    glow(100, '#22b3e6').at(84, 40, { opacity: 0.5 }),
    stars(55, h, 'white'),
    figure('ringed-planet', 44, 30, 32),
    circle(72, 176, 50, linear(['#5fe0c6', '#14588f'])),
    [
        [58, 139, 6],
        [82, 136, 4],
        [76, 148, 7],
    ].map(([x, y, size]) => ellipse(x, y, size, size / 2.4, fade('#0b3a66', 0.4))),
    figure('rocket', 58, 54, 86),
];

export const desert = [
    wash('#f2643f', [0.6, '#ffd36a']),
    around(cx, 58, 16, path('M0 0L-12 -120H12Z', fade('white', 0.13))),
    circle(cx, 58, 19, '#fff6d0'),
    [
        [68, 66, 34],
        [28, 80, 24],
    ].map(([x, y, size]) => [
        path(`M${x} ${y}L${x + size} 108H${x - size}Z`, '#e59a45'),
        path(`M${x} ${y}L${x + size} 108H${x + 8}Z`, '#a85a2c'),
    ]),
    land(108, 'Q30 100 60 108T102 106', '#eeb05a'),
    land(136, 'Q50 116 102 130', '#c9742f'),
    icon('camel', 42).tinted('#6b2f1c').at(48, 122),
];

export const jungle = [
    spotlit('#ffe9a0', '#e8700e'),
    [
        [0, 10, 130],
        [w, 4, 225],
        [0, 80, 70],
        [w, 70, 280],
        [4, h, 35],
        [w, h, 325],
        [cx, h + 10, 0],
        [cx, -16, 175],
    ].map(([x, y, degrees], index) =>
        group(
            `translate(${x} ${y}) rotate(${degrees})`,
            times(8, (leaf) =>
                mirrored(
                    0,
                    path(
                        `M0 ${-leaf * 6}q${14 - leaf} -2 ${20 - leaf * 2} -17q${leaf - 14} 3 ${leaf * 2 - 20} 17Z`,
                        ['#5fc45a', '#1f8a4c', '#9ad955'][index % 3],
                    ),
                ),
            ),
        ),
    ),
    thread('M0 106Q50 96 102 104', '#6b4226', 4),
    figure('parrot', 74, cx, 76),
    figure('hibiscus', 26, 80, 130),
];

export const kitten = [
    wash('#79d0c4', '#4fb0b0'),
    grid(
        w,
        h,
        30,
        22,
        (x, y) =>
            group(
                `translate(${x + 6} ${y + 12}) rotate(${((x + y) % 50) - 25})`,
                ellipse(0, 2, 3.6, 3, fade('white', 0.4)),
                [-4, 0, 4].map((toe) => circle(toe, Math.abs(toe) / 2 - 4, 1.6, fade('white', 0.4))),
            ),
        0.5,
    ),
    around(cx, 70, 16, circle(0, 31, 7, '#fff7ee')),
    circle(cx, 70, 32, { fill: '#ffd9e0', stroke: '#fff7ee', width: 3 }),
    figure('cat-face', 52, cx, 69),
    thread('M70 134C54 150 44 120 30 134S12 140 8 130', '#e0456a', 1.6),
    figure('yarn', 28, 76, 130),
];

export const aurora = [
    wash('#0a1640', '#14507a'),
    stars(30, 100, 'white'),
    [
        ['#b06af0', 44, 2],
        ['#3cf0b0', 72, 0],
    ].map(([color, foot, phase]) =>
        times(52, (beam) =>
            rect(
                beam * 2,
                foot - 46 + 13 * Math.sin(beam / 7 + phase),
                2,
                48,
                linear([fade(color, 0), [0.85, fade(color, 0.7 + 0.15 * Math.sin(beam * 2))], fade(color, 0)]),
            ),
        ),
    ),
    land(112, 'L18 94L34 108L60 88L84 108L102 98', '#8fb8e0'),
    land(120, 'Q50 108 102 122', linear(['#f4faff', '#b7d6f2'])),
    figure('penguin', 44, 44, 124),
    figure('penguin', 25, 72, 135),
];

export const castle = [
    wash('#7a5fd0', '#ffc4dc'),
    ['#ff7a8a', '#ffc95e', '#8fe08a', '#6cc3f6'].map((stroke, band) =>
        circle(cx, 84, 62 - band * 4, { stroke, width: 4.2, opacity: 0.85 }),
    ),
    [
        [16, 16],
        [86, 14],
        [60, 11],
    ].map(([x, y]) => glint(x, y, 4)),
    figure('castle', 76, cx, 88),
    [
        [12, 132],
        [40, 136],
        [68, 134],
        [94, 130],
    ].map(([x, y]) => circle(x, y + 6, 18, '#f3e2ff')),
    [
        [0, 150],
        [28, 154],
        [58, 152],
        [88, 152],
    ].map(([x, y]) => circle(x, y + 4, 18, 'white')),
];
