// The backgrounds of the ten events.
import { blur, circle, darken, ellipse, fade, faded, lighten, line, linear, lit, path, rect, star, symbol, times } from '#kit';
import { firework, flying, moon, rainbow, standing, stroke, sun } from '../puzzle/scenes/stagecraft.js';
import { across, band, blades, broadleaf, cloud, cottage, crags, daisy, flock, foliage, glitter, leaf, light, mirrored, mist, palm, pine, pinewood, placed, ridge, ripples, rose, sky, starfield, sunbeams, turned, wildflowers, wisps } from './brushes.js';
import { grain, lattice, painting, scatter, wash } from './canvas.js';
import { cherryPinks } from './places.js';

const bokeh = (count, top, bottom, ...colors) =>
    blur(1.5, scatter(count, top, bottom, (x, y, random, index) => circle(x, y, random(6, 22), fade(colors[index % colors.length], random(0.06, 0.22)))));

const angler = (x, y, scale, color) => placed(x, y, scale,
    path('M-13 0Q-17 -34 -2 -42Q10 -42 12 -16L30 -14Q35 -12 35 -6V22H43V27H27V0Z', color), circle(1, -51, 9, color), path('M-9 -55Q0 -68 10 -56L20 -53Z', color),
    stroke('M2 -34L24 -24', color, 6), stroke('M18 -18Q70 -84 132 -88', color, 1.6), line(132, -88, 132, 34 / scale, fade('#fff3d6', 0.6), 0.8));

export const fishingTrip = painting(
    mirrored(800, '#14406c', sky(800, '#173468', '#3f6ca4', '#e8b08c', '#ffe0a0'), sun(300, 756, 36), wisps(6, 560, 720, '#ffe0c0'),
        crags(765, 22, '#8a8cb0', '#e0b8a0'), pinewood(798, 4, 32, '#3a5278', '#3a5278')), glitter(300, 802, 940, '#ffe9b0'), flock(390, 660, '#2a3c68'),
    rect(0, 858, 216, 10, '#10203c'), [24, 100, 196].map((x) => [rect(x, x < 190 ? 842 : 860, 9, 70, '#10203c'), rect(x, 912, 9, 40, linear([fade('#10203c', 0.5), fade('#10203c', 0)]))]),
    angler(150, 858, 1.3, '#10203c'), angler(202, 858, 0.82, '#10203c'), path('M58 838h26l-4 20h-18ZM60 838q11 -20 22 0', { fill: '#10203c' }),
    [[322, 893], [310, 892]].map(([x, y]) => ellipse(x, y, 14, 3, { stroke: fade('white', 0.45), width: 1 })), blades(110, 1020, 1060, 110, '#0c1c34', '#14304a'));

const tideline = (y) => `M-10 ${y + 26}C70 ${y + 40} 120 ${y - 4} 210 ${y + 6}S380 ${y - 6} 490 ${y - 34}V1050H-10Z`;

const parasol = (x, y) => [
    ellipse(x + 16, y, 62, 9, fade('#8c6030', 0.25)), placed(x, y, 1, path('M14 -8h62l16 20H22Z', '#2f9cd0'), stroke('M28 -7l9 18M48 -7l11 18M67 -7l13 18', '#f2fbff', 3)),
    turned(x, y, 12, 1, line(0, 0, 0, -116, '#fff6e4', 3.5), [64, 42, 15].map((half, stripe) =>
        path(`M${-half} -70Q${-half * 0.8} -110 0 -110T${half} -70Q0 -76 ${-half} -70Z`, lit(stripe % 2 ? '#fff6ea' : '#f0483c', 0.15)))),
];

export const beach = painting(
    sky(740, '#1870c4', '#44b0ec', '#cff5fa'), wisps(3, 320, 540, 'white', 0.22), cloud(110, 712, 0.95), cloud(300, 660, 0.6),
    path('M20 742Q60 712 96 728T170 742Z', '#3f9c94'), band(740, 900, '#0f84c4', '#22c0d4', '#9cf0e0'), ripples(744, 860, fade('white', 0.45)), flying('sailboat', 220, 738, 46),
    path(tideline(838), { stroke: fade('white', 0.5), width: 3 }), path(tideline(862), { fill: '#d9bf88', stroke: 'white', width: 9 }), path(tideline(880), linear(['#fae3ac', '#e6bc78'])), grain('#a87a3c', 0.06, 0.7),
    ellipse(400, 930, 90, 11, fade('#8c6030', 0.25)), palm(470, 915, 190, -20, '#1f7f48', '#7a5230'), palm(440, 930, 270, -56, '#2f9c4a', across('#b8844c', '#70482a')),
    parasol(96, 928), flying('spiral-shell', 300, 925, 32, { rotate: 20 }), standing('crab', 240, 915, 40),
    star(372, 985, 17, { fill: '#f5784a', stroke: '#f5784a', width: 5 }, { inner: 0.42 }), flock(170, 600, 'white'));

const partyColors = ['#ff6fa8', '#ffd25c', '#5cd0f5', '#b88cff'];
const partyBalloon = (x, y, color, anchorX) => [
    stroke(`M${x} ${y + 36}Q${x} ${y + 100} ${anchorX} 905`, fade('white', 0.45), 1), path(`M${x - 4} ${y + 40}l4 -7l4 7Z`, color),
    ellipse(x, y, 28, 35, linear([lighten(color, 0.3), color, darken(color, 0.3)], [0.2, 0, 0.8, 1])), turned(x - 11, y - 16, 28, 1, ellipse(0, 0, 4.5, 9, fade('white', 0.55))),
];

export const gala = painting(
    sky(900, '#170c40', '#3a1a78', '#8a3aa0'), starfield(700, 90), bokeh(30, 600, 900, ...partyColors),
    faded(0.3, firework(90, 400, 70, '#ffd25c'), firework(390, 300, 84, '#5cd0f5')), faded(0.85, firework(170, 660, 52, '#ff8ac0'), firework(320, 630, 64, '#ffd25c')),
    band(890, 1040, '#b83a80', '#4a1458'), times(8, (swag) => path(`M${swag * 60} 930q30 36 60 0`, { stroke: '#f0c060', width: 3 })), line(0, 930, 480, 930, '#f0c060', 2),
    [[34, 730], [88, 770], [36, 800]].map(([x, y], index) => partyBalloon(x, y, partyColors[index], 60)),
    [[446, 720], [394, 765], [448, 795]].map(([x, y], index) => partyBalloon(x, y, partyColors[3 - index], 424)),
    light(240, 790, 300, '#ffd98a', 0.55), standing('birthday-cake', 240, 912, 156), standing('wrapped-gift', 122, 914, 62), standing('clinking-glasses', 356, 912, 72),
    scatter(70, 620, 1040, (x, y, random, index) => turned(x, y, random(0, 180), 1, rect(0, 0, 3.5, 7, fade(partyColors[index % 4], 0.8)))));

const [scarlet, amber] = [['#9c2418', '#d94420', '#f57a30'], ['#c4621a', '#f0992a', '#ffcf54']];

export const mapleLane = painting(
    sky(800, '#6a3a3f', '#c4744a', '#ffdc9c'), light(240, 770, 480, '#fff3c9', 0.8),
    faded(0.4, scatter(9, 812, 818, (x, y, random) => broadleaf(x, y, random(90, 130), ['#d9843f', '#f0b05c'], '#a8643c'))), mist(812, 40, '#ffe6b4'),
    ridge(818, 4, '#d99a44', '#6e2c16', { depth: 220 }), path('M232 816C270 860 170 900 90 1040H380C320 930 310 860 250 816Z', linear(['#ffe6b0', '#b87c48'])),
    broadleaf(140, 846, 140, amber), broadleaf(346, 852, 160, scarlet), broadleaf(24, 915, 300, scarlet), broadleaf(468, 925, 310, amber), sunbeams('#fff0c0', 0.14),
    scatter(170, 850, 1040, (x, y, random, index) => leaf(x, y, random(50, 130), 4 + (y - 840) / 13, [...scarlet, ...amber][index % 6], 30)),
    [[200, 720, 22], [290, 660, 18], [300, 900, 34], [150, 970, 46]].map(([x, y, size]) => flying('maple-leaf', x, y, size, { rotate: x })));

const night = '#150a28';
const bareTree = (length, depth) => depth > 0 && [
    stroke(`M0 0Q${length * 0.16} ${-length / 2} 0 ${-length}`, night, depth ** 1.6),
    [-34 + depth * 2, 26 + (depth % 2) * 14].map((degrees) => turned(0, -length, degrees, 1, bareTree(length * 0.7, depth - 1))),
];
const bat = (x, y, scale) => turned(x, y, x % 30 - 15, scale, path('M0 -3l3 -5l1 5Q14 -14 26 -6q-7 2 -7 8q-6 -4 -9 3q-6 -2 -10 5q-4 -7 -10 -5q-3 -7 -9 -3q0 -6 -7 -8Q-14 -14 -4 -3l1 -5Z', night));

export const hauntedHill = painting(
    sky(850, '#120a30', '#35185e', '#8c3a78'), starfield(620, 100), moon(320, 705, 88), wisps(5, 660, 800, '#4a2470', 0.7), crags(835, 18, '#45205f', '#7a3a80'),
    path('M120 900Q250 800 340 806T490 840V1040H120Z', night),
    placed(330, 812, 1, path('M-52 0V-48h-8L-34 -80L-14 -56V-92h-8L2 -146L24 -92H17V-50L40 -70L62 -42H54V0Z', night),
        [[-42, -40], [-28, -40], [-3, -84], [-3, -56], [32, -34], [-3, -20]].map(([x, y]) => rect(x, y, 8, 14, { fill: '#ffb43c', r: 3 }))),
    [[220, 660, 0.9], [410, 640, 0.7], [180, 700, 0.55]].map((place) => bat(...place)), mist(880, 44, '#a870d0', 0.4), ridge(905, 10, '#221040', '#0c0518'),
    turned(44, 915, 5, 1, bareTree(84, 6)), [[400, 8], [444, -10]].map(([x, lean]) => turned(x, 918, lean, 1, path('M-14 0V-28a14 14 0 0 1 28 0V0Z', '#54447c'), stroke('M0 -31v18M-6 -25h12', '#2c1c50', 2.5))),
    [[130, 925, 84], [206, 930, 52]].map(([x, y, size]) => [light(x, y - size / 2, size * 2.6, '#ff8a1e', 0.55), standing('jack-o-lantern', x, y, size)]), blades(120, 940, 1050, 30, '#0c0518'));

const pumpkin = (x, y, size, color) => placed(x, y, size / 100, ellipse(4, 0, 52, 8, fade('black', 0.25)), stroke('M0 -66q0 -14 10 -18', '#55622a', 8),
    [-28, 28, -14, 14, 0].map((dx) => ellipse(dx, -35, dx ? 23 : 16, 36 - Math.abs(dx) * 0.14, { fill: lit(color), stroke: darken(color, 0.25), width: 1.4 })));
const wheat = (x, y, random) => turned(x, y, random(-14, 14), random(0.8, 1.25), line(0, 0, 0, -90, '#b8842c', 1.5),
    times(6, (seed) => [-26, 26].map((degrees) => turned(0, -72 - seed * 6, degrees, 1, ellipse(0, -6, 2.4, 6, degrees < 0 ? '#fad878' : '#dca43c')))));
const hayBale = (x, y, radius) => placed(x, y, radius / 20, rect(-8, -40, 44, 40, { fill: lit('#c48a30'), r: 16 }), circle(0, -20, 20, '#f0c460'), [6, 13].map((ring) => circle(0, -20, ring, { stroke: '#c48a30', width: 1.5 })));

export const harvest = painting(
    sky(770, '#24486c', '#6a84a0', '#f0b470', '#ffe2a0'), sun(120, 730, 34), wisps(6, 540, 700, '#ffe2b8'), flock(250, 660, '#5a4438'),
    ridge(760, 14, '#b8946c', '#e0b878'), ridge(795, 10, '#ecc060', '#8c5a1e', { depth: 240 }), times(12, (row) => stroke(`M${120 + row * 22} 810Q${row * 50 - 20} 860 ${row * 90 - 380} 1040`, fade('#8c5a1e', 0.2), 3)),
    broadleaf(440, 806, 110, amber), rect(288, 742, 24, 66, across('#e6dcc9', '#9c9080')), path('M287 743a13 14 0 0 1 26 0Z', '#6a6a74'), cottage(358, 810, 1.05, { wall: '#c43f2f', roof: '#54403f', pane: '#fff0d0' }),
    hayBale(200, 828, 11), hayBale(60, 850, 18), standing('turkey', 350, 925, 104), pumpkin(110, 925, 88, '#f07f1e'), pumpkin(182, 932, 54, '#f5c86a'), pumpkin(50, 940, 50, '#7f9444'), scatter(70, 1040, 1090, wheat));

const treeLights = times(26, (bulb) => {
    const down = 0.16 + bulb * 0.027;
    const [x, y, color] = [366 + Math.sin(bulb * 2.4) * down * 78, 660 + down * 250, ['#ff5a5a', '#ffd75c', '#6cd4ff'][bulb % 3]];
    return [light(x, y, 26, color), circle(x, y, 3.4, lighten(color, 0.4))];
});

export const christmasEve = painting(
    sky(800, '#0a1a48', '#1c4084', '#5a8cc4'), starfield(640, 80), moon(100, 650, 24), pinewood(790, 14, 36, '#35609c', '#8cb0dc'), ridge(826, 10, '#c9dff5', '#86a8d9'),
    [[70, 836, 0.8], [190, 828, 0.6]].map(([x, y, scale]) => [light(x, y - 10, 150 * scale, '#ffd07a', 0.6), cottage(x, y, scale, { wall: '#a85a44', roof: '#f2f8ff' })]),
    ridge(884, 12, '#eef6ff', '#7f9fd4', { depth: 170 }), light(366, 800, 340, '#ffdf94', 0.45), pine(366, 912, 256, '#12583f', '#1f7f52', 1.35), treeLights, light(366, 658, 90, '#ffe9a0'), star(366, 658, 16, lit('gold')),
    standing('wrapped-gift', 318, 922, 44), standing('wrapped-gift', 412, 924, 36), standing('snowman-without-snow', 130, 925, 104),
    scatter(130, 120, 1040, (x, y, random) => circle(x, y, random(0.8, 2.4), fade('white', 0.6))));

const swan = (flip) => placed(240, 880, `${flip} 1`, ellipse(62, 4, 60, 5, fade('#fff0f5', 0.25)),
    path('M14 -12C20 -34 50 -30 62 -28Q100 -30 118 -46C116 -12 98 4 66 4H30Q12 2 14 -12Z', linear(['white', '#f0c0d4'])),
    stroke('M22 -12C18 -34 52 -52 46 -78C42 -96 16 -94 11 -76', '#fff6f8', 10), path('M6 -76L1 -58L15 -72Z', '#f5843c'), circle(13, -79, 1.5, '#3a1428'),
    path('M44 -18C50 -50 84 -52 108 -62C104 -48 100 -44 94 -40L102 -38C92 -14 62 -6 44 -18Z', { fill: linear(['white', '#f5d0e0']), stroke: '#e0a0bc', width: 1 }));
const roseBed = (blooms, green) => [
    blooms.map(([x, y, radius]) => times(5, (index) => leaf(x, y, x + index * 72, radius * 1.9, green, 24))), blooms.map((bloom) => rose(...bloom)),
];

export const swanLake = painting(
    mirrored(812, '#701c54', sky(810, '#4a1450', '#a02c6c', '#f0709a', '#ffc9b4'), light(240, 710, 380, '#ffd9c9', 0.6), symbol('heart', 130, '#ffe9e4').at(240, 700), wisps(6, 600, 760, '#ffc9d9'), ridge(778, 8, '#a83c7a', '#c4588a'),
        [[10, 780, 60], [80, 800, 34], [470, 776, 64], [400, 802, 30]].map((mass) => foliage(...mass, ['#7a2460', '#a83c7a'], 4))),
    scatter(16, 380, 760, (x, y, random) => symbol('heart', Math.round(random(12, 30)), '#ffd9e6').at(x, y, { opacity: (y - 300) / 1100, rotate: random(-20, 20) })),
    swan(1), swan(-1), roseBed([[20, 915, 32, '#d9204a'], [462, 910, 34, '#d9204a'], [76, 968, 36, '#ff7f9f'], [404, 972, 34, '#ff7f9f'], [14, 1005, 38, '#b8143c'], [468, 1005, 36, '#b8143c'], [150, 1026, 30, '#d9204a'], [330, 1030, 30, '#d9204a']], '#24543f'));

export const blossomTime = painting(
    sky(780, '#3f8cd0', '#84c8ec', '#f0fae4'), faded(0.45, blur(3, rainbow(330, 850, 250))), cloud(430, 735, 0.8), cloud(200, 750, 0.55),
    ridge(778, 16, '#a0d4a8', '#c9ecb0'), [[300, 60], [370, 74], [446, 56]].map(([x, size]) => broadleaf(x, 812, size, ['#eca8c4', '#ffe6ee'])), ridge(818, 8, '#b0e06c', '#3f9440', { depth: 220 }),
    path('M250 818C330 850 190 880 290 930S330 1000 300 1040H440C470 960 300 920 300 890S340 840 262 818Z', linear(['#d9f5f5', '#44a8dc'])),
    ellipse(96, 892, 100, 13, fade('#ffd9e6', 0.6)), broadleaf(84, 888, 270, cherryPinks), blades(120, 990, 1050, 30, '#4fa444', '#86cc54'), wildflowers(50, 860, 'white', '#ffe066', '#ffb8d4'),
    standing('rabbit', 190, 915, 66, { flip: true }), [[410, 905, 50], [446, 918, 60]].map(([x, y, size]) => standing('tulip', x, y, size)), flying('butterfly', 300, 740, 34, { rotate: 24 }),
    scatter(26, 620, 900, (x, y, random) => leaf(x, y, random(0, 360), 8, '#ffd0e0', 36)));

const sprig = (x, y, degrees) => turned(x, y, degrees, 1, line(0, 0, 0, -150, '#6f9c84', 1.6), times(7, (pair) => [-52, 52].map((side) => leaf(0, -30 - pair * 19, side, 30 - pair * 2, '#86b49a', 28))));

export const flowerGarden = painting(
    wash('#5f3f84', [0.55, '#a86ca4'], [0.85, '#f0b4b8']), faded(0.09, lattice(64, 48, (x, y) => daisy(x, y, 8, 'white', 'white', 5))), light(240, 820, 520, '#ffe6d0', 0.6), bokeh(22, 620, 900, 'white', '#ffe0a8'),
    [[10, 860, 8], [70, 900, 26], [170, 960, -12], [310, 960, 14], [410, 900, -24], [470, 850, -8]].map((place) => sprig(...place)), band(930, 1040, fade('#2c5444', 0), [0.3, '#2c5444']),
    roseBed([[22, 812, 34, '#f58cb0'], [460, 800, 36, '#ffb894'], [90, 872, 42, '#ffd9d0'], [392, 868, 44, '#f0709c'], [14, 905, 40, '#d94f88'], [470, 900, 38, '#ffe6dc'], [170, 925, 36, '#f0709c'],
        [312, 928, 36, '#ffb894'], [240, 960, 42, '#ffe6dc'], [80, 975, 44, '#c98ae0'], [408, 975, 44, '#d94f88'], [160, 1020, 38, '#ffb894'], [320, 1024, 40, '#f58cb0']], '#3f7f5c'),
    [[140, 880], [52, 850], [342, 884], [436, 848], [240, 905], [18, 985], [468, 980]].map(([x, y]) => daisy(x, y, 14, 'white', '#ffc93c', 11)),
    flying('love-letter', 240, 872, 84, { rotate: -8 }), flying('butterfly', 140, 740, 44, { rotate: -24 }), flying('butterfly', 350, 700, 30, { rotate: 20 }));
