// The skeletons that several screens play, and the toast's plate.
import {
    art, circle, coin, fade, flash, glow, icon, inner, line, lit, metal, part, picture, polar, pulse, rect, ring,
    rotatingRays, shockwave, skeleton, sparkleBurst, star, times, twinkles, during,
} from '#kit';

picture(
    'AlertLayer/HintSprite.pvr.ccz',
    art(740, 140, inner(740, 140, 2, 36, fade('#06222b', 0.92)), inner(740, 140, 4, 36, { stroke: metal(), width: 3 })),
);

// A flying coin is shown at about a quarter of this size.
const turning = { scale: [[0, 1, 1], [0.2, 0.12, 1, 'in'], [0.4, 1, 1, 'out']] };
skeleton(
    'GameEffect/GoldRotation/GoldRotation',
    { idle: 0.4 },
    part(art(40, 236, rect(2, 2, 36, 232, { fill: lit('#d98f14'), r: 18 }))),
    part(coin(250), {}, turning),
);

skeleton(
    'GameEffect/GoldChange/GoldChange',
    { active: 0.6 },
    flash({ size: 190, length: 0.4 }),
    sparkleBurst({ count: 8, radius: 85, size: 38 }),
);

const goldStar = art(44, 44, star(22, 23, 20, { fill: lit('gold', 0.5), stroke: '#b06a0c', width: 2 }));
skeleton(
    'GameEffect/numberChange/numberChange',
    { active: 0.8 },
    shockwave({ size: 230, length: 0.5 }),
    flash({ size: 200 }),
    sparkleBurst({ art: goldStar, count: 10, radius: 135, seed: 4 }),
);

skeleton(
    'GameEffect/Themelight/Themelight',
    { idle: 3 },
    rotatingRays({ size: 400, steps: 2 }),
    twinkles({ count: 6, width: 260, height: 260 }),
);

// The fingertip is at the origin, and the hand lies to its lower right.
function pointingHand(name, hand) {
    const tapping = {
        idle: {
            move: [[0, 14, -20], [0.35, 0, 0, 'in'], [0.5, 0, 0], [1.1, 14, -20]],
            scale: [[0, 1], [0.35, 0.9, 'in'], [0.5, 0.9], [1.1, 1]],
        },
    };
    const ripple = {
        idle: { scale: [[0.3, 0.2], [0.95, 1, 'out']], alpha: [[0, 0], [0.3, 0], [0.38, 1], [0.95, 0]] },
    };
    skeleton(
        name,
        { idle: 1.1, stop: 0.1 },
        part(ring(130, 'white'), { alpha: 0, additive: true }, ripple),
        during('stop', part(glow(90, 'white'), { alpha: 0.7, additive: true })),
        part(hand.padded(6).outlined('#7a4410', 2.5).shadowed({ x: 3, y: 5 }), { pivot: [0.43, 0.08], rotation: -28 }, tapping),
    );
}
pointingHand('GameEffect/NewFinger/Finger', icon('backhand-index-pointing-up-light-skin-tone', 130));
pointingHand('GameEffect/NewFinger1/Finger', icon('backhand-index-pointing-up', 100));

const dial = art(
    56, 62,
    rect(22, 1, 12, 9, { fill: lit('gold'), stroke: '#8a4a08', width: 1.5, r: 3 }),
    circle(28, 34, 26, { fill: metal(), stroke: '#8a4a08', width: 1.5 }),
    circle(28, 34, 20, '#fffaf0'),
    times(4, (hour) => circle(...polar(28, 34, 16, hour * 90), 1.6, '#8a4a08')),
);
const hand = (length, color) => art(6, length + 3, line(3, 2, 3, length, color, 3));
const ticking = { rotate: times(9, (tick) => [tick / 2, tick * 45, 'backOut']) };
skeleton(
    'GameEffect/ClockYellow/clock37',
    { idle: 4 },
    part(dial, { y: 3 }, pulse(1.04, { cycles: 4 })),
    part(hand(11, '#5a3208'), { pivot: [0.5, 0.8], rotation: 110 }),
    part(hand(16, '#d6372b'), { pivot: [0.5, 0.85] }, ticking),
);
