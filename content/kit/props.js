// The things that the game gives and asks for.
import { art } from './Art.js';
import { darken, fade, lighten } from './color.js';
import { glow, sparkle } from './lights.js';
import { linear, lit, metal, radial } from './paint.js';
import { circle, clip, ellipse, group, line, path, polar, rect, star, times } from './shapes.js';
import { symbol } from './symbols.js';

const goldEdge = '#8a4a08';

export function coin(size = 80) {
    return art(
        100,
        100,
        circle(50, 52.5, 46, { fill: '#c9790c', stroke: goldEdge, width: 2.5 }),
        circle(50, 48, 45, {
            fill: linear(['#fff6b8', '#ffd23c', '#f0a114'], [0.2, 0, 0.8, 1]),
            stroke: '#a85e0a',
            width: 1.5,
        }),
        circle(50, 48, 35, linear(['#cf7f0b', '#fff0a0'], [0.2, 0, 0.8, 1])),
        circle(50, 48, 32.5, radial(['#ffd84a', '#f2a418'], [0.4, 0.3, 0.8])),
        symbol('star', 49, '#c1710a').at(51, 49.5),
        symbol('star', 49, linear(['#fffbd8', '#ffdf5a'])).at(50, 46.5),
        path('M14 36A39 39 0 0 1 38 11', { stroke: fade('white', 0.85), width: 3.5 }),
    ).fit(size);
}

function lyingCoin(x, y) {
    return [
        path(`M${x - 21} ${y}v7a21 9 0 0 0 42 0v-7Z`, {
            fill: linear(['#f7b826', '#ffdf66', '#d1830e'], [0, 0, 1, 0]),
            stroke: goldEdge,
            width: 1.2,
        }),
        ellipse(x, y, 21, 9, { fill: linear(['#fff3a8', '#ffcf36']), stroke: '#b56a0c', width: 1 }),
        ellipse(x, y, 14.5, 5.6, { fill: '#f8bd2a', stroke: '#dd9514', width: 1 }),
    ];
}

/** Stacks of coins; `amount` is 1 to 3. */
export function coinPile(size = 128, amount = 2) {
    const stacks = [
        [[46, 90, 5]],
        [[64, 76, 7], [29, 92, 4]],
        [[44, 66, 6], [82, 70, 7], [24, 86, 4], [102, 86, 3], [54, 98, 3]],
    ][amount - 1];
    const stack = ([x, y, count]) => times(count, (level) => lyingCoin(x + ((level * 7) % 3) - 1, y - level * 8));
    return art(128, 128, stacks.map(stack), coin(56).at(amount === 1 ? 80 : 91, 89), sparkle(30).at(104, 44)).fit(size);
}

export function wand(size = 96) {
    const shaft = linear(['#b78cff', '#6a35c2', '#3d1a80'], [0, 0, 1, 0]);
    const facet = (index) =>
        path(`M50 27L${polar(50, 27, 26, index * 72)}L${polar(50, 27, 13.5, index * 72 + 36)}Z`, fade('#e07b00', 0.38));
    const upright = [
        rect(44, 38, 12, 72, { fill: shaft, r: 6, stroke: '#2a1160', width: 2 }),
        [49, 98].map((y) => rect(43, y, 14, y > 90 ? 13 : 6, { fill: metal(), r: 3.5, stroke: goldEdge, width: 1.5 })),
        star(50, 27, 27, { fill: goldEdge, stroke: goldEdge, width: 7 }, { inner: 0.52 }),
        star(50, 27, 27, { fill: linear(['#fffbd0', '#ffd02e']), stroke: '#ffe070', width: 3 }, { inner: 0.52 }),
        times(5, facet),
    ];
    const glints = [sparkle(26).at(20, 26), sparkle(20).at(84, 72)];
    return art(100, 100, group('translate(-1 -3) rotate(40 50 52)', upright), glints).fit(size);
}

/** A treasure chest, shut or open, in any colour of wood and trim. */
export function chest(size = 160, { color = 'wood', trim = 'gold', open = false } = {}) {
    const edge = { stroke: darken(color, 0.68), width: 2.5 };
    const fitting = { fill: metal(trim), stroke: darken(trim, 0.58), width: 2 };
    const planks = (...heights) => heights.map((y) => line(14, y, 146, y, fade(darken(color, 0.6), 0.45), 1.5));
    const lid = open
        ? 'M22 84L14 40Q13 20 34 20H126Q147 20 146 40L138 84Z'
        : 'M16 86V68Q16 34 48 34H112Q144 34 144 68V86Z';
    const straps = [34, 110];
    const top = open
        ? [
              path(lid, fitting),
              path('M31 84L24 42Q23 30 37 30H123Q137 30 136 42L129 84Z', { fill: lit(darken(color, 0.5)), ...edge }),
              glow(130).at(80, 74),
              [
                  [40, 82],
                  [120, 82],
                  [58, 76],
                  [102, 75],
                  [80, 68],
                  [70, 85],
                  [93, 85],
              ].map(([x, y]) => coin(30).at(x, y)),
          ]
        : [
              path(lid, { fill: linear([lighten(color, 0.4), color]), ...edge }),
              clip(path(lid, 'white'), planks(50, 66), rect(20, 39, 120, 7, { fill: fade('white', 0.25), r: 3.5 })),
              straps.map((x) => rect(x, 32, 16, 54, { ...fitting, r: 4 })),
              rect(12, 77, 136, 11, { ...fitting, r: 4 }),
          ];
    return art(
        160,
        160,
        ellipse(80, 145, 74, 10, radial([fade('black', 0.45), fade('black', 0)])),
        top,
        path('M17 90H143L139 142H21Z', { fill: linear([color, darken(color, 0.3)]), ...edge }),
        clip(rect(21, 90, 118, 52, 'white'), planks(110, 123)),
        straps.map((x) => [
            rect(x, 92, 16, 48, fitting),
            [108, 124].map((y) => circle(x + 8, y, 2.2, darken(trim, 0.45))),
        ]),
        [rect(12, 88, 136, 10, { ...fitting, r: 4 }), rect(16, 134, 128, 11, { ...fitting, r: 4 })],
        path(`M65 ${open ? 88 : 74}H95V102Q95 113 80 119Q65 113 65 102Z`, fitting),
        [circle(80, 98, 4.5, '#4a2408'), line(80, 99, 80, 108, '#4a2408', 4)],
        open && [sparkle(30).at(44, 52), sparkle(22).at(118, 48)],
    ).fit(size);
}

/** A clapper board with a play sign, for a button of the given colour. */
export function videoIcon(size = 68, color = 'green') {
    const ink = darken(color, 0.5);
    const body = { fill: linear(['white', '#e6efe9']), r: 8, stroke: ink, width: 3.5 };
    const stripes = times(3, (index) => path(`M${27 + index * 22} 22h11l-8 15h-11Z`, ink));
    return art(
        100,
        100,
        group('rotate(-10 10 38)', rect(8, 21, 82, 17, { ...body, r: 4 }), stripes),
        rect(8, 39, 84, 53, body),
        symbol('play', 40, darken(color, 0.15)).at(50, 65.5),
    ).fit(size);
}

/** The wheel of spokes that turns while something loads. */
export function spinner(size = 60, color = 'white') {
    const spoke = (index) =>
        line(...polar(50, 50, 25, index * 36), ...polar(50, 50, 43, index * 36), fade(color, 0.25 + index / 12), 10);
    return art(100, 100, times(10, spoke)).fit(size);
}

/** A golden key. */
export function goldKey(size = 96) {
    const shape = (paint, grow) => [
        circle(50, 22, 15, { stroke: paint, width: 11 + grow }),
        path('M50 40V98M50 78H67M50 93H69M42 45H58', { stroke: paint, width: 10 + grow }),
    ];
    const shine = linear(['#fff6b8', '#ffd23c', '#e8960f'], [30, 0, 75, 70], { pixels: true });
    const upright = [
        shape(goldEdge, 5),
        shape(shine, 0),
        path('M37 16A15 15 0 0 1 48 7', { stroke: 'white', width: 3 }),
    ];
    return art(100, 100, group('rotate(-42 50 50) translate(0 -1)', upright), sparkle(26).at(78, 26)).fit(size);
}

/** A jigsaw piece. */
export function jigsawPiece(size = 96, color = 'orange') {
    const outline =
        'M12 28H34C22 2 66 2 54 28H74V48C100 36 100 80 74 68V88H54C64 64 24 64 34 88H12V68C36 78 36 38 12 48Z';
    const edge = { stroke: darken(color, 0.55), width: 3 };
    return art(
        100,
        100,
        group('translate(0 4)', path(outline, { fill: darken(color, 0.35), ...edge })),
        path(outline, { fill: lit(color, 0.45), ...edge }),
        path('M17 40V33H30M38 19Q39 13 46 13', { stroke: fade('white', 0.7), width: 3 }),
    ).fit(size);
}
