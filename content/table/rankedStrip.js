// The race of a ranked deal: the clash that opens it, and the two bars on the table.
import {
    art, blur, circle, darken, fade, flash, icon, lettering, lighten, linear, metal, part, popIn, radial, rays, rect, sheet,
    shockwave, skeleton, sparkleBurst, sway, polygon,
} from '#kit';

const [you, rival] = ['#1668c9', '#c92a3c'];

const track = (color) =>
    art(248, 56, rect(1.5, 1.5, 245, 53, { fill: fade(darken(color, 0.78), 0.92), stroke: '#f2c761', width: 2.5, r: 17 }));
const fill = (color) =>
    art(
        240, 48,
        rect(0, 0, 240, 48, { fill: linear([lighten(color, 0.15), darken(color, 0.2)]), r: 14 }),
        rect(5, 3, 230, 11, { fill: fade('white', 0.22), r: 6 }),
    );

const versus = (size) => lettering('VS', { size, color: 'gold', outline: '#5a1a00', tight: true });
const mark = art(
    76, 76,
    circle(38, 38, 36, { fill: metal(), stroke: '#8a4a08', width: 1.5 }),
    circle(38, 38, 30, radial(['#7a35c2', '#2a1160'])),
    versus(36).rotated(-8),
);

sheet('AlertLayer/RankedMatchPkLayer', {
    youProgressBg: track(you),
    aiProgressBg: track(rival),
    youProgress: fill(you),
    aiProgress: fill(rival),
    pkIconSmall: mark,
});

// A bolt splits a blue light from a red one, and the letters slam down on it.
const boltShape = [[150, 8], [52, 200], [104, 194], [44, 412], [168, 164], [112, 172]];
const bolt = art(210, 420, blur(7, polygon(boltShape, '#ffc21a')), polygon(boltShape, linear(['#fffbd0', '#ffd02e'])));
const lasting = { alpha: [[0, 0], [0.15, 1], [1.05, 1], [1.3, 0]] };
const camp = (color, side) =>
    part(rays(320, lighten(color, 0.35), { count: 14 }), { scale: 2, x: 70 * side, y: -70 * side, alpha: 0, additive: true }, [
        lasting,
        { move: [[0, -420 * side, 0], [0.3, 0, 0, 'in']], rotate: [[0, 0], [1.34, 50 * side, 'linear']] },
    ]);
skeleton(
    'GameEffect/vs/vs',
    { play: 1.34 },
    camp(you, 1),
    camp(rival, -1),
    part(bolt, { alpha: 0 }, { alpha: [[0.22, 0], [0.26, 1], [0.36, 0.5], [0.42, 1], [1.05, 1], [1.25, 0]], scale: [[0.22, 0.3, 1.5], [0.34, 1.2, 1.2, 'out']] }),
    shockwave({ at: 0.3, size: 360, scale: 2 }),
    part(versus(190), { rotation: -8, alpha: 0 }, [lasting, { scale: [[0, 3.2], [0.3, 0.92, 'in'], [0.42, 1.08], [0.55, 1], [1.05, 1.04], [1.3, 1.6, 'in']] }]),
    flash({ at: 0.28, size: 560, length: 0.35 }),
    sparkleBurst({ at: 0.3, length: 0.8, count: 20, radius: 320, size: 56 }),
);

// The lead changes hands.
skeleton(
    'GameEffect/pkLead/pk_fk',
    { play: 0.7 },
    flash({ size: 220 }),
    shockwave({ size: 200 }),
    sparkleBurst({ count: 10, radius: 110, size: 40 }),
);

// A bar is full: the flag goes up at its end, leaning away from the middle, and stays.
skeleton(
    'GameEffect/pkWin/pk_fk',
    { play: 1.4 },
    part(icon('chequered-flag', 76, { outline: 'white' }), { x: 22, y: 18, pivot: [0.2, 0.95] }, [popIn(), sway(7, { cycles: 3 })]),
    flash({ size: 240 }),
    sparkleBurst({ count: 14, radius: 140, length: 0.9 }),
);
