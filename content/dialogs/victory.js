// The celebration over the result of a won deal.
import {
    art, confetti, drift, during, fade, flash, glow, icon, inner, linear, part, popIn, pulse, ribbon, rotatingRays,
    shineSweep, shockwave, skeleton, sparkle, sparkleBurst, star, lit, twinkles,
} from '#kit';
import { face, lifted } from './pieces.js';

const cup = icon('trophy', 290, { shadow: true });
const goldStar = art(100, 100, star(50, 53, 46, { fill: lit('gold', 0.5), stroke: '#8a4a08', width: 4 }));
const hand = [['Spades', 1, -58], ['Diamonds', 1, 58], ['Hearts', 13, -33], ['Clubs', 12, 33]];

/** A card that swings out from behind the cup. */
const swingingCard = ([suit, number, angle], index) =>
    part(null, { y: -90, rotation: angle, children: part(lifted(face(suit, number)), { y: 205, scale: 1.15 }) }, {
        active: { rotate: [[0.25, -angle], [0.75, 0, 'backOut']], scale: [[0.2, 0], [0.55, 1, 'out']] },
        idle: { rotate: [[0, 0], [2, Math.sign(angle) * (index < 2 ? 4 : 2)], [4, 0]] },
    });

const crowningStar = ([x, y, scale], index) =>
    part(goldStar, { x, y, scale, rotation: x / 5 }, { active: popIn({ at: 0.6 + 0.14 * index }), idle: pulse(1.12, { cycles: 2 }) });

const emblem = () => [
    hand.map(swingingCard),
    part(cup, { y: -125, pivot: [0.5, 1], children: shineSweep(cup, { y: 145, at: 1, length: 0.7, frames: 8 }) }, {
        active: { scale: [[0, 0], [0.3, 0.9, 1.2, 'out'], [0.45, 1.1, 0.92], [0.65, 1, 1]] },
        idle: pulse(1.025),
    }),
    [[-78, 178, 0.55], [0, 196, 0.78], [78, 178, 0.55]].map(crowningStar),
    part(ribbon(640, 130), { y: -150 }, { active: { scale: [[0.15, 0, 0.6], [0.55, 1, 1, 'backOut']] } }),
];

skeleton(
    'GameEffect/GameSuccess/GameSuccess',
    { active: 2, idle: 4 },
    emblem(),
    during('active', flash({ size: 620, at: 0.15 }), shockwave({ size: 300, scale: 2.4, at: 0.25 }), sparkleBurst({ count: 20, radius: 350, size: 60, at: 0.3, length: 1.3 })),
    during('idle', twinkles({ size: 56, points: [[-95, 110], [250, 150], [60, -20], [-270, 120], [110, 90], [-200, -40]] })),
);

skeleton('GameEffect/GameSuccessLow/GameSuccess', { active: 2, idle: 4 }, part(glow(128), { scale: 4.5, alpha: 0.5 }), emblem());

const cannon = (x, at, seed) => confetti({ x, y: -120, count: 30, width: 620, rise: 420, fall: 1250, at, length: 4.2, seed, scale: 1.25 });
const firework = ([x, y, color], index) =>
    sparkleBurst({ x, y, color, count: 14, radius: 130, size: 40, at: 0.7 + 0.55 * index, length: 1.2, seed: index + 3 });

skeleton(
    'GameEffect/GameSuccesslight/GameSuccesslight',
    { active: 13.334, idle: 13.334 },
    part(null, { children: rotatingRays({ size: 400, scale: 2.3, count: 16, steps: 3, alpha: 0.6 }) }, { active: popIn({ length: 0.6 }) }),
    drift(sparkle(34), { count: 16, width: 720, height: 420, travel: [0, 420], additive: true }),
    during(
        'active',
        cannon(-170, 0.2, 1),
        cannon(170, 0.45, 2),
        [[-250, 170, '#ffb0d0'], [260, 130, '#a8e4ff'], [-220, 40, '#c5ffb0'], [230, 200, '#ffe9a0']].map(firework),
    ),
);

const rowShape = art(600, 74, inner(600, 74, 0, 74, 'white'));
const rowGlow = art(600, 74, inner(600, 74, 0, 74, linear([fade('gold', 0.1), fade('gold', 0.55), fade('gold', 0.1)], [0, 0, 1, 0])));
skeleton(
    'GameEffect/BestScoreLight/BestScoreLight',
    { active: 1.4 },
    part(rowGlow, { alpha: 0, additive: true }, { alpha: [[0, 0], [0.2, 1], [1.4, 0]] }),
    shineSweep(rowShape.scaled(0.5), { scale: 2, length: 0.7 }),
    sparkleBurst({ x: -250, count: 8, radius: 70, size: 34, length: 0.8 }),
    sparkleBurst({ x: 230, count: 10, radius: 90, size: 38, at: 0.5, seed: 2 }),
);
