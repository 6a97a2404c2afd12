// The animated backgrounds: a painting, and the parts that move in front of it.
import { art, circle, darken, drift, ellipse, fade, faded, glow, icon, lighten, line, linear, lit, part, path, polar, radial, rect, skeleton, spin, sway, times, twinkles, wave } from '#kit';
import { moon, stroke } from '../puzzle/scenes/stagecraft.js';
import { blades, crags, leaf, light, mirrored, mist, placed, ridge, sky, starfield, sunbeams, wisps } from './brushes.js';
import { enlargement, height, painting, scatter, vignette, wash, width } from './canvas.js';

/** The pose of a part that stands on a point of the painting. */
const on = (x, y, pose = {}) => ({ x: (x - width / 2) * enlargement, y: (height - y) * enlargement, ...pose });
const onFoot = { pivot: [0.5, 1] };

// Friendly monsters

function eye(x, y, size, blinkAt) {
    const pupil = part(art(30, 30, circle(15, 15, 13, '#241440'), circle(10, 10, 4.5, 'white')), {},
        { move: [[0, 0, 0], [2, 0, 0], [2.3, -8, 5], [4.5, -8, 5], [4.9, 8, 6], [8, 8, 6], [8.3, 0, 0]] });
    const blinks = [blinkAt, blinkAt + 6].flatMap((time) => [[time, 1, 1], [time + 0.1, 1, 0.08], [time + 0.25, 1, 1]]);
    return part(art(60, 60, circle(30, 30, 28, linear(['#dcd9f0', 'white']))), { x, y, scale: size / 60, children: [pupil] }, { scale: blinks });
}

function monster(color, outline, eyes, pose, phase) {
    const horn = (side) => placed(110, 0, `${side} 1`, path('M26 62Q34 30 62 12Q70 46 56 78Z', lit('#ffe9b8')));
    const body = art(220, 250, horn(1), horn(-1), [72, 148].map((x) => ellipse(x, 237, 28, 12, darken(color, 0.25))),
        path(outline, radial([lighten(color, 0.3), color, darken(color, 0.25)], [0.36, 0.26, 0.85])), ellipse(110, 208, 44, 24, fade('white', 0.22)),
        path('M76 146Q110 156 144 146Q138 182 110 182T76 146Z', '#3a1440'), ellipse(110, 175, 15, 7, '#ff7f9c'), path('M86 148l6 13l7 -11ZM134 148l-6 13l-7 -11Z', 'white'),
        [56, 164].map((x) => ellipse(x, 146, 11, 7, fade('#ff6f9c', 0.55))));
    const arm = art(30, 76, rect(2, 2, 26, 72, { fill: lit(color), r: 13 }));
    const arms = [-1, 1].map((side) => part(arm, { x: side * 68, y: 96, rotation: side > 0 ? 50 : -140, pivot: [0.5, 0.85] }, sway(side > 0 ? 20 : 6, { cycles: 8, phase })));
    const face = part(body, { ...onFoot, children: eyes.map(([x, y, size]) => eye(x, y, size, 1 + phase * 5)) });
    return part(null, { ...pose, children: [arms, face] }, (seconds) => ({ scale: wave(seconds, [1, 1], [0.96, 1.06], { cycles: 6, phase }) }));
}

const shaggy = `M${polar(110, 142, 88, 0)}${times(18, (tuft) => `Q${polar(110, 142, 106, tuft * 20 + 10)} ${polar(110, 142, 88, tuft * 20 + 20)}`).join('')}Z`;
const toadstool = (x, y, size, color) => placed(x, y, size / 100, light(0, -62, 190, color, 0.35), path('M-11 0Q-4 -30 -8 -60H8Q6 -30 13 0Z', lit('#e6d9e6')),
    ellipse(0, -58, 46, 8, darken(color, 0.35)), path('M-48 -59C-44 -112 44 -112 48 -59Q0 -68 -48 -59Z', lit(color)),
    [[-24, -76, 6], [2, -88, 7], [26, -74, 5]].map(([dx, dy, radius]) => ellipse(dx, dy, radius, radius * 0.7, fade('white', 0.75))));
const motes = (color, count, seed) =>
    drift(glow(30, color).with(circle(15, 15, 2.5, 'white')), { count, seed, height: 420, y: 430, travel: [30, 130], wander: 40, additive: true });

export const monsters = {
    painting: painting(
        sky(840, '#1a1450', '#3f2c8c', '#3f9cb4'), starfield(700), moon(390, 660, 34), circle(310, 630, 10, lit('#ffb8d9')), crags(790, 30, '#4a4aa0', '#48a0b8'),
        faded(0.5, toadstool(170, 850, 90, '#8a7cf0'), toadstool(300, 850, 60, '#8a7cf0')), ridge(845, 14, '#5a44a8', '#35287c'), toadstool(26, 890, 200, '#f05ca8'), toadstool(462, 885, 140, '#3cd0d9'),
        ridge(884, 5, '#7a54c4', '#1f1450', { depth: 160 }), [[128, 56], [256, 32], [370, 50]].map(([x, radius]) => ellipse(x, 904, radius, 8, fade('#140a3a', 0.4))),
        blades(120, 930, 1050, 30, '#3cb4b0', '#5a44a8'), toadstool(48, 948, 44, '#ffb43c'), toadstool(440, 950, 48, '#f05ca8')),
    parts: [
        monster('#2fc4b4', shaggy, [[-28, 146, 50], [28, 146, 50]], on(128, 906, { scale: 0.95 }), 0),
        monster('#ff9a3c', 'M30 200C20 120 50 40 110 40S200 120 190 200Q186 238 110 238T30 200Z', [[0, 152, 76]], on(370, 906, { scale: 0.85 }), 0.35),
        monster('#a8dc44', 'M26 100Q26 56 70 56H150Q194 56 194 100V196Q194 236 150 236H70Q26 236 26 196Z', [[-46, 140, 40], [0, 156, 46], [46, 140, 40]], on(256, 906, { scale: 0.52 }), 0.7),
        motes('#ffb8f0', 9, 2),
    ],
};

// A city by night

const blocks = (count, lowest, tallest, color, lamps) => scatter(count, 850 - tallest, 850 - lowest, (x, roof, random, index) => {
    const isBehindWheel = x > 300;
    const [top, columns] = [isBehindWheel ? (roof + 2 * 850) / 3 : roof, 3 + (index % 3)];
    const [breadth, left] = [columns * 8 + 5, x - columns * 4];
    return [rect(left, top, breadth, 860 - top, linear([lighten(color, 0.06), color])), index % 3 === 0 && path(`M${left + 5} ${top}v-9h7l2 -24l2 24h7v9Z`, color),
        times(Math.floor((850 - top) / 11), (floor) => times(columns, (column) =>
            random() < 0.45 && rect(left + 4 + column * 8, top + 7 + floor * 11, 4.5, 6, fade(random.pick(['#ffd98a', '#ffd98a', '#9ce0ff']), lamps))))];
});

const wheel = art(240, 240, times(12, (spoke) => line(120, 120, ...polar(120, 120, 104, spoke * 30), '#c9b8f5', 1.6)),
    circle(120, 120, 104, { stroke: '#ff8ad0', width: 3.5 }), circle(120, 120, 70, { stroke: '#7fdcff', width: 2 }), circle(120, 120, 8, '#fff0c0'),
    times(12, (cabin) => [light(...polar(120, 120, 104, cabin * 30), 32, '#ffd98a'), circle(...polar(120, 120, 104, cabin * 30), 7, cabin % 2 ? '#fff0c0' : '#8ae6ff')]));
const tram = art(250, 26, times(3, (car) => [rect(car * 83, 2, 81, 22, { fill: lit('#d9dcf5'), r: 8 }), rect(car * 83 + 2, 18, 77, 3, '#f0508c'),
    times(5, (pane) => rect(car * 83 + 8 + pane * 14, 7, 10, 8, '#ffb83c'))]));
const ferry = art(130, 50, rect(52, 2, 12, 14, '#f0508c'), rect(26, 14, 74, 18, { fill: '#e6e6fa', r: 5 }), times(6, (pane) => rect(32 + pane * 11, 19, 7, 7, '#ffb83c')),
    path('M6 30H126L112 44H14Z', lit('#e8507c')), ellipse(65, 46, 64, 2.5, fade('#ffd98a', 0.45)));
const crossing = (from, to, distance) => ({ move: [[from, 0, 0], [to, distance, 0, 'linear']] });

export const city = {
    painting: painting(
        mirrored(860, '#0c1240', sky(850, '#080e34', '#1c2468', '#6a3c94', '#e8749c'), starfield(600), moon(330, 600, 22), wisps(4, 600, 720, '#b888d0', 0.25),
            blocks(17, 90, 215, '#4a3a88', 0.3), blocks(12, 50, 150, '#1c1c54', 0.9), stroke('M350 856L378 748L406 856', '#a898dc', 4),
            rect(0, 838, width, 5, '#7468b4'), times(9, (pier) => path(`M${pier * 60 - 4} 860V842h68v18h-6q-28 -26 -56 0Z`, '#443c88')),
            times(16, (lamp) => light(lamp * 30 + 15, 843, 16, '#ffd98a'))),
        scatter(14, 864, 870, (x, y, random, index) => times(9, (step) => ellipse(x + random(-3, 3), y + step * 11, random(4, 11), 1.3, fade(['#ffd98a', '#ff8ad0', '#7fdcff'][index % 3], 0.5 - step * 0.05))))),
    parts: [
        part(wheel, on(378, 748), spin(60)),
        part(tram, on(-90, 839, onFoot), crossing(1, 9, 1060)),
        part(ferry, on(530, 892, { scale: [-1, 1] }), crossing(0, 12, -930)),
        twinkles({ count: 8, width: 720, height: 500, size: 26, y: 1000 }),
    ],
};

// A glade

const trunk = (x, foot, breadth, color) =>
    path(`M${x - breadth * 0.4} 0C${x - breadth * 0.3} 500 ${x - breadth * 0.4} ${foot - 50} ${x - breadth} ${foot}H${x + breadth}C${x + breadth * 0.4} ${foot - 50} ${x + breadth * 0.45} 500 ${x + breadth * 0.4} 0Z`, color);
const fern = art(120, 220, line(60, 220, 60, 20, '#2f8450', 3), times(12, (pair) => [-68, 68].map((side) => leaf(60, 190 - pair * 15, side * (1 - pair * 0.04), 56 - pair * 3.6, '#35a05c', 14))));
const butterfly = part(null, { ...on(150, 770), children: [part(icon('butterfly', 44), { rotation: 20 }, (seconds) => ({ scale: wave(seconds, [1, 1], [0.3, 1], { cycles: 26 }) }))] },
    (seconds) => ({ move: times(37, (step) => [(seconds * step) / 36, 110 * Math.sin((step * Math.PI) / 18), 44 * Math.sin((step * Math.PI) / 9), 'linear']) }));

export const forest = {
    painting: painting(
        wash('#072c34', [0.45, '#14605c'], [0.76, '#8ad4a0'], '#14503c'), light(250, 780, 440, '#f0ffc0', 0.7),
        faded(0.22, scatter(12, 836, 846, (x, y, random) => trunk(x, y, random(9, 17), '#14605c'))), mist(835, 50, '#c9f5c0', 0.5), ridge(845, 6, '#6cbc7c', '#1f6a48'),
        faded(0.75, [[96, 866, 26], [168, 852, 15], [392, 870, 30]].map((tree) => trunk(...tree, '#12544c'))), sunbeams('#f0ffc0', 0.13),
        ridge(888, 8, '#3f9c58', '#082c28', { depth: 150 }), icon('deer', 128).at(280, 892, { anchor: [0.5, 0.96] }),
        trunk(10, 950, 62, '#0a3030'), trunk(474, 960, 58, '#0a3030'),
        blades(220, 895, 1050, 26, '#1f7048', '#3f9c58', '#0f4434'), toadstool(130, 915, 44, '#ff6a4c'), toadstool(162, 922, 26, '#ff6a4c'), toadstool(384, 930, 34, '#5cd9f0'), vignette(0.4, '#021418')),
    parts: [
        [[10, 985, 14], [24, 990, 48], [468, 990, -16], [456, 995, -50]].map(([x, y, rotation], index) =>
            part(fern, on(x, y, { ...onFoot, rotation }), sway(4, { cycles: 2, phase: index / 4 }))),
        butterfly, motes('#eaff8a', 16, 5),
    ].flat(),
};

for (const [name, { parts }] of Object.entries({ Monster: monsters, City: city, Forest: forest }))
    skeleton(`GameEffect/GameBgEff/Bg_${name}/Bg_${name}`, { idle: 12 }, ...parts);
