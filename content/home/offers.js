// The two offers that home and the table share: a lucky spin, and coins for a video.
import {
    art, bob, circle, coin, darken, fade, lit, metal, part, path, pictures, polar, radial, rect, skeleton, symbol, times,
    twinkles, wiggle,
} from '#kit';

const wedgeColors = ['#ff5a5f', '#fff3d6', '#35b7f2', '#ffd23f', '#a568f0', '#fff3d6', '#52cf5c', '#ff9d2e'];

/** The turning part of a little wheel of fortune. */
export function wheelFace(size) {
    const wedge = (i) => path(`M50 50L${polar(50, 50, 50, i * 45)}A50 50 0 0 1 ${polar(50, 50, 50, i * 45 + 45)}Z`, wedgeColors[i]);
    const shade = radial([fade('white', 0.25), [0.7, fade('white', 0)], fade('black', 0.25)]);
    return art(100, 100, times(8, wedge), circle(50, 50, 50, shade), circle(50, 50, 14, darken('gold', 0.5)), circle(50, 50, 12, metal('gold'))).fit(size);
}

export const wheelPointer = art(
    30, 36,
    path('M15 34L4 16A12.5 12.5 0 1 1 26 16Z', { fill: lit('red'), stroke: 'white', width: 2.5 }),
    circle(15, 12, 3.5, 'white'),
);

const wheelRim = art(
    108, 108,
    circle(54, 56, 52, fade('black', 0.3)),
    circle(54, 54, 52, darken('gold', 0.55)),
    circle(54, 54, 50, metal('gold')),
    circle(54, 54, 42, darken('gold', 0.55)),
    times(12, (i) => circle(...polar(54, 54, 46, i * 30), 2.2, 'white')),
);

pictures({
    'GameLayer/luckySpinBg.png': wheelRim,
    'GameLayer/luckySpinCircle.png': wheelFace(82),
    'GameLayer/luckySpinIcon.png': wheelPointer,
});

const screen = art(
    76, 60,
    rect(2, 5, 72, 54, { fill: fade('black', 0.3), r: 14 }),
    rect(2, 2, 72, 54, { fill: lit('orange'), stroke: 'white', width: 3.5, r: 14 }),
    rect(10, 7, 56, 17, { fill: fade('white', 0.25), r: 8 }),
    symbol('play', 36).at(38, 29),
);

skeleton(
    'GameEffect/VideoGold/VideoGold',
    { idle: 3 },
    part(screen, { x: -4, y: 12, rotation: -8 }, wiggle(9, { at: 0.2, length: 0.8 })),
    part(coin(36), { x: -14, y: -24 }, bob(2, { cycles: 2, phase: 0.5 })),
    part(coin(48), { x: 19, y: -19 }, bob(3, { cycles: 2 })),
    twinkles({ count: 3, width: 76, height: 70, size: 26 }),
);
