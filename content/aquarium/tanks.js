// The three aquariums: a still picture each, and over it a skeleton of swaying weed and rising air.
import {
    art, blur, bob, chest, circle, drift, ellipse, fade, faded, glow, icon, line, linear, lit, part, path, picture, polygon,
    pulse, rect, skeleton, star, sway, times, twinkles,
} from '#kit';
import { airBubble, bank, boulder, branchCoral, frond, height, pebbles, tubeSponges, water, width } from './seabed.js';

const foot = { anchor: [0.5, 1] };
const starfish = (x, y, size, color) => star(x, y, size, { fill: lit(color), stroke: color, width: size * 0.3 }, { inner: 0.42 });
const farWeed = (places, color) => blur(3, places.map(([x, y, tall], i) => frond(tall, color, i % 2 ? 1 : -1).tinted(color).at(x, y, foot)));

const reef = art(width, height,
    water(['#2bb3d9', [0.35, '#1489bd'], [0.75, '#0f6fa5'], '#1a8fae']),
    blur(5, bank(1230, 90, '#0f679b', 3), faded(0.35, branchCoral(230, 1280, 250, '#3f7fd0', 8), branchCoral(570, 1270, 220, '#3f7fd0', 5))),
    farWeed([[300, 1370, 260], [340, 1380, 190], [500, 1370, 300]], '#117fa0'),
    blur(2, bank(1360, 40, linear(['#3aa5b4', '#2c93ab']), 6)),
    bank(1440, 34, linear(['#cfd9a8', [0.3, '#ecd9a0'], '#c9a96c']), 11),
    pebbles(1490, 60, ['#b9935a', '#f6ecc8', '#d9b27c'], 2),
    branchCoral(96, 1440, 330, '#f0597c', 2),
    tubeSponges(214, 1492, 140, '#9a5ce0'),
    boulder(70, 1530, 270, 150, '#5c7fa3'),
    branchCoral(676, 1440, 290, '#ff8a3c', 12),
    boulder(716, 1540, 260, 160, '#6a7fa8'),
    tubeSponges(574, 1530, 108, '#ffc53d'),
    boulder(196, 1566, 120, 62, '#7c94b3'),
    icon('coral', 130, { shadow: true }).at(690, 1600, foot),
    icon('spiral-shell', 74, { shadow: true }).at(452, 1590),
    starfish(300, 1596, 30, '#f2683c'),
);

function column(x, y, tall, color) {
    const stone = linear([color, '#4f9fbd', '#175f8c'], [0, 0, 1, 0]);
    return [
        path(`M${x - 34} ${y}V${y - tall}l22 -16l16 12l30 -22V${y}Z`, stone),
        times(3, (flute) => line(x - 18 + flute * 18, y - tall + 16, x - 18 + flute * 18, y, fade('#0a3f68', 0.3), 4)),
        rect(x - 46, y - 14, 92, 28, { fill: stone, r: 5 }),
    ];
}

const temple = (x, y, color) => [
    times(6, (i) => rect(x - 186 + i * 68, y - 290, 32, 290, color)),
    rect(x - 206, y - 320, 412, 32, color),
    polygon([[x - 220, y - 326], [x, y - 420], [x + 220, y - 326]], color),
];

const ruins = art(width, height,
    water(['#1c7fc9', [0.4, '#1158a3'], [0.8, '#0c3f80'], '#0e4f86'], '#bfefff'),
    blur(3, temple(384, 1380, '#1a6aa8')),
    blur(4, bank(1350, 50, '#11558f', 9)),
    bank(1450, 30, linear(['#4d97b3', [0.3, '#78b3bd'], '#3d7896']), 4),
    pebbles(1490, 50, ['#2f6c8f', '#a9d6d8'], 5),
    column(92, 1500, 380, '#8fd0dc'),
    column(676, 1490, 270, '#8fd0dc'),
    branchCoral(180, 1510, 220, '#c564e8', 3),
    boulder(60, 1580, 230, 110, '#35618f'),
    icon('amphora', 130, { shadow: true }).at(236, 1550, { rotate: 24 }),
    branchCoral(730, 1560, 240, '#ff6f91', 7),
    glow(300, '#ffe68a').at(530, 1500, { opacity: 0.5 }),
    chest(190, { open: true }).at(530, 1600, foot),
    starfish(372, 1612, 24, '#ffb23c'),
);

function barn(x, y) {
    return [
        path(`M${x - 100} ${y}V${y - 130}L${x - 62} ${y - 196}L${x} ${y - 226}L${x + 62} ${y - 196}L${x + 100} ${y - 130}V${y}Z`, linear(['#d9584a', '#93343f'])),
        path(`M${x - 114} ${y - 118}L${x - 66} ${y - 200}L${x} ${y - 232}L${x + 66} ${y - 200}L${x + 114} ${y - 118}`, { stroke: '#eaf3e0', width: 14 }),
        path(`M${x - 44} ${y}v-96h88v96l-88 -96m88 0l-88 96`, { fill: '#7c2b38', stroke: '#eaf3e0', width: 7 }),
        circle(x, y - 156, 22, { fill: '#ffe58a', stroke: '#eaf3e0', width: 6 }),
    ];
}
const fence = (from, y, posts) => [
    [24, 48].map((drop) => line(from - 14, y - drop, from + posts * 44 - 30, y - drop, '#c9b080', 8)),
    times(posts, (post) => rect(from + post * 44 - 7, y - 68, 14, 70, { fill: lit('#e3cf9f'), r: 6 })),
];

const farm = art(width, height,
    water(['#27b8b0', [0.4, '#148c98'], [0.78, '#0d6c80'], '#12808a'], '#f2ffd0'),
    farWeed([[50, 1330, 420], [100, 1330, 320], [400, 1330, 280], [720, 1330, 400]], '#12828a'),
    blur(4, bank(1290, 60, '#17898a', 14)),
    bank(1410, 36, linear(['#4db884', '#2c8f6c']), 7),
    polygon([[590, 1450], [606, 1230], [646, 1230], [662, 1450]], linear(['#f1ecd2', '#9dbfae'], [0, 0, 1, 0])),
    polygon([[594, 1234], [626, 1186], [658, 1234]], '#c24d46'),
    rect(614, 1400, 24, 50, { fill: '#6b4a35', r: 10 }),
    barn(170, 1450),
    fence(300, 1462, 6),
    bank(1500, 16, linear(['#cbc98f', '#a58f5c']), 21),
    times(2, (row) => [
        blur(3, ellipse(384, 1566 + row * 62, 310 + row * 40, 17, fade('#5e4526', 0.45))),
        times(6, (i) => icon(['leafy-green', 'spiral-shell', 'broccoli'][(i + row) % 3], 62 + row * 8, { shadow: true }).at(140 + i * 98, 1544 + row * 60)),
    ]),
);

export const aquariums = { 28: reef, 29: ruins, 30: farm };
for (const [id, drawing] of Object.entries(aquariums)) picture(`GameLayer/GameLayerBG/GameLayerBG${id}.webp`, drawing);

// The skeletons stand on the middle of the bottom edge.
const weed = (color, ...clumps) =>
    clumps.flatMap(([x, y, tall], clump) =>
        [-1, 1, 0].map((side) =>
            part(frond(Math.round(tall * (side ? 0.72 : 1)), color, side || 1), { x: x + side * 20, y, rotation: side * 9, pivot: [0.5, 1] },
                sway(4, { cycles: 2, phase: 0.1 + clump * 0.23 + side * 0.08 }))));
const air = (x, seed) => drift(airBubble(30), { x, y: 560, count: 6, width: 50, height: 60, travel: [0, 860], wander: 14, sizes: [0.35, 0.9], seed });
const scuttle = { move: [[0, 0, 0], [1.5, 0, 0], [3, 70, 4], [5, 70, 4], [6.5, 0, 0], [8, 0, 0]] };

skeleton('MapEffect/FishMap1/FishMap1', { idle: 8 },
    weed('#3fbf6a', [-350, 40, 300], [-100, 150, 190], [350, 20, 250]),
    part(icon('crab', 76, { shadow: true }), { x: -10, y: 140 }, [scuttle, sway(4, { cycles: 8 })]),
    air(-220, 1), air(250, 2));

skeleton('MapEffect/UnderseaWorld/UnderseaWorld', { idle: 8 },
    weed('#1fae9a', [-230, 20, 230], [270, 30, 320]),
    part(icon('jellyfish', 96), { x: -150, y: 560, alpha: 0.65 }, [bob(70), pulse(1.08, { cycles: 4 })]),
    part(icon('jellyfish', 60), { x: -50, y: 660, alpha: 0.45 }, [bob(50, { phase: 0.4 }), pulse(1.08, { cycles: 5 })]),
    twinkles({ x: 146, y: 190, count: 4, width: 130, height: 80, size: 34 }),
    air(150, 3));

const sail = art(40, 120, line(6, 4, 6, 118, '#6b4a35', 5), rect(9, 4, 28, 86, { fill: '#f7f2dc', stroke: '#6b4a35', width: 2.5, r: 3 }));
const sails = times(4, (i) => part(sail, { rotation: i * 90, pivot: [0.15, 1] }));
skeleton('MapEffect/Farm/Farm', { idle: 8 },
    part(null, { x: 242, y: 420, children: sails }, { rotate: [[0, 0], [8, 180, 'linear']] }),
    part(art(22, 22, circle(11, 11, 10, lit('gold'))), { x: 242, y: 420 }),
    weed('#8fd14a', [-356, 20, 280], [356, 30, 230]),
    part(icon('turtle', 92, { shadow: true, flip: true }), { x: 10, y: 226 }, [scuttle, bob(4, { cycles: 6 })]),
    air(-214, 4));
