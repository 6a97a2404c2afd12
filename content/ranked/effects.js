// The league's celebrations. The game lays the dan's emblem and the words over each.
import {
    art, confetti, drift, during, fade, flash, glow, icon, inner, line, linear, lit, part, path, plate, popIn, pulse, ribbon,
    rotatingRays, shockwave, skeleton, sparkle, sparkleBurst, sway, times, twinkles,
} from '#kit';
import { laurel } from '../dialogs/pieces.js';

/** Two branches that close around the emblem. */
function closingWreath(radius, color, { at = 0.2, y = 0 } = {}) {
    const whole = laurel(radius * 0.8, color, { leaves: 9, from: 205, to: 325 });
    const branch = whole.cropped(0, 0, whole.w / 2, whole.h);
    const close = (seconds, animation) =>
        animation.startsWith('play')
            ? { rotate: [[at, -70], [at + 0.7, 0, 'backOut']], alpha: [[0, 0], [at, 0], [at + 0.25, 1]] }
            : { rotate: [[0, 0], [seconds / 2, 2.5], [seconds, 0]] };
    const half = (side) => part(null, { y, scale: [1.25 * side, 1.25], children: part(branch, { pivot: [1, 0.5] }, close) });
    return [half(1), half(-1)];
}

const unrolling = (drawing, y, at) =>
    part(drawing, { y }, (_, animation) => (animation.startsWith('play') ? { scale: [[at, 0, 0.6], [at + 0.4, 1, 1, 'backOut']] } : {}));
const sunburst = (color, scale, y = 0) =>
    part(null, { y, children: rotatingRays({ size: 360, color, scale, count: 16, steps: 2, alpha: 0.65 }) }, { play: popIn({ length: 0.6 }) });
const cannons = (at) => [-1, 1].map((side) => confetti({ x: 170 * side, y: -120, count: 28, rise: 430, fall: 1150, at: at + 0.1 * side, length: 4, seed: 4 + side, scale: 1.25 }));

const raindrop = art(10, 36, line(7, 3, 3, 33, '#a9c4ee', 3));
skeleton(
    'GameEffect/pkFinish/finish',
    { play: 6.667, loop: 6.667, play2: 6.667, loop2: 6.667 },
    during(['play', 'loop'], sunburst('#ffe9a0', 2.3, 40), closingWreath(165, 'gold', { y: 30 }), unrolling(ribbon(640, 124), -180, 0.45), twinkles({ width: 600, height: 300, y: 40, size: 52 })),
    during('play', flash({ size: 560, y: 50, at: 0.3 }), sparkleBurst({ y: 50, count: 18, radius: 320, size: 56, at: 0.4, length: 1.2 }), cannons(0.7)),
    during(
        ['play2', 'loop2'],
        part(glow(128, '#5f7fd0'), { y: 40, scale: 4.6, alpha: 0.6 }, pulse(1.08, { cycles: 2 })),
        drift(raindrop, { count: 22, width: 640, height: 120, travel: [-40, -330], wander: 0, alpha: 0.7 }),
        [-1, 1].map((side) => part(icon('cloud', 170), { x: 235 * side, y: 110 + 15 * side, color: '#aab8dc' }, (seconds) => ({ move: [[0, 0, 0], [seconds / 2, 16 * side, 6], [seconds, 0, 0]] }))),
        closingWreath(165, '#8d9cc0', { y: 30 }),
        unrolling(ribbon(640, 124, '#44538f'), -180, 0.45),
    ),
    unrolling(plate(280, 60, { color: '#17204a', rim: '#d9a63a', radius: 30 }), -88, 0.5),
);

const chevron = art(70, 50, path('M35 4L66 32V46L35 22L4 46V32Z', { fill: lit('#6fe04a'), stroke: 'white', width: 2.5 }));
const rising = (x, at, { from = -40, to = 90, scale = 1, length = 0.5 } = {}) =>
    part(chevron, { x, scale, alpha: 0 }, { move: [[at, 0, from], [at + length, 0, to, 'out']], alpha: [[at, 0], [at + 0.2 * length, 1], [at + length, 0]] });

skeleton(
    'GameEffect/pkLevelUp/level_up',
    { play: 7.733, loop: 7.733 },
    sunburst('#ffe9a0', 2.7),
    drift(sparkle(36), { count: 18, width: 720, height: 500, travel: [0, 520], additive: true }),
    closingWreath(250, 'gold'),
    unrolling(ribbon(620, 130, 'purple'), -300, 0.3),
    during(
        'play',
        times(6, (index) => rising((index % 2 ? 1 : -1) * 320, 0.2 + 0.3 * Math.floor(index / 2), { from: -220, to: 300, scale: 1.3, length: 1.1 })),
        flash({ size: 760, at: 0.3 }),
        shockwave({ size: 300, scale: 2.8, at: 0.35 }),
        sparkleBurst({ count: 22, radius: 400, size: 64, at: 0.4, length: 1.4 }),
        cannons(0.6),
    ),
);

const flag = (side) =>
    part(null, { y: -170, scale: [side, 1], children: part(icon('chequered-flag', 230), { x: 150, y: 190, rotation: 24, pivot: [0.15, 0.7] }, sway(5, { cycles: 3 })) }, { play: popIn({ at: 0.2, length: 0.6 }) });
const firework = ([x, y, color], index) => sparkleBurst({ x, y, color, count: 14, radius: 130, size: 40, at: 1.6 + 0.6 * index, length: 1.2, seed: index + 1 });
skeleton(
    'GameEffect/pkEnd/level_up2',
    { play: 7.733, loop: 7.733 },
    sunburst('#b9d4ff', 2.5),
    flag(1),
    flag(-1),
    unrolling(ribbon(600, 124, '#2c3c82'), -279, 0.9),
    twinkles({ count: 8, width: 660, height: 480, size: 50, color: 'white' }),
    during('play', flash({ size: 680, at: 1.45, color: '#cfe4ff' }), [[-240, 230, '#ffb0d0'], [250, 200, '#a8e4ff'], [0, 260, '#ffe9a0']].map(firework)),
);

const rowLight = art(366, 58, inner(366, 58, 0, 13, linear([fade('#fff6c0', 0.15), fade('#fff6c0', 0.7)], [0, 0, 1, 0])));
skeleton(
    'GameEffect/pkIndexUp/top_fx',
    { 1: 0.9, 2: 0.9 },
    during('1', [-300, -130, 40, 210].map((x, index) => [rising(x, 0.05 * index), rising(x, 0.2 + 0.05 * index, { scale: 0.7 })])),
    during(
        '2',
        part(rowLight, { scale: 2, alpha: 0, additive: true }, { alpha: [[0, 0], [0.25, 0.7], [0.8, 0]] }),
        flash({ x: 274, at: 0.2 }),
        sparkleBurst({ x: 274, at: 0.2, radius: 110, count: 10 }),
    ),
);
