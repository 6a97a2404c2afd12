// The jack, queen and king of each set, as layers in a figure's box. A set's four suits share them.
import { circle, ellipse, fade, group, icon, line, metal, path, polygon, rect, star, times } from '#kit';
import { mirrored } from '../card.js';
import * as wear from './figures.js';

const { skins, face, neck, perched, shape } = wear;
const [grey, chestnut, blond, auburn, raven] = ['#e4e2e6', '#7d4a26', '#f2c14e', '#b9542a', '#43324a'];
const red = '#d43350';

const head = (name, size = 62, y = 52) => icon(name, size).at(50, y);
const held = (name, x = 83, size = 32, y = 90) => icon(name, size, { outline: true }).at(x, y);

const man = (hair, skin, eyes) => [face({ skin, brows: hair === grey ? '#a09aa5' : hair, eyes }), wear.fringe(hair)];
const woman = (hair, skin, eyes = '#3c8a5a') => [face({ skin, eyes, lips: red }), wear.parting(hair)];

export const classic = [
    [
        wear.bobbedHair(chestnut),
        neck(),
        wear.doublet('#1f8a5b'),
        wear.ruff,
        man(chestnut),
        wear.cap('#1f8a5b'),
        wear.halberd(),
    ],
    [
        wear.fanCollar,
        wear.longHair(blond),
        wear.gown('#8a3aa8'),
        woman(blond),
        wear.queensCrown(),
        wear.rose('#f2647f'),
    ],
    [wear.bobbedHair(grey), wear.ermineRobe('#2058b0'), man(grey), wear.beard(grey), wear.kingsCrown(), wear.sword()],
];

function poster(robe, behind, ...front) {
    const features = mirrored(50, circle(42, 52, 2.4, '#22263a'), circle(37, 60, 4, '#ff9d8a'));
    return [
        behind,
        circle(50, 118, 44, robe),
        path('M50 74A44 44 0 0 1 94 118H50Z', fade('black', 0.16)),
        circle(50, 54, 21, '#ffd9b8'),
        features,
        path('M50 52L54 61H50Z', '#e8a17c'),
        front,
    ];
}
const smile = path('M44 65A6 6 0 0 0 56 65Z', '#d8342c');
export const geometric = [
    poster(
        '#14a38b',
        rect(25, 38, 50, 30, { fill: '#f08a24', r: 8 }),
        smile,
        path('M26 42A24 24 0 0 1 74 42Z', '#14a38b'),
        path('M58 36A26 26 0 0 1 84 10A26 26 0 0 1 58 36Z', '#ffc22e'),
        path('M34 77H66L50 94Z', 'white'),
    ),
    poster(
        '#8a4fd0',
        path('M21 92V54A29 29 0 0 1 79 54V92Z', '#22263a'),
        smile,
        mirrored(50, path('M50 30A24 24 0 0 1 26 50V40L38 30Z', '#22263a'), circle(32, 13, 3.5, '#ffc22e')),
        circle(50, 8, 3.5, '#ffc22e'),
        path('M35 31L32 15L42 23L50 10L58 23L68 15L65 31Z', '#ffc22e'),
        times(5, (index) => circle(34 + index * 8, 90 - (index - 2) ** 2 * 1.8, 3.4, 'white')),
    ),
    poster(
        '#1f6fd0',
        rect(24, 36, 52, 34, { fill: '#c9d2de', r: 10 }),
        path('M29 62H71L50 100Z', '#eef2f7'),
        mirrored(50, path('M50 61A13 9 0 0 0 33 69A13 9 0 0 0 50 61Z', '#9aa7b8')),
        path('M27 40V12L39 25L50 8L61 25L73 12V40Z', '#ffc22e'),
        circle(50, 30, 4.5, '#1f6fd0'),
    ),
];

export const tudor = [
    [
        wear.curls(auburn),
        neck(),
        wear.smock('#8a6a34'),
        man(auburn, skins.warm, '#5b4326'),
        wear.moustache(auburn),
        wear.plume('#efe0bd'),
        wear.sunHat('#5d4a38', '#c79a45'),
        wear.sword(skins.warm),
    ],
    [
        wear.fanCollar,
        wear.curls(auburn),
        wear.gown('#476a5c', skins.fair),
        wear.ruff,
        woman(auburn),
        perched(wear.queensCrown('#9c2f2a'), 50, 31, 0.8),
        held('folding-hand-fan', 82, 36),
    ],
    [
        wear.bobbedHair(chestnut),
        wear.ermineRobe('#7b3b2e', '#c79a45'),
        man(chestnut, skins.warm, '#5b4326'),
        wear.beard(chestnut, 83),
        wear.kingsCrown('#476a5c'),
        held('scroll', 17, 30),
    ],
];

export const safari = [
    [
        wear.doublet('#2b8fb8'),
        wear.ruff,
        head('monkey-face', 66),
        perched(wear.cap('#e8700e'), 48, 32, 0.8, -8),
        held('banana'),
    ],
    [
        wear.gown('#1f9a78', '#ffb74d'),
        head('tiger-face', 64),
        perched(wear.queensCrown(), 50, 31, 0.8),
        held('hibiscus'),
    ],
    [wear.ermineRobe('#7a44b8'), head('lion', 74, 54), perched(wear.kingsCrown(), 50, 29, 0.74)],
];

const trident = [
    line(13, 112, 13, 26, '#dc9417', 3),
    path('M5 30V42Q13 52 21 42V30', { stroke: '#dc9417', width: 3 }),
    [5, 13, 21].map((x) => shape(`M${x} ${x === 13 ? 18 : 24}l3.4 8h-6.8Z`, wear.gold)),
];
export const ocean = [
    [
        neck(skins.tan),
        wear.smock('#f4f7fa', '#2a62b8'),
        wear.necktie('#2a62b8'),
        man(raven, skins.tan, '#5b4326'),
        shape('M33 30C34 15 66 15 67 30Z', 'white'),
        shape('M27 27Q50 21 73 27L68 39Q50 34 32 39Z', '#f4f7fa'),
        icon('anchor', 10).at(50, 30),
        held('ring-buoy'),
    ],
    [
        wear.longHair('#22b3a6'),
        wear.gown('#f08aa8'),
        woman('#22b3a6'),
        wear.queensCrown('#f08aa8'),
        star(29, 42, 8, { fill: '#ff9b3d', stroke: '#a8500f', width: 1 }),
        held('spiral-shell'),
    ],
    [
        wear.longHair('#d5ecf5'),
        wear.cloak('#127a9c', '#5fd0c8'),
        man('#a9cfe0', skins.warm),
        wear.beard('#d5ecf5', 100),
        wear.kingsCrown('#127a9c'),
        trident,
        held('tropical-fish', 83, 30),
    ],
];

const carvedGold = { fill: metal(), stroke: '#6b4208', width: 1 };
const piece = (...outlines) =>
    [...outlines, 'M31 88H69L72 95H28Z', 'M24 95H76V103H24Z'].map((outline) => path(outline, carvedGold));
const stem = ['M41 56H59Q58 76 67 88H33Q42 76 41 56Z', 'M34 51H66V57H34Z'];
export const chess = [
    [
        piece('M34 88C32 72 48 66 48 52C42 56 36 54 31 61C25 63 19 58 20 53L36 26L38 13L46 21C72 20 80 54 67 88Z'),
        circle(39, 34, 2.3, '#1b2140'),
        path('M52 27C68 34 70 58 63 80', { stroke: '#8a5a10', width: 2, 'stroke-dasharray': '2 4' }),
    ],
    [
        piece(...stem, 'M39 51L26 21L38 34L39 16L46 32L50 13L54 32L61 16L62 34L74 21L61 51Z'),
        mirrored(50, circle(26, 20, 3.2, carvedGold), circle(39, 15, 3.2, carvedGold)),
        circle(50, 11, 3.6, carvedGold),
    ],
    piece(...stem, 'M47 6H53V12H59V18H53V28H47V18H41V12H47Z', 'M39 51L31 33Q50 20 69 33L61 51Z'),
];

const pointedEars = mirrored(50, shape('M35 48L21 41Q24 56 35 58Z', skins.fair));
const gauzeWings = mirrored(
    50,
    shape('M40 84C10 80 -2 46 6 30C26 36 38 58 40 84Z', '#bff3ff'),
    path('M36 78Q20 60 10 38', { stroke: '#6cc3e6', width: 1 }),
);
export const enchanted = [
    [
        wear.bobbedHair('#f7e7b0'),
        neck(),
        wear.cloak('#2f8a4f', '#a9dc6e'),
        pointedEars,
        man('#e9cf7c', skins.fair, '#3c8a5a'),
        shape('M30 40Q36 14 74 10Q66 22 70 40Q50 32 30 40Z', '#3fa75f'),
        icon('leaf-fluttering-in-wind', 20).at(38, 27),
        held('bow-and-arrow'),
    ],
    [
        gauzeWings,
        wear.longHair('#f3a6dc'),
        wear.gown('#35b5c4'),
        pointedEars,
        woman('#f3a6dc', skins.fair, '#8348d1'),
        wear.queensCrown('#b77cf0'),
        held('magic-wand'),
    ],
    [
        wear.longHair(grey),
        wear.cloak('#2c4fc0', '#f7bd33'),
        man(grey),
        wear.beard(grey, 104),
        wear.pointedHat('#2c4fc0', wear.gold),
        star(52, 18, 4.5, '#ffe98f'),
        held('crystal-ball'),
    ],
];

export const gentlefolk = [
    [
        neck(),
        wear.jacket('#4c7a52'),
        wear.bowTie('#f0a92c'),
        man(auburn),
        wear.flatCap('#9a7b56'),
        held('soccer-ball', 83, 28, 93),
    ],
    [
        wear.bobbedHair(raven),
        wear.gown('#2c7f95', skins.tan),
        woman(raven, skins.tan, '#5b4326'),
        wear.sunHat('#2c7f95', '#f5e6c4'),
        wear.blossom(64, 27, 6, 'white'),
        held('wrapped-gift', 83, 28, 93),
    ],
    [
        neck(),
        wear.jacket('#2d3f66'),
        wear.necktie('#2aa5e0'),
        man(chestnut),
        wear.moustache(chestnut),
        wear.spectacles,
        wear.tallHat('#2b2f42', '#2aa5e0'),
        held('trophy', 84, 30),
    ],
];

const cheerful = (y) => [
    mirrored(
        50,
        ellipse(41, y, 3, 3.8, '#3b2330'),
        circle(40.4, y - 1.4, 1.1, 'white'),
        ellipse(34, y + 7, 4, 2.6, fade('#ff5a6e', 0.5)),
    ),
    shape(`M43 ${y + 7}H57Q50 ${y + 20} 43 ${y + 7}Z`, '#8c2338'),
];
const leaves = (color) =>
    [-50, 50, -25, 25, 0].map((degrees) =>
        group(`rotate(${degrees} 50 44)`, shape('M50 44Q38 24 50 5Q62 24 50 44Z', color)),
    );
export const fruit = [
    [
        shape(
            'M50 30C56 30 56 35 62 37C88 48 88 88 60 99Q50 108 40 99C12 88 12 48 38 37C44 35 44 30 50 30Z',
            '#ffe14a',
        ),
        cheerful(64),
        perched(wear.cap('#22a6c9'), 48, 44, 0.95, -8),
        held('tropical-drink', 84, 34),
    ],
    [
        shape('M50 104C28 96 12 64 20 46C28 32 72 32 80 46C88 64 72 96 50 104Z', '#ff7f96'),
        mirrored(
            50,
            [
                [27, 56],
                [33, 80],
                [43, 91],
            ].map(([x, y]) => ellipse(x, y, 1.3, 2.2, '#fff0b0')),
            shape('M50 36Q32 28 19 42Q30 48 36 44Q40 52 50 50Z', '#45b04f'),
        ),
        cheerful(63),
        perched(wear.queensCrown(), 50, 39, 0.95),
    ],
    [
        leaves('#36a657'),
        ellipse(50, 72, 29, 33, { fill: '#ffbd35', stroke: '#3b2330', width: 1.1 }),
        mirrored(50, path('M24 82L42 103M34 84L52 104M58 86L42 103M26 56L36 44', { stroke: '#dd8a17', width: 1.5 })),
        cheerful(68),
        icon('sunglasses', 50).at(50, 67),
        perched(wear.kingsCrown('#36a657'), 50, 49, 0.85),
    ],
];

const jestersCap = [
    shape('M31 38C28 26 20 24 13 30C14 10 40 12 46 32Z', '#7a44b8'),
    shape('M69 38C72 26 80 24 87 30C86 10 60 12 54 32Z', '#7a44b8'),
    shape('M36 36Q38 16 50 8Q62 16 64 36Z', '#1fa58c'),
    shape('M31 34Q50 28 69 34V40Q50 35 31 40Z', wear.gold),
    mirrored(50, wear.bead(13, 32, 3.4, wear.gold)),
    wear.bead(50, 7, 3.4, wear.gold),
];
export const masquerade = [
    [
        neck(),
        wear.doublet('#7a44b8', '#5fe0c6'),
        wear.ruff,
        man(blond),
        wear.mask('#1fa58c'),
        jestersCap,
        held('party-popper'),
    ],
    [
        wear.curls(raven),
        wear.gown('#1f62b8', skins.deep),
        woman(raven, skins.deep, '#5b4326'),
        wear.mask(wear.gold),
        wear.plume('#8fd8ff'),
        wear.queensCrown(),
        held('clinking-glasses'),
    ],
    [
        neck(skins.warm),
        wear.jacket('#35285e'),
        wear.bowTie('#f7bd33'),
        man(grey, skins.warm),
        wear.moustache(grey),
        wear.mask('#35285e'),
        wear.kingsCrown('#7a44b8'),
        held('birthday-cake'),
    ],
];

export const woodland = [
    [
        wear.sweater('#4f7d46', '#f0b23a'),
        head('wolf', 68),
        perched(wear.flatCap('#a5622c'), 50, 33, 0.72, 8),
        held('chestnut', 17, 26, 94),
    ],
    [
        wear.gown('#2f6f6a', '#fff3e0'),
        head('fox', 66),
        perched(wear.queensCrown('#e8700e'), 50, 33, 0.7),
        held('maple-leaf'),
    ],
    [
        wear.ermineRobe('#b8641e', '#4f7d46'),
        head('bear', 66),
        perched(wear.kingsCrown('#4f7d46'), 50, 31, 0.76),
        held('honey-pot'),
    ],
];

export const haunted = [
    [
        wear.cloak('#2c2444', '#8348d1'),
        wear.bowTie('#e8700e'),
        head('skull', 54, 53),
        perched(wear.tallHat('#2c2444', '#e8700e'), 47, 33, 0.9, -10),
        held('candle'),
    ],
    [
        wear.longHair('#ee7b22'),
        wear.gown('#4a2f80', '#b9e08c'),
        woman('#ee7b22', '#b9e08c', '#8348d1'),
        wear.pointedHat('#3a2a60', '#8fd14f'),
        wear.buckle,
        held('broom', 82, 36, 86),
    ],
    [
        wear.cloak('#3a2a60', '#5da83a'),
        head('jack-o-lantern', 68, 49),
        perched(wear.kingsCrown('#8348d1'), 50, 31, 0.78),
    ],
];

export const harvest = [
    [
        wear.bobbedHair(blond),
        neck(),
        wear.smock('#b06a26', '#f6dc9a'),
        man(blond),
        wear.sunHat('#e8c268', '#5d7d3a'),
        held('ear-of-corn'),
    ],
    [wear.bobbedHair(chestnut), neck(), wear.smock('#5d7d3a'), woman(chestnut), wear.bonnet, held('pie', 80, 36, 94)],
    [
        wear.bobbedHair(auburn),
        wear.smock('#4a3a34'),
        man(auburn, skins.warm),
        wear.beard(auburn, 84),
        wear.tallHat('#3a302e', '#8a5a2c', 6),
        wear.buckle,
        held('turkey', 80, 38),
    ],
];

const antlers = mirrored(
    50,
    path('M40 32Q30 22 30 8M33 22L22 18M31 15L38 9', { stroke: '#c9975a', width: 4 }),
    shape('M33 42Q20 30 14 38Q20 50 33 48Z', '#a5622c'),
);
const reindeer = [
    antlers,
    ellipse(50, 52, 21, 24, { fill: '#b5733a', stroke: '#3b2330', width: 1.1 }),
    ellipse(50, 64, 14, 11, '#f3d9b4'),
    mirrored(50, ellipse(41, 48, 2.6, 3.3, '#3b2330'), circle(40.5, 47, 1, 'white')),
    wear.bead(50, 59, 5.5, '#ee3b3b'),
    circle(48.4, 57.2, 1.5, 'white'),
    path('M44 68Q50 72 56 68', { stroke: '#3b2330', width: 1.2 }),
];
export const yule = [
    [wear.sweater('#1f8a5b', '#fff3d6'), reindeer, held('bell', 17, 26, 94)],
    [wear.smock('#1f8a5b'), head('mrs-claus-light-skin-tone', 76, 47), held('cookie', 84, 26, 94)],
    [
        wear.ermineRobe('#d43340', '#1f8a5b'),
        head('santa-claus-light-skin-tone', 82, 49),
        held('wrapped-gift', 83, 28, 93),
    ],
];

const wings = mirrored(50, shape('M34 84C14 90 2 70 4 48C12 56 16 54 22 62C28 66 34 72 34 84Z', 'white'));
export const sweethearts = [
    [
        wings,
        wear.curls(blond),
        neck(),
        wear.smock('#9fc8f5'),
        man(blond),
        ellipse(50, 13, 15, 4, { stroke: '#f7bd33', width: 2.6 }),
        held('bow-and-arrow', 80, 34),
    ],
    [
        wear.longHair(chestnut),
        wear.gown('#f58fb4', skins.warm),
        woman(chestnut, skins.warm),
        wear.queensCrown('#f2647f'),
        held('love-letter', 81, 30, 93),
    ],
    [
        neck(skins.tan),
        wear.jacket('#f4ecf6', '#e3c8f0'),
        wear.bowTie('#9a4fb8'),
        man(raven, skins.tan, '#5b4326'),
        wear.beard(raven, 79),
        wear.kingsCrown('#ec5a9b'),
        wear.rose('#ec5a9b', skins.tan),
    ],
];

export const meadow = [
    [
        wear.smock('#58aee8'),
        head('hamster', 60, 53),
        perched(wear.cap('#58aee8', '#ffe14a'), 49, 35, 0.72, -6),
        held('seedling'),
    ],
    [
        wear.gown('#b58ae8', '#f4f4f4'),
        head('rabbit-face', 76, 43),
        perched(wear.garland('#ffa8c8', 'white'), 50, 41, 0.85),
        held('tulip'),
    ],
    [
        wear.ermineRobe('#f0a92c', '#2f9a6a'),
        head('frog', 64, 54),
        perched(wear.kingsCrown('#2f9a6a'), 50, 31, 0.68),
        held('four-leaf-clover', 84, 26, 93),
    ],
];

export const family = [
    [
        neck(skins.warm),
        wear.sweater('#54b5a6', '#ffe08a'),
        man(chestnut, skins.warm),
        polygon(
            [
                [46, 30],
                [47, 21],
                [52, 28],
                [57, 23],
                [56, 31],
            ],
            chestnut,
        ),
        held('teddy-bear', 17, 32),
    ],
    [
        wear.longHair(auburn),
        wear.gown('#a58be0'),
        woman(auburn),
        wear.garland('#ffa8c8', 'white'),
        held('bouquet', 79, 42, 86),
    ],
    [
        neck(skins.warm),
        wear.jacket('#7b93b8', '#fdeef2'),
        wear.necktie('#ec7fa9'),
        man(chestnut, skins.warm),
        wear.beard(chestnut, 78),
        perched(wear.kingsCrown('#a58be0'), 55, 29, 0.7, 12),
        held('shortcake', 17, 30, 93),
    ],
];
