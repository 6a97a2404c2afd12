// Table tops and ornaments. The first five stay dark by themselves, since the table puts no shade over them.
import { art, blur, circle, clip, darken, ellipse, fade, faded, group, line, linear, mix, path, pattern, polar, polygon, radial, rect, seeded, star, symbol, times } from '#kit';
import { stroke } from '../puzzle/scenes/stagecraft.js';
import { leaf, placed, turned } from './brushes.js';
import { cover, grain, height, lamplight, lattice, painting, vignette, wash, width } from './canvas.js';

const suits = ['spade', 'heart', 'club', 'diamond'];
const bothSides = (...layers) => [layers, group('scale(-1 1)', layers)];

const trellis = (color) => lattice(80, 52, (x, y, row, column) =>
    [symbol(suits[(row + column * 2) % 4], 22, color).at(x, y), stroke(`M${x - 40} ${y}l40 -52l40 52`, color, 1.1)]);

/** The baize's weave, too fine to see from afar but enough to make it cloth. */
const weave = cover(pattern(art(4, 4, rect(0, 0, 4, 1.2, fade('#001a0b', 0.16)), rect(0, 0, 1.2, 4, fade('#bff5d2', 0.05))), 45));

/** A rosette pressed into the cloth, in the room that home leaves between its logo and its buttons on either screen. */
const rosette = (color, width) =>
    placed(240, 542, 0.8, [
        circle(0, 0, 152, { fill: 'none', stroke: color, width: width * 1.6 }),
        circle(0, 0, 140, { fill: 'none', stroke: color, width }),
        times(24, (step) => symbol('diamond', 9, color).at(...polar(0, 0, 146, step * 15), { rotate: step * 15 })),
        star(0, 0, 122, { fill: 'none', stroke: color, width }, { points: 8, inner: 0.62 }),
        circle(0, 0, 58, { fill: 'none', stroke: color, width }),
        suits.map((suit, step) => symbol(suit, 34, color).at(...polar(0, 0, 92, step * 90 + 45), { rotate: step * 90 + 45 })),
        symbol('spade', 44, color).at(0, 0),
    ]);

export const felt = painting(
    cover('#0a6238'), lamplight('#25a05e', 0.8), grain('#012812', 0.17, 0.75), grain('#9af0b8', 0.05, 0.6, { seed: 4 }), weave,
    faded(0.14, placed(0, 1.2, 1, trellis('#2fd07c'))), faded(0.3, trellis('#004424')),
    faded(0.3, placed(1.5, 2, 1, rosette('#002c15', 3))), faded(0.14, rosette('#8cf0b4', 2.5)),
    vignette(0.85, '#011c0e'));

export const denim = painting(
    cover('#1c4377'), lamplight('#3f79b8', 0.7), cover(pattern(art(5, 5, rect(0, 0, 2, 5, fade('#08183a', 0.24))), 35)),
    grain('#bcd8ff', 0.15, '0.7 0.04'), grain('#061430', 0.26, '0.05 0.6', { seed: 3 }),
    [0, width].map((x) => [rect(x - 15, 0, 30, height, fade('#061430', 0.3)),
        [-10, -4, 4, 10].map((dx) => path(`M${x + dx} 0V${height}`, { stroke: '#d9a04e', width: 1.3, 'stroke-dasharray': '7 5', opacity: 0.7 }))]),
    vignette(0.75, '#040e26'));

function plank(index) {
    const [left, joint] = [index * 96, [760, 420, 880, 560, 700][index]];
    const tone = ['#6d4226', '#7a4b2a', '#653b22', '#774728', '#6a3f24'][index];
    return clip(rect(left, 0, 96, height, {}), cover(tone),
        grain('#2a1408', 0.5, '0.09 0.003', { octaves: 4, seed: index + 1, hardness: 3 }), grain('#d9a066', 0.2, '0.5 0.012', { seed: index + 9 }),
        index % 2 === 1 && times(6, (ring) => ellipse(left + 52, joint + 250, 3 + ring * 4, 6 + ring * ring * 3.4, { stroke: fade('#2a1408', 0.4 - ring * 0.06), width: 1.6 })),
        stroke(`M${left + 2} 0V${height}M${left} ${joint + 2}h96`, fade('#f0c08a', 0.18), 1.5), stroke(`M${left} 0V${height}M${left} ${joint}h96`, '#241107', 2.2));
}

export const walnut = painting(times(5, plank), lamplight('#ffbe78', 0.16), vignette(0.75, '#160902'));

const palmette = (color) => [
    path('M0 -62C16 -42 14 -22 0 -2C-14 -22 -16 -42 0 -62ZM0 22C9 34 8 46 0 60C-8 46 -9 34 0 22Z', color), circle(0, 10, 6, color),
    bothSides(path('M4 0C10 -26 26 -44 40 -30C46 -20 36 -12 30 -18C36 -28 18 -26 4 0ZM9 9C24 -8 44 -8 50 6C38 0 28 14 9 9Z' +
        'M6 18C22 18 36 28 28 42C22 48 14 42 18 36C26 36 20 24 6 18Z', color), circle(21, -48, 3, color)),
];

export const damask = painting(
    cover('#5e1226'), lamplight('#a02a44', 0.7),
    faded(0.24, lattice(160, 104, (x, y) => placed(x, y, 1, palmette('#26030e'),
        bothSides(stroke('M0 -104C10 -62 80 -52 80 0C80 52 10 62 0 104', '#26030e', 2.2))))),
    grain('#ff9cb0', 0.08, '0.03 0.8'), vignette(0.8, '#1a020a'));

function vein(seed) {
    const random = seeded(seed);
    let [x, y] = [-20, seed * 130 - 120];
    const course = `M${times(46, () => [(x += random(6, 20)), (y += random(-19, 5))].map(Math.round)).join(' ')}`;
    return [blur(7, stroke(course, fade('#a9c4d4', 0.14), 12)), stroke(course, fade(seed % 3 ? '#c9dce6' : '#e6c377', seed % 3 ? 0.17 : 0.5), random(0.8, 1.7))];
}

export const marble = painting(
    cover('#1e2c38'), lamplight('#48657a', 0.6), grain('#8fb0c4', 0.2, '0.006 0.011', { octaves: 5, hardness: 3 }),
    grain('#070e16', 0.4, 0.016, { octaves: 5, seed: 6, hardness: 3 }), times(10, (index) => vein(index + 2)), vignette(0.7, '#04080e'));

export const leather = painting(
    cover('#2c1408'),
    lattice(120, 78, (x, y) => placed(x, y, 1, path('M0 -78Q36 -44 60 0Q36 44 0 78Q-36 44 -60 0Q-36 -44 0 -78Z',
        { fill: radial(['#b8703a', [0.5, '#8c4a22'], '#4a220e'], [0.44, 0.42, 0.58]), stroke: '#341708', width: 1.5 }))),
    lattice(120, 78, (x, y) => [circle(x + 60, y, 20, radial([fade('#1a0902', 0.9), fade('#1a0902', 0)])),
        circle(x + 60, y, 7, radial(['#f0cf8a', '#a87430', '#4a2a0c'], [0.35, 0.3, 0.75]))]),
    grain('#1a0902', 0.22, 0.5), vignette(0.8, '#140701'));

export const decoFans = painting(
    cover('#0c2a33'),
    lattice(120, 60, (x, y) => {
        const gilt = mix('#1f4a50', '#d9b45e', Math.max(0.08, Math.min(1, (y - 380) / 620)));
        return placed(x, y, 1, circle(0, 0, 60, { fill: linear(['#17505a', [0.7, '#071c24']]), stroke: gilt, width: 2 }),
            circle(0, 0, 53, { stroke: gilt, width: 0.8 }),
            [-44, -22, 0, 22, 44].map((dx) => stroke(`M0 60Q0 0 ${dx} ${-Math.sqrt(53 ** 2 - dx ** 2)}`, gilt, 0.9)));
    }),
    vignette(0.6, '#020c10'));

export const indigoWaves = painting(
    lattice(96, 26, (x, y, row, column) => {
        const depth = Math.max(0, Math.min(1, (y - 350) / 650));
        const isGilded = y > 660 && (row * 7 + column * 5) % 13 === 0;
        const [ink, foam] = [mix('#14285a', '#1a5a94', depth), isGilded ? '#e6c377' : mix('#223f7a', '#9fd4e8', depth ** 1.5)];
        return times(4, (ring) => circle(x, y, 50 - ring * 11.5, { fill: darken(ink, ring * 0.07), stroke: foam, width: ring ? 1.6 : 2.6 }));
    }),
    grain('#050f2e', 0.2, 0.6), vignette(0.55, '#050c24'));

const glazedTile = art(120, 120, rect(0, 0, 120, 120, '#14606e'),
    [[0, 0], [120, 0], [0, 120], [120, 120]].map(([x, y]) => [star(x, y, 36, { fill: '#a8643a', stroke: '#d9cba4', width: 1.6 }, { points: 4, inner: 0.55 }), circle(x, y, 7, '#e0b458')]),
    star(60, 60, 60, { fill: '#173a72', stroke: '#d9cba4', width: 2 }, { points: 8, inner: 0.765 }),
    times(8, (petal) => turned(60, 60, petal * 45, 1, polygon([[0, -12], [9, -28], [0, -46], [-9, -28]], petal % 2 ? '#2f9aa0' : '#7fc4c0'))),
    star(60, 60, 12, '#e0b458', { points: 8, inner: 0.6 }), rect(0, 0, 120, 120, { stroke: fade('#06202c', 0.5), width: 1.5 }));

export const mosaic = painting(
    cover(pattern(glazedTile)), grain('#06202c', 0.25, 0.05, { octaves: 4 }),
    wash([0.35, fade('#0a3044', 0.84)], [0.6, fade('#0a3044', 0.66)], [0.9, fade('#0a3044', 0.12)]), vignette(0.5, '#03141e'));

const sett = [[0, 54, '#0c1c48', 0.55], [20, 14, '#050a18', 0.4], [78, 4, '#c9302e', 0.6], [106, 24, '#050a18', 0.35], [117, 2, '#ecd070', 0.55], [146, 4, '#c9302e', 0.6]];
const threads = sett.map(([start, breadth, color, opacity]) => [rect(start, 0, breadth, 170, fade(color, opacity)), rect(0, start, 170, breadth, fade(color, opacity))]);

export const tartan = painting(
    cover('#22684c'), cover(pattern(art(170, 170, threads), 45)), cover(pattern(art(4, 4, line(0, 1, 4, 1, fade('black', 0.18), 1.6)))),
    grain('white', 0.07, 0.7), lamplight('#d6ffe0', 0.1), vignette(0.7, '#030c10'));

const stalk = (x, breadth, lean, color, index) => turned(x, height, lean, 1, times(9, (joint) => {
    const y = -joint * 132 + ((index * 47) % 100);
    return [rect(-breadth / 2, y - 130, breadth, 130, { fill: linear([mix(color, '#e6ffb0', 0.25), color, darken(color, 0.22)], [0, 0, 1, 0]), r: 3 }),
        rect(-breadth / 2 - 1.5, y - 3, breadth + 3, 4, { fill: darken(color, 0.3), r: 2 }),
        (joint + index) % 3 === 0 && [62, 96, 128].map((degrees) => leaf(0, y, x < 240 ? degrees : -degrees, breadth * 3.4, color, 9))];
}));

export const bamboo = painting(
    wash('#1c5a48', [0.65, '#7fb884'], '#2f7450'),
    blur(2.5, faded(0.35, times(11, (index) => stalk(index * 46, 11, (index % 3) * 2 - 2, '#2f7a56', index)))),
    faded(0.55, [90, 180, 310, 385].map((x, index) => stalk(x, 17, index * 1.5 - 3, '#2a7448', index + 2))),
    wash([0.2, fade('#246a52', 0.6)], [0.7, fade('#a8d8a0', 0.25)], fade('#0c3a28', 0.6)),
    [[14, 30, 1], [58, 22, -3], [432, 24, 3], [474, 32, -1]].map(([x, breadth, lean], index) => stalk(x, breadth, lean, '#3f8c3c', index)),
    times(16, (index) => leaf(index * 32, 1060, ((index * 53) % 80) - 40, 120 + ((index * 31) % 70), index % 2 ? '#14502e' : '#226a38', 9)),
    vignette(0.45, '#04200f'));
