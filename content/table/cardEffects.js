// The magic of the card table: the wand, the sweep of a deal, the last card's flourish and the gift box.
import {
    art, drift, during, flash, flicker, glow, icon, part, rays, rect, shineSweep, shockwave, skeleton, sparkle,
    sparkleBurst, star, times, wand,
} from '#kit';

const stars = ['#ffe066', '#ff9de2', '#8fe3ff'].map((color) => art(26, 26, star(13, 13, 12, color)));

// The wand's star is at the origin, and its handle lies to the lower right. It taps twice for a first card, and once
// more, before it dissolves, for the last.
const tap = (at) => [[at - 0.3, 0], [at - 0.12, 26, 'out'], [at, -10, 'in'], [at + 0.2, 0, 'backOut']];
const spell = (at) => [
    flash({ at, size: 240, color: '#e9c2ff' }),
    shockwave({ at, size: 220 }),
    sparkleBurst({ at, length: 0.7, count: 14, radius: 130, art: [...stars, sparkle(48)] }),
];
const handle = { x: 84, y: -98 };
const tip = part(glow(120), { x: -handle.x, y: -handle.y, additive: true }, flicker(0.45, { cycles: 4 }));
skeleton(
    'GameEffect/MagicStick/MagicStick',
    { active: 1.9, active2: 1.46 },
    drift([sparkle(30), ...stars], { count: 10, width: 70, height: 30, y: -50, travel: [20, -110], wander: 10, turn: 200 }),
    part(wand(190).flipped(), { ...handle, pivot: [0.76, 0.82], children: tip }, {
        active: { rotate: tap(0.95) },
        active2: { rotate: tap(0.36), alpha: [[1.15, 1], [1.46, 0]] },
    }),
    during('active', spell(0.95)),
    during('active2', spell(0.36)),
);

// A gleam runs down the steps of the seven face-up cards and glints on each number, at its normal or its larger size.
const blank = art(102, 157, rect(1, 1, 100, 155, { fill: 'white', r: 10 }));
const sweptCard = (pile) => {
    const at = 0.07 * pile;
    const glint = (animation, x, y, size) =>
        during(animation, part(sparkle(size), { x, y, alpha: 0 }, {
            alpha: [[at, 0], [at + 0.1, 1], [at + 0.3, 1], [at + 0.45, 0]],
            scale: [[at, 0.2], [at + 0.2, 1, 'out'], [at + 0.45, 0.2]],
            rotate: [[at, 0], [at + 0.45, 120, 'linear']],
        }));
    const warmth = part(blank.padded(24).tinted('#ffd75a').blurred(9), { alpha: 0 }, { alpha: [[at, 0], [at + 0.15, 0.45], [at + 0.45, 0]] });
    return part(null, {
        x: -324.5 + 108 * pile,
        y: 251 - 12.96 * pile,
        children: [warmth, shineSweep(blank, { at, length: 0.35, frames: 7 }), glint('active', -26, 54, 70), glint('active2', -22, 50, 84)],
    });
};
skeleton('GameEffect/CardSuit_sweep/CardSuit_sweep', { active: 0.9, active2: 0.9 }, times(7, sweptCard));

skeleton(
    'GameEffect/turn/turn',
    { play: 0.85 },
    flash({ size: 300, length: 0.35 }),
    shockwave({ size: 420, color: '#ff9d3a', at: 0.1 }),
    sparkleBurst({ count: 18, radius: 230, at: 0.12, art: [sparkle(60), ...stars] }),
);

// It stands on the origin, a little to its right, so that it sits in the middle of the stock.
const gift = icon('wrapped-gift', 96, { outline: 'white', shadow: true });
const middle = { x: 9, y: 44 };
skeleton(
    'GameEffect/AwardBox/AwardBox',
    { active: 0.97 },
    part(rays(190), { ...middle, additive: true }, { scale: [[0, 1], [0.67, 1.5]], rotate: [[0, 0], [0.97, 90]], alpha: [[0.67, 1], [0.9, 0]] }),
    part(gift, { x: 9, y: -6, pivot: [0.5, 1] }, {
        rotate: [[0, 0], ...times(6, (step) => [0.07 * (step + 1), step % 2 ? -11 : 11]), [0.5, 0]],
        scale: [[0.42, 1, 1], [0.56, 1.25, 0.75], [0.67, 0.95, 1.4, 'in'], [0.78, 1.6, 1.6, 'out']],
        alpha: [[0.66, 1], [0.78, 0]],
    }),
    flash({ ...middle, at: 0.62, length: 0.35, size: 240 }),
    sparkleBurst({ ...middle, at: 0.64, radius: 120, art: stars }),
);
