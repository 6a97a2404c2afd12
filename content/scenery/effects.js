// The background effects: a few small things that drift behind the cards. The origin is the middle of the bottom edge.
import { art, blur, bob, circle, drift, ellipse, fade, flicker, glow, icon, line, linear, part, path, polar, radial, rect, skeleton, sparkle, star, sway, times, twinkles, wave } from '#kit';
import { stroke } from '../puzzle/scenes/stagecraft.js';
import { leaf, turned } from './brushes.js';
import { cellHeight, cellWidth, thumbnails } from './thumbnail.js';

const field = { height: 1250, y: 720 };

/** Drifting things that also turn over as they go. */
function fluttering(pieces, options) {
    const shower = drift(pieces, { ...field, ...options });
    const turningOver = (index) => (seconds) => ({ scale: wave(seconds, [1, 1], [0.45, 1], { cycles: 3 + (index % 3), phase: (index % 7) / 7 }) });
    const children = shower.children.map((carrier, index) => ({ ...carrier, arts: [], children: [part(carrier.arts, {}, turningOver(index))] }));
    return { ...shower, children };
}

const bubble = art(64, 64,
    circle(32, 32, 30, { fill: radial([[0.6, fade('#c9f0ff', 0.04)], [0.9, fade('#b8e6ff', 0.3)], fade('#ffd9fa', 0.55)]), stroke: fade('white', 0.6), width: 1.4 }),
    stroke('M13 26A20 20 0 0 1 27 12', fade('white', 0.9), 3.5), stroke('M51 40A20 20 0 0 1 42 50', fade('#ffd9fa', 0.6), 2));

const seed = art(64, 80, line(32, 32, 32, 68, fade('white', 0.85), 1.4), ellipse(32, 71, 2.4, 7, '#d9b47c'),
    times(13, (hair) => {
        const tip = polar(32, 32, 28, hair * 15 - 90);
        return [line(32, 32, ...tip, fade('white', 0.8), 1.1), circle(...tip, 2, fade('white', 0.75))];
    }));

const leaves = (...colors) => colors.map((color) => art(36, 60, line(18, 58, 18, 48, color, 2), leaf(18, 52, 0, 50, color, 30)));
const greenLeaves = leaves('#8ad94c', '#5cc454', '#b8e65c');
const autumnLeaves = [icon('maple-leaf', 56), ...leaves('#ffc42e', '#f5962a'),
    art(56, 56, path('M28 40L3 20Q12 3 26 5l2 10l2 -10Q44 3 53 20Z', linear(['#ffe05c', '#f0a81e'])), line(28, 38, 30, 54, '#f0a81e', 2))];

const petal = art(32, 40, path('M16 38C-4 24 2 6 11 2l5 6l5 -6C30 6 36 24 16 38Z', linear(['#ffe9f0', '#ff94b8'])));
const blossom = art(52, 52, times(5, (index) => petal.at(26, 26, { anchor: [0.5, 0.95], rotate: index * 72, scale: 0.66 })), circle(26, 26, 4, '#ffd96a'));

const snowflake = art(44, 44, times(6, (arm) => turned(22, 22, arm * 60, 1, stroke('M0 0V-20M-5 -17L0 -12L5 -17M-4 -9L0 -6L4 -9', fade('white', 0.9), 1.8))));
const snowdrop = art(18, 18, circle(9, 9, 9, radial([[0.45, 'white'], fade('white', 0)])));

const goldStar = art(48, 48, glow(48, '#ffe28a').faded(0.7), star(24, 24, 13, { fill: '#fff0b0', stroke: '#fff0b0', width: 2 }));
const comet = art(200, 20, path('M0 10L188 6V14Z', linear([fade('#bfe0ff', 0), 'white'], [0, 0, 1, 0])), sparkle(20, 'white').at(188, 10));
const shootingStar = (x, y, at) => part(comet, { x, y, rotation: 28, alpha: 0 }, {
    move: [[at, 0, 0], [at + 1.4, 460, -245, 'linear']],
    alpha: [[at, 0], [at + 0.3, 1], [at + 0.9, 1], [at + 1.4, 0]],
});

const sunbeam = art(40, 260, blur(3, path('M18 4h4L32 252H8Z', linear([fade('#fff0b8', 0.6), [0.6, fade('#fff0b8', 0.3)], fade('#fff0b8', 0)]))));
const flare = art(60, 60, circle(30, 30, 29, radial([[0.6, fade('#ffe9a8', 0.12)], [0.92, fade('#ffe9a8', 0.3)], fade('#ffe9a8', 0)])));
const sunshine = [
    [[-14, 4.8], [-24, 5.4], [-35, 4.4]].map(([rotation, length], index) =>
        part(sunbeam, { x: -400, y: 1560, rotation, scale: [3, length], pivot: [0.5, 0] }, [sway(2, { phase: index / 3 }), flicker(0.35, { cycles: 2, phase: index / 3 })])),
    [[-20, 620, 0.8], [70, 470, 1.5], [140, 350, 0.6]].map(([x, y, scale]) => part(flare, { x, y, scale }, [bob(24), flicker(0.3, { cycles: 2 })])),
    drift(glow(20, '#fff0b8'), { count: 16, height: 900, y: 640, travel: [70, 120], additive: true }),
].flat();

const wing = art(50, 54, path('M16 52C4 36 6 16 2 2C22 8 46 26 44 52Z', linear(['#c9dcf0', 'white'])));
const gull = art(96, 36, path('M2 12L24 18C40 10 58 12 68 8C74 2 84 4 86 11C84 20 72 32 50 32C38 32 28 26 22 24L4 26L12 19Z', linear(['white', '#cfdff0'])),
    path('M85 9l10 4l-11 2Z', '#ffae3c'), circle(79, 10, 1.6, '#26304a'));
const wholeGull = art(96, 90, wing.at(60, 36, { scale: 0.85, rotate: 18 }), gull.at(48, 64), wing.at(44, 36));

/** A bird that crosses the screen between two moments, to the right if `heading` is 1 and to the left if -1. */
function bird(y, scale, from, to, heading) {
    const beat = (seconds) => ({ scale: wave(seconds, [1, 1], [1, -0.7], { cycles: Math.round(22 - scale * 6) }) });
    const wingAt = (x, color) => part(wing, { x, y: 2, pivot: [0.6, 0.96], color }, beat);
    const body = part(null, { children: [wingAt(10, '#c4d0e0'), part(gull), wingAt(0, '#ffffff')] }, bob(18, { cycles: 5, phase: scale }));
    return part(null, { x: -heading * 460, y, scale: [heading * scale, scale], children: [body] }, { move: [[from, 0, 0], [to, heading * 920, 110, 'linear']] });
}

// `pieces` and `tile` make the thumbnail; `frame` is its name, where that is not "bgEff_" and the effect's own.
const effects = {
    bubbles: { tile: ['#1c8cc9', '#0c4a8c'], pieces: [bubble], parts: [drift(bubble, { ...field, count: 20, travel: [0, 760], sizes: [0.35, 1.1] })] },
    dandelion: {
        tile: ['#3f94d9', '#5cb070'], pieces: [seed],
        parts: [drift(seed, { ...field, count: 18, travel: [380, 420], turn: 70, wander: 36, sizes: [0.7, 1.15], seed: 2 })],
    },
    Green_leaves: {
        frame: 'Green_leaves', tile: ['#1f7a5c', '#0c4434'], pieces: greenLeaves,
        parts: [fluttering(greenLeaves, { count: 22, travel: [-300, -760], turn: 520, wander: 50, sizes: [0.8, 1.2], seed: 3 })],
    },
    sakura: {
        tile: ['#7a5cb8', '#c4588c'], pieces: [blossom, petal],
        parts: [fluttering([petal, petal, petal, blossom], { count: 28, travel: [340, -700], turn: 420, wander: 40, sizes: [0.65, 1.1], seed: 14 })],
    },
    stars: {
        tile: ['#101850', '#44308c'], pieces: [goldStar, sparkle(44)], backdrop: comet.at(66, 96, { scale: 0.6, rotate: 28 }),
        parts: [
            drift(goldStar, { ...field, count: 14, travel: [0, 70], wander: 6, turn: 90 }),
            ...times(3, (layer) => part(null, { children: [twinkles({ ...field, count: 7, width: 740, size: 44, seed: layer + 1 })] }, flicker(0.35, { cycles: 5 + layer }))),
            shootingStar(-340, 760, 2), shootingStar(-160, 1380, 6.5), shootingStar(-120, 620, 11),
        ],
    },
    snow: {
        tile: ['#1f4a8c', '#5c94cf'], pieces: [snowflake, snowflake, snowdrop],
        parts: [drift(snowdrop, { ...field, count: 44, travel: [-60, -620], sizes: [0.45, 1], seed: 6 }), drift(snowflake, { ...field, count: 14, travel: [-90, -860], turn: 260, seed: 7 })],
    },
    sun: {
        tile: ['#f5a52e', '#c4502a'], pieces: [flare], parts: sunshine,
        backdrop: [times(4, (index) => sunbeam.at(22, 22, { anchor: [0.5, 0], rotate: 4 - index * 20, scale: [1.4, 0.85] })), glow(170, '#fff6c9').at(26, 26), circle(26, 26, 26, '#fffbe4')],
    },
    Yellow_leaves: {
        frame: 'bgEff_YellowLeaves', tile: ['#8c4424', '#4a2018'], pieces: autumnLeaves,
        parts: [fluttering(autumnLeaves, { count: 18, travel: [160, -880], turn: 300, wander: 80, sizes: [0.8, 1.2], seed: 8 })],
    },
    bird: {
        tile: ['#2f7fd0', '#8accec'], pieces: [wholeGull.scaled(0.7)],
        parts: [
            bird(590, 1.15, 0, 9, 1), bird(680, 0.85, 0.7, 9.9, 1), bird(510, 0.75, 1.2, 10.6, 1),
            bird(720, 0.7, 5, 14, -1), bird(430, 1, 6.5, 14, -1), bird(1150, 0.7, 3, 13, 1),
        ],
    },
};

for (const [name, { parts }] of Object.entries(effects))
    skeleton(`GameEffect/MapEff/MapEffect_${name}/MapEffect_${name}`, { idle: 14 }, ...parts);

const spots = [[44, 46, 0.95, -20], [104, 32, 0.5, 25], [94, 96, 0.8, 15], [32, 112, 0.55, -10], [54, 158, 0.9, 20], [110, 164, 0.55, -25]];
const tileOf = (stops) => rect(0, 0, cellWidth, cellHeight, linear(stops));
const cellOf = ({ tile, backdrop, pieces }) =>
    [tileOf(tile), backdrop, spots.map(([x, y, scale, rotate], index) => pieces[index % pieces.length].at(x, y, { scale, rotate }))];

thumbnails({
    bgEff_none: [tileOf(['#6f8fa0', '#3f6a80', '#34586a']), circle(68, 99, 36, { stroke: 'white', width: 8 }), line(43, 124, 93, 74, 'white', 8)],
    ...Object.fromEntries(Object.entries(effects).map(([name, effect]) => [effect.frame ?? `bgEff_${name}`, cellOf(effect)])),
});
