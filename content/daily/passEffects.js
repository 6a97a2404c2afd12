// What moves on the pass screen.
import { art, drift, during, fade, flash, flicker, glow, inner, linear, part, path, plate, popIn, pulse, rect, rotatingRays, shineSweep, shockwave, skeleton, sparkle, sparkleBurst, circle, line, metal, twinkles, wiggle, confetti } from '#kit';
import { levelBadge } from './pass.js';

const [w, h] = [240, 170];
const card = (color, rim) => plate(w, h, { color, rim, radius: 26 }).with(glow(170, 'white').faded(0.35).at(w / 2, 66));
const gleam = (timing) => shineSweep(art(w / 3, h / 3, inner(w / 3, h / 3, 0, 9, 'white')), { scale: 3, ...timing });
const bounce = { scale: [[0, 1], [0.15, 1.12, 'out'], [0.5, 1, 'backOut']] };

skeleton(
    'GameEffect/Pass/merge_blue',
    { loop: 3, claim: 1 },
    part(card('#2a82d0', '#bfe6ff'), {}, { claim: bounce }),
    during('loop', twinkles({ points: [[-88, 52], [92, 20]], size: 26, color: 'white' })),
    during('claim', gleam({ length: 0.5 }), sparkleBurst({ radius: 160, color: '#bfe9ff' })),
);

const goldCard = card('#b8305c', '#ffd766').with(inner(w, h - 4, 4, 26, { stroke: metal(), width: 7 }));
skeleton(
    'GameEffect/Pass/merge_gold',
    { stop: 1, idle: 3, claim: 3.33 },
    part(goldCard, {}, { claim: bounce }),
    during('idle', gleam({ at: 1, length: 0.7 }), twinkles({ points: [[-92, 56], [90, 48], [-80, -20]], size: 30 })),
    during('claim', flash({ size: 340 }), gleam({ at: 0.4, length: 0.7 }), sparkleBurst({ radius: 170, length: 1 })),
);

skeleton(
    'GameEffect/Pass/merge_pass_big',
    { play: 3.33, play_loop: 3.33 },
    part(glow(128, '#ffb52e'), { scale: [3.8, 1.7], alpha: 0.7 }, pulse(1.1)),
    twinkles({ count: 8, width: 520, height: 170, size: 44, color: '#ffb52e' }),
    during('play', rotatingRays({ size: 300 }), flash({ size: 520 }), confetti({ count: 30, width: 600, rise: 240, fall: 320, length: 2.4 })),
);

skeleton(
    'GameEffect/Pass/merge_pass_lv',
    { loop: 0.6, loop2: 0.6 },
    during('loop', part(glow(128), { scale: [4.5, 1.6], alpha: 0, additive: true }, { alpha: [[0, 0], [0.15, 1], [0.6, 0]] })),
    during('loop2', shockwave({ x: 168, size: 220 }), sparkleBurst({ x: 168, radius: 120, size: 36 })),
);

const [reached, ahead] = [levelBadge(92, 'gold'), levelBadge(92, '#1d5fb0')];
skeleton(
    'GameEffect/Pass/merge_lvup',
    { blue: 1, green: 2.4, green_blue: 0.667 },
    during('blue', part(ahead)),
    during('green', part(glow(150), { additive: true }, flicker(0.45)), part(reached)),
    during('green_blue', part(ahead), part(reached, {}, popIn()), shockwave({ size: 200 })),
);

const shackle = art(48, 44, path('M10 42V22A14 14 0 0 1 38 22V42', { stroke: '#2c3644', width: 11 }), path('M10 42V22A14 14 0 0 1 38 22V42', { stroke: '#dbe4ee', width: 6 }));
const lockBody = art(60, 48, inner(60, 48, 2, 12, { fill: metal(), stroke: '#6b3a0c', width: 3 }), circle(30, 20, 6, '#4a2408'), line(30, 22, 30, 34, '#4a2408', 5));
skeleton(
    'GameEffect/Pass/merge_pass_suo',
    { idle: 5, locked: 0.8 },
    part(
        null,
        { children: [part(shackle, { y: 24 }, { locked: { move: [[0.2, 0, 0], [0.3, 0, 14, 'out']], rotate: [[0.25, 0], [0.4, 30]] } }), part(lockBody, { y: -6 })] },
        {
            idle: wiggle(7, { at: 3 }),
            locked: [wiggle(14, { length: 0.25 }), { move: [[0.4, 0, 0], [0.8, 16, -70, 'in']], alpha: [[0.5, 1], [0.8, 0]] }],
        },
    ),
    during('locked', sparkleBurst({ at: 0.25, count: 8, radius: 70, size: 28 })),
);

skeleton(
    'GameEffect/Pass/merge_pass_fx',
    { loop_fx: 3 },
    part(art(24, 70, rect(0, 0, 24, 70, linear([fade('gold', 0), fade('gold', 0.4)]))), { y: 35, scale: [34, 1], additive: true }, flicker(0.55)),
    drift(sparkle(24), { count: 14, width: 768, height: 10, y: 30, travel: [0, 60], wander: 6, additive: true }),
);
