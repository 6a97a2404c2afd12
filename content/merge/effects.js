// The merge game's skeletons.
import {
    art, bob, circle, confetti, during, ellipse, fade, flash, flicker, glow, icon, line, lit, metal, part, path,
    polar, popIn, pulse, radial, rays, shockwave, skeleton, sparkle, sparkleBurst, spin, sway, times, twinkles,
} from '#kit';

const [leaf, petal] = [icon('leaf-fluttering-in-wind', 30), icon('cherry-blossom', 30)];

const firework = (color, x, y, at) => [
    flash({ size: 220, color, x, y, at, length: 0.4 }),
    sparkleBurst({ count: 14, radius: 150, size: 40, color, x, y, at, length: 0.9, seed: x + 300 }),
];
skeleton(
    'MergeEffect/MiniGameFlower/MiniGameFlower',
    { active: 1.8 },
    firework('#ffe9a0', -230, 190, 0.1),
    firework('#ffb3dc', 230, 130, 0.35),
    firework('#a8e6ff', -170, -170, 0.6),
    confetti({ count: 44, at: 0.2, rise: 440, fall: 640 }),
);

skeleton(
    'MergeEffect/Clock/Clock',
    { idle: 2 },
    part(art(56, 56, circle(28, 28, 26, metal()), circle(28, 28, 21, 'ivory'), times(12, (hour) => circle(...polar(28, 28, 17, hour * 30), 1.2, 'ink'))), {}, sway(6, { cycles: 2 })),
    part(art(6, 20, line(3, 2, 3, 17, 'ruby', 3)), { pivot: [0.5, 0.85] }, spin()),
);

// Each grade of burst adds to the one before it.
const burst = (grade) => [
    flash({ size: 150 + 40 * grade, length: 0.45 }),
    sparkleBurst({ count: 5 + 2 * grade, radius: 65 + 18 * grade, size: 36, length: 0.8, seed: grade }),
    grade >= 2 && shockwave({ size: 130 + 30 * grade, length: 0.5 }),
    grade >= 3 && sparkleBurst({ art: leaf, count: 6, radius: 110, at: 0.05, seed: 7 }),
    grade >= 4 && sparkleBurst({ art: petal, count: 8, radius: 150, at: 0.1, seed: 8 }),
    grade >= 5 && shockwave({ size: 280, color: '#ffb3dc', at: 0.2 }),
].filter(Boolean);
skeleton(
    'MergeEffect/merge_light/merge_light',
    { finger_fx_lv1: 1.17, finger_fx_lv2: 1.34, finger_fx_lv3: 1.27, finger_fx_lv4: 1.34, finger_fx_lv5: 1.14, finger_fx_loop: 1 },
    times(5, (index) => during(`finger_fx_lv${index + 1}`, ...burst(index + 1))),
    during('finger_fx_loop', part(glow(190, '#ffb400'), {}, pulse(1.12)), part(rays(190, 'white'), {}, spin(60))),
);

const corners = [0, 90, 180, 270].map((turn) => `<g transform="rotate(${turn} 62 62)">${path('M9 36V22Q9 9 22 9H36', { stroke: '#19b8ff', width: 8 })}</g>`);
const brackets = art(124, 124, corners).outlined('white', 2.5);
skeleton(
    'MergeEffect/merge_selected/merge_selected',
    { xz_null: 0.1, xz_play: 0.84, xz_loop: 1.2 },
    during('xz_play', part(brackets, {}, { scale: [[0, 1.3], [0.25, 0.94, 'out'], [0.5, 1.03], [0.84, 1]], alpha: [[0, 0], [0.12, 1]] })),
    during('xz_loop', part(brackets, {}, pulse(0.93))),
);

const soap = art(
    108,
    108,
    circle(54, 54, 51, { fill: radial([[0.6, fade('#9fe4ff', 0.15)], fade('#3fb4ff', 0.7)]), stroke: '#2f9fe8', width: 2 }),
    path('M19 42A37 37 0 0 1 44 18', { stroke: 'white', width: 6 }),
    path('M90 66A38 38 0 0 1 74 87', { stroke: fade('#ffc4ee', 0.9), width: 4 }),
);
const drop = art(16, 16, circle(8, 8, 6, { fill: '#c9f0ff', stroke: '#2f9fe8', width: 1.5 }));
skeleton(
    'MergeEffect/mergeBubble/mergeBubble',
    { pp_play: 1.34, pp_loop: 2, pp_end: 1.34 },
    part(soap, {}, {
        pp_play: { scale: [[0, 0, 0], [0.3, 1.14, 1.04, 'out'], [0.6, 0.94, 1.05], [0.95, 1.03, 0.97], [1.34, 1, 1]] },
        pp_loop: { scale: [[0, 1, 1], [0.5, 1.04, 0.97], [1.5, 0.97, 1.04], [2, 1, 1]] },
        pp_end: { scale: [[0, 1], [0.16, 1.35, 'out']], alpha: [[0, 1], [0.16, 0]] },
    }),
    during('pp_end', shockwave({ size: 170, color: '#bfe9ff', length: 0.4 }), sparkleBurst({ art: drop, count: 12, radius: 90, length: 0.7 })),
);

skeleton('MergeEffect/merge_itemfly/merge_itemfly', { play: 0.77 }, sparkleBurst({ count: 7, radius: 70, size: 30, color: '#d9b8ff' }));

const puff = art(30, 22, ellipse(15, 11, 13, 9, fade('white', 0.9)));
skeleton(
    'MergeEffect/MergeLand/MergeLand',
    { play: 1 },
    shockwave({ size: 150, color: 'white', length: 0.5 }),
    sparkleBurst({ art: puff, count: 8, radius: 64, length: 0.6 }),
);

// It is shown enlarged up to four times, so its pictures are stored larger than they are posed.
const beams = part(rays(440), { scale: 0.36, additive: true }, { active: spin(22.5), idle: spin(60) });
const core = part(glow(200, '#ffe9a0'), { scale: 0.6, alpha: 0.55, additive: true }, { idle: pulse(1.15) });
skeleton(
    'MergeEffect/BonusLight/BonusLight',
    { active: 0.75, idle: 2 },
    part(null, { children: [beams, core] }, { active: [popIn({ length: 0.4 }), { rotate: [[0, -22.5]] }] }),
    during('active', shockwave({ size: 400, scale: 0.5 })),
    during('idle', twinkles({ count: 6, width: 300, height: 300, size: 44, scale: 0.36 })),
);

// New items fly out of the star of the fairy's wand, 98 pixels to the right and 61 up.
const cast = { merge1: { rotate: [[0, 0], [0.1, -12, 'out'], [0.26, 9], [0.55, 0]] } };
const fairy = part(icon('woman-fairy', 200, { shadow: true }), { x: 30, y: -2 }, cast);
skeleton(
    'MergeEffect/MergeTop/MergeTop',
    { loop: 3, merge1: 0.6 },
    part(icon('butterfly', 46), { x: 215, y: 30, rotation: 20 }, { loop: [bob(20, { cycles: 2 }), { scale: times(13, (beat) => [beat / 4, beat % 2 ? 0.45 : 1, 1]) }] }),
    part(icon('honeybee', 38, { flip: true }), { x: -170, y: -30 }, { loop: [bob(16, { cycles: 3 }), sway(10)] }),
    part(null, { children: [fairy] }, { loop: [bob(8), sway(2)] }),
    part(glow(90), { x: 96, y: 62, additive: true }, { loop: flicker(0.2, { cycles: 2 }) }),
    during('loop', twinkles({ count: 5, width: 300, height: 130, size: 28, x: 40, y: 20 })),
    part(sparkle(130), { x: 98, y: 61, alpha: 0 }, { merge1: { alpha: [[0, 0], [0.1, 1], [0.5, 0]], scale: [[0, 0.3], [0.5, 1.2, 'out']], rotate: [[0, 0], [0.5, 90]] } }),
);

// It points down.
const arrow = art(84, 100, path('M28 8H56V48H76L42 92L8 48H28Z', { fill: lit('gold', 0.5), stroke: '#8a4a08', width: 4 }));
skeleton('GameEffect/Arrows/Arrows', { idle: 0.9 }, part(arrow, { y: -10 }, bob(-24)));
