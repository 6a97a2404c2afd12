// The jack, queen and king of each set, as layers in a figure's box. As in a real deck, every court of every suit is
// its own figure: each is dressed in colours of its own and holds or wears something of its own.
import { circle, darken, ellipse, fade, group, icon, line, metal, path, polar, polygon, rect, star, times } from '#kit';
import { mirrored } from '../card.js';
import * as wear from './figures.js';

const { skins, face, neck, perched, shape } = wear;
const [grey, chestnut, blond, auburn, raven] = ['#e4e2e6', '#7d4a26', '#f2c14e', '#b9542a', '#43324a'];
const red = '#d43350';

const suitOrder = ['Clubs', 'Hearts', 'Spades', 'Diamonds'];
/** A set's courts for a suit: `draw(pick)` gives the jack, queen and king, and `pick(clubs, hearts, spades, diamonds)`
 * chooses what is that suit's own. */
const bySuit = (draw) => (suit) => draw((...own) => own[suitOrder.indexOf(suit)]);

const head = (name, size = 62, y = 52) => icon(name, size).at(50, y);
const held = (name, x = 83, size = 32, y = 90) => icon(name, size, { outline: true }).at(x, y);

const man = (hair, skin, eyes) => [face({ skin, brows: hair === grey ? '#a09aa5' : hair, eyes }), wear.fringe(hair)];
const woman = (hair, skin, eyes = '#3c8a5a') => [face({ skin, eyes, lips: red }), wear.parting(hair)];

/** A thing held in the right hand, drawn the other way round from the left-handed halberd. */
const inRightHand = (layers) => group('translate(100 0) scale(-1 1)', layers);
export const classic = bySuit((pick) => [
    [
        wear.bobbedHair(pick(chestnut, blond, raven, auburn)),
        neck(),
        wear.doublet(pick('#1f8a5b', '#c0392b', '#2058b0', '#8a3aa8'), pick('#ffe08a', '#ffe08a', '#bfe3ff', '#ffd0f0')),
        wear.ruff,
        man(pick(chestnut, blond, raven, auburn)),
        wear.cap(pick('#1f8a5b', '#c0392b', '#2058b0', '#8a3aa8'), pick('#ffffff', '#ffe08a', '#ffffff', '#9fe0c8')),
        pick(inRightHand(wear.halberd()), held('trumpet', 82, 32), wear.sword(), held('shield', 82, 30)),
    ],
    [
        wear.fanCollar,
        wear.longHair(pick(blond, auburn, raven, chestnut)),
        wear.gown(pick('#8a3aa8', '#1f8a5b', '#c0392b', '#2058b0')),
        woman(pick(blond, auburn, raven, chestnut), skins.fair, pick('#3c8a5a', '#3f6fa8', '#5b4326', '#3c8a5a')),
        wear.queensCrown(pick('#2aa5e0', '#e0314b', '#27a55a', '#8a3aa8')),
        pick(wear.rose('#f2647f'), held('tulip', 83, 30), held('folding-hand-fan', 82, 34), held('mirror', 83, 28)),
    ],
    [
        wear.bobbedHair(pick(grey, '#f4f1ea', chestnut, raven)),
        wear.ermineRobe(pick('#2058b0', '#c0392b', '#1f8a5b', '#8a3aa8'), pick('#b52a45', '#2058b0', '#b52a45', '#1f8a5b')),
        man(pick(grey, '#f4f1ea', chestnut, raven)),
        wear.beard(pick(grey, '#f4f1ea', chestnut, raven)),
        wear.kingsCrown(pick('#b52a45', '#2058b0', '#7a44b8', '#1f8a5b')),
        pick(held('scroll', 83, 30), wear.sword(), held('harp', 83, 32), held('axe', 83, 32)),
    ],
]);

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
/** Flat things for the poster figures, in the right hand's place. */
const flat = {
    flower: (color) => [
        line(82, 106, 82, 88, '#14a38b', 2.4),
        times(5, (index) => circle(...polar(82, 82, 5, index * 72), 4, color)),
        circle(82, 82, 3.2, '#ffc22e'),
    ],
    sceptre: (color) => [rect(80.5, 72, 3, 36, { fill: '#ffc22e', r: 1.5 }), circle(82, 70, 5.5, color)],
    orb: (color) => [circle(82, 92, 9, color), rect(81, 77, 2, 8, '#ffc22e'), rect(78, 80, 8, 2, '#ffc22e')],
    sword: () => [path('M80 100V66L82 60L84 66V100Z', '#eef2f7'), rect(75, 96, 14, 3, { fill: '#ffc22e', r: 1.5 })],
    heart: (color) => path('M82 104C78 98 70 94 70 88C70 82 78 80 82 86C86 80 94 82 94 88C94 94 86 98 82 104Z', color),
    star: (color) => star(82, 90, 10, color),
    banner: (color) => [rect(75, 70, 2.4, 40, '#ffc22e'), path('M77 72H95L90 80L95 88H77Z', color)],
    fan: (color) => [path('M82 104L68 84A18 18 0 0 1 96 84Z', color), circle(82, 104, 2, '#ffc22e')],
};
export const geometric = bySuit((pick) => [
    poster(
        pick('#14a38b', '#e2534a', '#1f6fd0', '#f08a24'),
        rect(25, 38, 50, 30, { fill: pick('#f08a24', '#22263a', '#ffc22e', '#8a4fd0'), r: 8 }),
        smile,
        path('M26 42A24 24 0 0 1 74 42Z', pick('#14a38b', '#e2534a', '#1f6fd0', '#f08a24')),
        pick(
            path('M58 36A26 26 0 0 1 84 10A26 26 0 0 1 58 36Z', '#ffc22e'),
            circle(50, 16, 6, '#ffc22e'),
            star(66, 22, 9, '#ffc22e'),
            path('M62 34L84 14L78 36Z', '#ffc22e'),
        ),
        path('M34 77H66L50 94Z', 'white'),
        pick(flat.banner('#ffc22e'), flat.star('#ffc22e'), flat.sword(), flat.flower('#e2534a')),
    ),
    poster(
        pick('#8a4fd0', '#14a38b', '#e2534a', '#1f6fd0'),
        path('M21 92V54A29 29 0 0 1 79 54V92Z', pick('#22263a', '#f08a24', '#22263a', '#ffc22e')),
        smile,
        mirrored(
            50,
            path('M50 30A24 24 0 0 1 26 50V40L38 30Z', pick('#22263a', '#f08a24', '#22263a', '#ffc22e')),
            circle(32, 13, 3.5, '#ffc22e'),
        ),
        circle(50, 8, 3.5, '#ffc22e'),
        path('M35 31L32 15L42 23L50 10L58 23L68 15L65 31Z', '#ffc22e'),
        times(5, (index) => circle(34 + index * 8, 90 - (index - 2) ** 2 * 1.8, 3.4, 'white')),
        pick(flat.flower('#ff8fb0'), flat.heart('#e2534a'), flat.fan('#8fd0f5'), flat.star('#ffc22e')),
    ),
    poster(
        pick('#1f6fd0', '#f08a24', '#14a38b', '#e2534a'),
        rect(24, 36, 52, 34, { fill: pick('#c9d2de', '#7d4a26', '#22263a', '#f2e2c4'), r: 10 }),
        path('M29 62H71L50 100Z', pick('#eef2f7', '#a0643a', '#3a3f55', '#fff4dc')),
        mirrored(
            50,
            path('M50 61A13 9 0 0 0 33 69A13 9 0 0 0 50 61Z', pick('#9aa7b8', '#5a351c', '#15182a', '#d8c4a0')),
        ),
        path('M27 40V12L39 25L50 8L61 25L73 12V40Z', '#ffc22e'),
        circle(50, 30, 4.5, pick('#1f6fd0', '#e2534a', '#14a38b', '#8a4fd0')),
        pick(flat.orb('#14a38b'), flat.sword(), flat.sceptre('#e2534a'), flat.banner('#1f6fd0')),
    ),
]);

export const tudor = bySuit((pick) => [
    [
        wear.curls(pick(auburn, chestnut, blond, raven)),
        neck(),
        wear.smock(pick('#8a6a34', '#9c2f2a', '#476a5c', '#5d4a88')),
        man(pick(auburn, chestnut, blond, raven), skins.warm, '#5b4326'),
        wear.moustache(pick(auburn, chestnut, blond, raven)),
        wear.plume(pick('#efe0bd', '#f2c14e', '#ffffff', '#c9b3e6')),
        wear.sunHat(pick('#5d4a38', '#2a211b', '#7b3b2e', '#476a5c'), pick('#c79a45', '#9c2f2a', '#c79a45', '#efe0bd')),
        pick(wear.sword(skins.warm), held('bow-and-arrow', 82, 32), held('postal-horn', 82, 32), held('shield', 82, 30)),
    ],
    [
        wear.fanCollar,
        wear.curls(pick(auburn, raven, chestnut, blond)),
        wear.gown(pick('#476a5c', '#7b3b2e', '#2f4f7f', '#8a6a34'), skins.fair),
        wear.ruff,
        woman(pick(auburn, raven, chestnut, blond)),
        perched(wear.queensCrown(pick('#9c2f2a', '#476a5c', '#c79a45', '#2f4f7f')), 50, 31, 0.8),
        pick(held('folding-hand-fan', 82, 36), wear.rose('#b3211f'), held('open-book', 82, 30), held('bouquet', 81, 34)),
    ],
    [
        wear.bobbedHair(pick(chestnut, grey, raven, auburn)),
        wear.ermineRobe(pick('#7b3b2e', '#2f4f7f', '#476a5c', '#5d4a88'), pick('#c79a45', '#9c2f2a', '#c79a45', '#efe0bd')),
        man(pick(chestnut, grey, raven, auburn), skins.warm, '#5b4326'),
        wear.beard(pick(chestnut, grey, raven, auburn), 83),
        wear.kingsCrown(pick('#476a5c', '#7b3b2e', '#2f4f7f', '#9c2f2a')),
        pick(held('scroll', 17, 30), wear.sword(skins.warm), held('axe', 83, 32), held('crossed-swords', 82, 32)),
    ],
]);

export const safari = bySuit((pick) => [
    [
        wear.doublet(pick('#2b8fb8', '#d9473a', '#3d7a45', '#8a4fd0')),
        wear.ruff,
        head('monkey-face', 66),
        perched(wear.cap(pick('#e8700e', '#2b8fb8', '#f2c14e', '#1f9a78')), 48, 32, 0.8, -8),
        held(pick('banana', 'coconut', 'mango', 'pineapple')),
    ],
    [
        wear.gown(pick('#1f9a78', '#d9473a', '#2b8fb8', '#b85ac8'), '#ffb74d'),
        head('tiger-face', 64),
        perched(wear.queensCrown(pick('#2aa5e0', '#1f9a78', '#e0314b', '#f2c14e')), 50, 31, 0.8),
        held(pick('hibiscus', 'cherry-blossom', 'sunflower', 'lotus')),
    ],
    [
        wear.ermineRobe(pick('#7a44b8', '#d9473a', '#2b8fb8', '#1f9a78'), pick('#b52a45', '#f2c14e', '#b52a45', '#7a44b8')),
        head('lion', 74, 54),
        perched(wear.kingsCrown(pick('#b52a45', '#2b8fb8', '#1f9a78', '#7a44b8')), 50, 29, 0.74),
        held(pick('drum', 'trophy', 'shield', 'gem-stone'), 84, 28, 96),
    ],
]);

const trident = [
    line(13, 112, 13, 26, '#dc9417', 3),
    path('M5 30V42Q13 52 21 42V30', { stroke: '#dc9417', width: 3 }),
    [5, 13, 21].map((x) => shape(`M${x} ${x === 13 ? 18 : 24}l3.4 8h-6.8Z`, wear.gold)),
];
export const ocean = bySuit((pick) => [
    [
        neck(skins.tan),
        wear.smock('#f4f7fa', pick('#2a62b8', '#d9473a', '#1f8a7a', '#7a44b8')),
        wear.necktie(pick('#2a62b8', '#d9473a', '#1f8a7a', '#7a44b8')),
        man(pick(raven, chestnut, blond, auburn), skins.tan, '#5b4326'),
        shape('M33 30C34 15 66 15 67 30Z', 'white'),
        shape('M27 27Q50 21 73 27L68 39Q50 34 32 39Z', '#f4f7fa'),
        icon('anchor', 10).at(50, 30),
        held(pick('ring-buoy', 'fishing-pole', 'compass', 'telescope')),
    ],
    [
        wear.longHair(pick('#22b3a6', '#f08aa8', '#3a7bd5', '#f2c14e')),
        wear.gown(pick('#f08aa8', '#22b3a6', '#f2c14e', '#8a6ad8')),
        woman(pick('#22b3a6', '#f08aa8', '#3a7bd5', '#f2c14e')),
        wear.queensCrown(pick('#f08aa8', '#22b3a6', '#f2c14e', '#8a6ad8')),
        star(29, 42, 8, { fill: pick('#ff9b3d', '#ffe14a', '#ff7fa8', '#ffffff'), stroke: '#a8500f', width: 1 }),
        held(pick('spiral-shell', 'coral', 'oyster', 'bubbles')),
    ],
    [
        wear.longHair(pick('#d5ecf5', '#f4f1ea', '#b8d8c8', '#d8d0f0')),
        wear.cloak(pick('#127a9c', '#b83a4a', '#1f8a5b', '#5a3aa8'), pick('#5fd0c8', '#ffb0a0', '#a8e6a0', '#c8b0ff')),
        man(pick('#a9cfe0', '#e4e2e6', '#9cc8b0', '#c0b8e0'), skins.warm),
        wear.beard(pick('#d5ecf5', '#f4f1ea', '#b8d8c8', '#d8d0f0'), 100),
        wear.kingsCrown(pick('#127a9c', '#b83a4a', '#1f8a5b', '#5a3aa8')),
        group('translate(0 10)', trident),
        held(pick('tropical-fish', 'octopus', 'dolphin', 'crab'), 83, 30),
    ],
]);

/** Each suit's pieces are carved from a metal of their own, and each piece wears a jewel of its own shape. */
const carved = (color) => ({ fill: metal(color), stroke: darken(color, 0.55), width: 1 });
const piece = (material, ...outlines) =>
    [...outlines, 'M31 88H69L72 95H28Z', 'M24 95H76V103H24Z'].map((outline) => path(outline, material));
const stem = ['M41 56H59Q58 76 67 88H33Q42 76 41 56Z', 'M34 51H66V57H34Z'];
const jewels = {
    round: (x, y, color) => circle(x, y, 3.6, { fill: color, stroke: 'white', width: 0.8 }),
    star: (x, y, color) => star(x, y, 5, { fill: color, stroke: 'white', width: 0.6 }),
    heart: (x, y, color) =>
        path(`M${x} ${y + 4}C${x - 2} ${y + 1} ${x - 5} ${y} ${x - 5} ${y - 2}C${x - 5} ${y - 5} ${x - 1} ${y - 5} ${x} ${y - 2}` +
            `C${x + 1} ${y - 5} ${x + 5} ${y - 5} ${x + 5} ${y - 2}C${x + 5} ${y} ${x + 2} ${y + 1} ${x} ${y + 4}Z`,
            { fill: color, stroke: 'white', width: 0.6 }),
    lozenge: (x, y, color) => path(`M${x} ${y - 5}L${x + 4} ${y}L${x} ${y + 5}L${x - 4} ${y}Z`, { fill: color, stroke: 'white', width: 0.6 }),
};
export const chess = bySuit((pick) => {
    const material = carved(pick('#63b878', '#e8866e', '#b8c2d4', 'gold'));
    const jewel = pick(jewels.round, jewels.heart, jewels.star, jewels.lozenge);
    const stone = pick('#27a55a', '#e0314b', '#2f6fe0', '#9450d8');
    // Drawn a little smaller, so that the queen's crown keeps clear of the index.
    const smaller = (...layers) => group('translate(50 109) scale(0.9) translate(-50 -109)', layers);
    return [
        smaller(
            piece(
                material,
                'M34 88C32 72 48 66 48 52C42 56 36 54 31 61C25 63 19 58 20 53L36 26L38 13L46 21C72 20 80 54 67 88Z',
            ),
            circle(39, 34, 2.3, '#1b2140'),
            path('M52 27C68 34 70 58 63 80', { stroke: darken(stone, 0.2), width: 2, 'stroke-dasharray': '2 4' }),
            jewel(50, 99, stone),
        ),
        smaller(
            piece(material, ...stem, 'M39 51L26 21L38 34L39 16L46 32L50 13L54 32L61 16L62 34L74 21L61 51Z'),
            mirrored(50, circle(26, 20, 3.2, material), circle(39, 15, 3.2, material)),
            jewel(50, 11, stone),
            jewel(50, 99, stone),
        ),
        smaller(
            piece(material, ...stem, 'M47 6H53V12H59V18H53V28H47V18H41V12H47Z', 'M39 51L31 33Q50 20 69 33L61 51Z'),
            jewel(50, 40, stone),
            jewel(50, 99, stone),
        ),
    ];
});

const pointedEars = mirrored(50, shape('M35 48L21 41Q24 56 35 58Z', skins.fair));
const gauzeWings = mirrored(
    50,
    shape('M40 84C10 80 -2 46 6 30C26 36 38 58 40 84Z', '#bff3ff'),
    path('M36 78Q20 60 10 38', { stroke: '#6cc3e6', width: 1 }),
);
export const enchanted = bySuit((pick) => [
    [
        wear.bobbedHair(pick('#f7e7b0', '#f3a6dc', '#c9e0ff', '#ffd08a')),
        neck(),
        wear.cloak(pick('#2f8a4f', '#b8336a', '#2c4fc0', '#8a4fd0'), pick('#a9dc6e', '#ffb3d0', '#9fd8ff', '#e0b8ff')),
        pointedEars,
        man(pick('#e9cf7c', '#e890c8', '#a8c8f0', '#f0b860'), skins.fair, pick('#3c8a5a', '#8348d1', '#3f6fa8', '#a8500f')),
        shape('M30 40Q36 14 74 10Q66 22 70 40Q50 32 30 40Z', pick('#3fa75f', '#d94f86', '#3f6fd8', '#9a62e0')),
        icon(pick('leaf-fluttering-in-wind', 'cherry-blossom', 'snowflake', 'sparkles'), 20).at(38, 30),
        held(pick('bow-and-arrow', 'dagger', 'shield', 'mushroom')),
    ],
    [
        gauzeWings,
        wear.longHair(pick('#f3a6dc', '#ffd08a', '#b0e0ff', '#c8f0a0')),
        wear.gown(pick('#35b5c4', '#e85a9a', '#6a7ae8', '#4caf50')),
        pointedEars,
        woman(pick('#f3a6dc', '#ffd08a', '#b0e0ff', '#c8f0a0'), skins.fair, '#8348d1'),
        wear.queensCrown(pick('#b77cf0', '#ff5a8a', '#5ac8ff', '#7ad860')),
        held(pick('magic-wand', 'rose', 'crystal-ball', 'butterfly')),
    ],
    [
        wear.longHair(pick(grey, '#f4f1ea', '#c9d4e6', '#e6d9c9')),
        wear.cloak(pick('#2c4fc0', '#8a2448', '#1f6f5a', '#5a2c8a'), pick('#f7bd33', '#ffd0a0', '#9fe0c8', '#f0c8ff')),
        man(pick(grey, '#f4f1ea', '#c9d4e6', '#e6d9c9')),
        wear.beard(pick(grey, '#f4f1ea', '#c9d4e6', '#e6d9c9'), 104),
        wear.pointedHat(pick('#2c4fc0', '#8a2448', '#1f6f5a', '#5a2c8a'), wear.gold),
        pick(star(52, 18, 4.5, '#ffe98f'), circle(52, 18, 4.5, '#ffb0c8'), star(52, 18, 4.5, '#bff3ff', { points: 4 }), circle(52, 18, 4, '#ffe98f')),
        held(pick('crystal-ball', 'scroll', 'open-book', 'hourglass-not-done')),
    ],
]);

export const gentlefolk = bySuit((pick) => [
    [
        neck(),
        wear.jacket(pick('#4c7a52', '#9c3a3a', '#2d4f7a', '#8a5a2c')),
        wear.bowTie(pick('#f0a92c', '#2aa5e0', '#e0314b', '#4caf50')),
        man(pick(auburn, chestnut, raven, blond)),
        wear.flatCap(pick('#9a7b56', '#6a6f7a', '#4c5a3a', '#7b3b2e')),
        held(pick('soccer-ball', 'newspaper', 'camera', 'kite'), 83, 28, 93),
    ],
    [
        wear.bobbedHair(pick(raven, auburn, blond, chestnut)),
        wear.gown(pick('#2c7f95', '#c0506a', '#5a6ad0', '#d08a2c'), skins.tan),
        woman(pick(raven, auburn, blond, chestnut), skins.tan, '#5b4326'),
        wear.sunHat(pick('#2c7f95', '#c0506a', '#5a6ad0', '#d08a2c'), pick('#f5e6c4', '#ffffff', '#ffe08a', '#f5e6c4')),
        wear.blossom(64, 27, 6, pick('white', '#ffd0e0', '#fff0a0', '#ffffff')),
        held(pick('wrapped-gift', 'closed-umbrella', 'teacup-without-handle', 'books'), 83, 28, 93),
    ],
    [
        neck(),
        wear.jacket(pick('#2d3f66', '#5a2d3a', '#2f4a3a', '#4a3a5a')),
        wear.necktie(pick('#2aa5e0', '#f0a92c', '#e0314b', '#4caf50')),
        man(pick(chestnut, grey, raven, auburn)),
        wear.moustache(pick(chestnut, grey, raven, auburn)),
        wear.spectacles,
        wear.tallHat('#2b2f42', pick('#2aa5e0', '#f0a92c', '#e0314b', '#4caf50')),
        held(pick('trophy', 'watch', 'hot-beverage', 'briefcase'), 84, 30),
    ],
]);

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
export const fruit = bySuit((pick) => [
    [
        shape(
            'M50 30C56 30 56 35 62 37C88 48 88 88 60 99Q50 108 40 99C12 88 12 48 38 37C44 35 44 30 50 30Z',
            pick('#ffe14a', '#ffb347', '#c8e86a', '#ffd0e0'),
        ),
        cheerful(64),
        perched(wear.cap(pick('#22a6c9', '#e0314b', '#7a44b8', '#1fa58c')), 48, 44, 0.95, -8),
        held(pick('tropical-drink', 'ice-cream', 'cup-with-straw', 'shaved-ice'), 84, 34),
    ],
    [
        shape('M50 104C28 96 12 64 20 46C28 32 72 32 80 46C88 64 72 96 50 104Z', pick('#ff7f96', '#ff4f6a', '#ff9fb8', '#e8456a')),
        mirrored(
            50,
            [
                [27, 56],
                [33, 80],
                [43, 91],
            ].map(([x, y]) => ellipse(x, y, 1.3, 2.2, '#fff0b0')),
            shape('M50 36Q32 28 19 42Q30 48 36 44Q40 52 50 50Z', pick('#45b04f', '#2f8a3a', '#7ac84a', '#1f9a6a')),
        ),
        cheerful(63),
        perched(wear.queensCrown(pick('#2aa5e0', '#45b04f', '#f2c14e', '#7a44b8')), 50, 39, 0.95),
        held(pick('hibiscus', 'cherries', 'sunflower', 'lollipop'), 86, 26, 96),
    ],
    [
        leaves(pick('#36a657', '#1f8a5b', '#5ab84a', '#2f9a7a')),
        ellipse(50, 72, 29, 33, { fill: pick('#ffbd35', '#ff9d2e', '#ffd54a', '#f0a030'), stroke: '#3b2330', width: 1.1 }),
        mirrored(50, path('M24 82L42 103M34 84L52 104M58 86L42 103M26 56L36 44', { stroke: '#dd8a17', width: 1.5 })),
        cheerful(68),
        pick(icon('sunglasses', 50).at(50, 67), [], icon('sunglasses', 50).at(50, 67), []),
        perched(wear.kingsCrown(pick('#36a657', '#e0314b', '#2a62b8', '#7a44b8')), 50, 49, 0.85),
        held(pick('watermelon', 'coconut', 'pineapple', 'kiwi-fruit'), 86, 26, 97),
    ],
]);

const jestersCap = (side, middle) => [
    shape('M31 38C28 26 20 24 13 30C14 10 40 12 46 32Z', side),
    shape('M69 38C72 26 80 24 87 30C86 10 60 12 54 32Z', side),
    shape('M36 36Q38 16 50 8Q62 16 64 36Z', middle),
    shape('M31 34Q50 28 69 34V40Q50 35 31 40Z', wear.gold),
    mirrored(50, wear.bead(13, 32, 3.4, wear.gold)),
    wear.bead(50, 7, 3.4, wear.gold),
];
export const masquerade = bySuit((pick) => [
    [
        neck(),
        wear.doublet(pick('#7a44b8', '#d9473a', '#1f62b8', '#1fa58c'), pick('#5fe0c6', '#ffe08a', '#ffb0d0', '#ffd08a')),
        wear.ruff,
        man(pick(blond, chestnut, raven, auburn)),
        wear.mask(pick('#1fa58c', '#7a44b8', '#e0314b', '#f7bd33')),
        group('translate(50 40) scale(0.68) translate(-50 -40)', jestersCap(pick('#7a44b8', '#d9473a', '#1f62b8', '#1fa58c'), pick('#1fa58c', '#f7bd33', '#e0314b', '#7a44b8'))),
        held(pick('party-popper', 'balloon', 'trumpet', 'confetti-ball')),
    ],
    [
        wear.curls(pick(raven, auburn, blond, chestnut)),
        wear.gown(pick('#1f62b8', '#d9473a', '#7a44b8', '#1fa58c'), skins.deep),
        woman(pick(raven, auburn, blond, chestnut), skins.deep, '#5b4326'),
        wear.mask(pick(wear.gold, '#1f62b8', '#e0314b', '#ffffff')),
        wear.plume(pick('#8fd8ff', '#ffb0d0', '#c8f0a0', '#ffe08a')),
        wear.queensCrown(pick('#2aa5e0', '#e0314b', '#7a44b8', '#1fa58c')),
        held(pick('clinking-glasses', 'musical-note', 'folding-hand-fan', 'ribbon')),
    ],
    [
        neck(skins.warm),
        wear.jacket(pick('#35285e', '#5a1f2a', '#1f3a5e', '#1f4a3a')),
        wear.bowTie(pick('#f7bd33', '#e0314b', '#2aa5e0', '#5fe0c6')),
        man(pick(grey, chestnut, raven, '#f4f1ea'), skins.warm),
        wear.moustache(pick(grey, chestnut, raven, '#f4f1ea')),
        wear.mask(pick('#35285e', '#f7bd33', '#e0314b', '#1fa58c')),
        wear.kingsCrown(pick('#7a44b8', '#e0314b', '#1f62b8', '#1fa58c')),
        held(pick('birthday-cake', 'trophy', 'microphone', 'wrapped-gift')),
    ],
]);

export const woodland = bySuit((pick) => [
    [
        wear.sweater(pick('#4f7d46', '#b8433a', '#3a5a8a', '#8a5a2c'), pick('#f0b23a', '#fff3e0', '#f0b23a', '#a9dc6e')),
        head('wolf', 68),
        perched(wear.flatCap(pick('#a5622c', '#4f7d46', '#7b3b2e', '#3a5a8a')), 50, 33, 0.72, 8),
        held(pick('chestnut', 'red-apple', 'mushroom', 'axe'), 17, 26, 94),
    ],
    [
        wear.gown(pick('#2f6f6a', '#a8325a', '#4a5aa8', '#c47a2c'), '#fff3e0'),
        head('fox', 66),
        perched(wear.queensCrown(pick('#e8700e', '#2f6f6a', '#e0314b', '#7a44b8')), 50, 33, 0.7),
        held(pick('maple-leaf', 'grapes', 'blossom', 'basket')),
    ],
    [
        wear.ermineRobe(pick('#b8641e', '#8a2a3a', '#2f4f7a', '#4f7d46'), pick('#4f7d46', '#f0b23a', '#b8641e', '#8a2a3a')),
        head('bear', 66),
        perched(wear.kingsCrown(pick('#4f7d46', '#2f4f7a', '#8a2a3a', '#b8641e')), 50, 31, 0.76),
        held(pick('honey-pot', 'fish', 'evergreen-tree', 'pear')),
    ],
]);

export const haunted = bySuit((pick) => [
    [
        wear.cloak(pick('#2c2444', '#4a1f2a', '#1f2a44', '#2a3a24'), pick('#8348d1', '#e8700e', '#5da83a', '#d94f86')),
        wear.bowTie(pick('#e8700e', '#8348d1', '#e8700e', '#5da83a')),
        head('skull', 54, 53),
        perched(wear.tallHat(pick('#2c2444', '#4a1f2a', '#1f2a44', '#2a3a24'), pick('#e8700e', '#8348d1', '#5da83a', '#d94f86')), 47, 33, 0.9, -10),
        held(pick('candle', 'bone', 'red-paper-lantern', 'bat')),
    ],
    [
        wear.longHair(pick('#ee7b22', '#2c2444', '#8fd14f', '#d94f86')),
        wear.gown(pick('#4a2f80', '#2a5a3a', '#6a2040', '#1f3a6a'), '#b9e08c'),
        woman(pick('#ee7b22', '#2c2444', '#8fd14f', '#d94f86'), '#b9e08c', '#8348d1'),
        wear.pointedHat(pick('#3a2a60', '#1f3a2a', '#4a1f2a', '#1f2a44'), pick('#8fd14f', '#ee7b22', '#8348d1', '#f7bd33')),
        wear.buckle,
        pick(held('broom', 82, 36, 86), held('black-cat', 82, 32), held('crystal-ball', 83, 30), held('spider', 83, 30)),
    ],
    [
        wear.cloak(pick('#3a2a60', '#5a1f1f', '#1f3a3a', '#3a3a1f'), pick('#5da83a', '#e8700e', '#8348d1', '#f7bd33')),
        head('jack-o-lantern', 68, 49),
        perched(wear.kingsCrown(pick('#8348d1', '#5da83a', '#e8700e', '#d94f86')), 50, 31, 0.78),
        held(pick('ghost', 'owl', 'crescent-moon', 'candy'), 84, 28, 94),
    ],
]);

export const harvest = bySuit((pick) => [
    [
        wear.bobbedHair(pick(blond, chestnut, auburn, raven)),
        neck(),
        wear.smock(pick('#b06a26', '#8a3a2a', '#4a6a8a', '#5d7d3a'), '#f6dc9a'),
        man(pick(blond, chestnut, auburn, raven)),
        wear.sunHat(pick('#e8c268', '#c89a48', '#e8d8a8', '#d8b058'), pick('#5d7d3a', '#b8433a', '#4a6a8a', '#8a5a2c')),
        held(pick('ear-of-corn', 'sheaf-of-rice', 'carrot', 'red-apple')),
    ],
    [
        wear.bobbedHair(pick(chestnut, auburn, blond, raven)),
        neck(),
        wear.smock(pick('#5d7d3a', '#b8433a', '#4a6a8a', '#c47a2c')),
        woman(pick(chestnut, auburn, blond, raven)),
        wear.bonnet,
        held(pick('pie', 'basket', 'bread', 'sunflower'), 80, 36, 94),
    ],
    [
        wear.bobbedHair(pick(auburn, grey, chestnut, raven)),
        wear.smock(pick('#4a3a34', '#5a2a24', '#2a3a4a', '#3a4a2a')),
        man(pick(auburn, grey, chestnut, raven), skins.warm),
        wear.beard(pick(auburn, grey, chestnut, raven), 84),
        wear.tallHat(pick('#3a302e', '#4a2420', '#24303a', '#303a24'), pick('#8a5a2c', '#c47a2c', '#4a6a8a', '#5d7d3a'), 6),
        wear.buckle,
        held(pick('turkey', 'chestnut', 'pot-of-food', 'amphora'), 80, 38),
    ],
]);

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
export const yule = bySuit((pick) => [
    [wear.sweater(pick('#1f8a5b', '#d43340', '#2a62b8', '#8a4fd0'), '#fff3d6'), reindeer, held(pick('bell', 'ice-skate', 'snowflake', 'sled'), 17, 26, 94)],
    [
        wear.smock(pick('#1f8a5b', '#d43340', '#2a62b8', '#b8336a')),
        head('mrs-claus-light-skin-tone', 76, 47),
        held(pick('cookie', 'hot-beverage', 'candle', 'christmas-tree'), 84, 26, 94),
    ],
    [
        wear.ermineRobe(pick('#1f8a5b', '#d43340', '#2a62b8', '#8a4fd0'), pick('#d43340', '#1f8a5b', '#d43340', '#f7bd33')),
        head('santa-claus-light-skin-tone', 82, 49),
        held(pick('wrapped-gift', 'teddy-bear', 'bell', 'star'), 83, 28, 93),
    ],
]);

const wings = mirrored(50, shape('M34 84C14 90 2 70 4 48C12 56 16 54 22 62C28 66 34 72 34 84Z', 'white'));
export const sweethearts = bySuit((pick) => [
    [
        wings,
        wear.curls(pick(blond, chestnut, raven, auburn)),
        neck(),
        wear.smock(pick('#9fc8f5', '#f5a8c0', '#c8b0f0', '#a8e0c0')),
        man(pick(blond, chestnut, raven, auburn)),
        ellipse(50, 13, 15, 4, { stroke: '#f7bd33', width: 2.6 }),
        held(pick('bow-and-arrow', 'heart-with-ribbon', 'musical-note', 'balloon'), 80, 34),
    ],
    [
        wear.longHair(pick(chestnut, blond, raven, auburn)),
        wear.gown(pick('#f58fb4', '#d9304a', '#b58ae8', '#f0a040'), skins.warm),
        woman(pick(chestnut, blond, raven, auburn), skins.warm),
        wear.queensCrown(pick('#f2647f', '#ffffff', '#b58ae8', '#f0a040')),
        held(pick('love-letter', 'rose', 'chocolate-bar', 'ring'), 81, 30, 93),
    ],
    [
        neck(skins.tan),
        wear.jacket(pick('#f4ecf6', '#d9304a', '#3a2a5a', '#f0e0c8'), pick('#e3c8f0', '#ffe0e8', '#c8b0f0', '#ffe8c0')),
        wear.bowTie(pick('#9a4fb8', '#ffffff', '#ec5a9b', '#d9304a')),
        man(pick(raven, chestnut, grey, auburn), skins.tan, '#5b4326'),
        wear.beard(pick(raven, chestnut, grey, auburn), 79),
        wear.kingsCrown(pick('#ec5a9b', '#9a4fb8', '#d9304a', '#2aa5e0')),
        pick(wear.rose('#ec5a9b', skins.tan), held('sparkling-heart', 83, 28), held('guitar', 83, 34), held('wrapped-gift', 83, 28)),
    ],
]);

export const meadow = bySuit((pick) => [
    [
        wear.smock(pick('#58aee8', '#f08a5a', '#7ac84a', '#c88ae8')),
        head('hamster', 60, 53),
        perched(wear.cap(pick('#58aee8', '#f08a5a', '#7ac84a', '#c88ae8'), '#ffe14a'), 49, 35, 0.72, -6),
        held(pick('seedling', 'strawberry', 'watermelon', 'sunflower')),
    ],
    [
        wear.gown(pick('#b58ae8', '#f58fb4', '#58aee8', '#f0c040'), '#f4f4f4'),
        head('rabbit-face', 76, 43),
        perched(wear.garland(pick('#ffa8c8', '#ffffff', '#ffe14a', '#c8a8ff'), 'white'), 50, 41, 0.85),
        held(pick('tulip', 'carrot', 'blossom', 'butterfly')),
    ],
    [
        wear.ermineRobe(pick('#f0a92c', '#d9473a', '#2f6fd0', '#8a4fd0'), pick('#2f9a6a', '#f0a92c', '#2f9a6a', '#f0a92c')),
        head('frog', 64, 54),
        perched(wear.kingsCrown(pick('#2f9a6a', '#d9473a', '#2f6fd0', '#8a4fd0')), 50, 31, 0.68),
        held(pick('four-leaf-clover', 'honeybee', 'snail', 'rainbow'), 84, 26, 93),
    ],
]);

export const family = bySuit((pick) => [
    [
        neck(skins.warm),
        wear.sweater(pick('#54b5a6', '#f08a5a', '#5a8ad8', '#c88ae8'), pick('#ffe08a', '#ffffff', '#ffe08a', '#a8f0d0')),
        man(pick(chestnut, blond, raven, auburn), skins.warm),
        polygon(
            [
                [46, 30],
                [47, 21],
                [52, 28],
                [57, 23],
                [56, 31],
            ],
            pick(chestnut, blond, raven, auburn),
        ),
        held(pick('teddy-bear', 'kite', 'soccer-ball', 'yo-yo'), pick(17, 83, 83, 83), 32),
    ],
    [
        wear.longHair(pick(auburn, chestnut, blond, raven)),
        wear.gown(pick('#a58be0', '#f58fb4', '#54b5a6', '#f0a040')),
        woman(pick(auburn, chestnut, blond, raven)),
        wear.garland(pick('#ffa8c8', '#ffffff', '#ffe14a', '#c8a8ff'), 'white'),
        held(pick('bouquet', 'teapot', 'cupcake', 'camera'), pick(79, 82, 82, 82), pick(42, 32, 30, 30), pick(86, 90, 92, 92)),
    ],
    [
        neck(skins.warm),
        wear.jacket(pick('#7b93b8', '#b87b7b', '#7bb88f', '#a88ab8'), '#fdeef2'),
        wear.necktie(pick('#ec7fa9', '#5a8ad8', '#f0a040', '#54b5a6')),
        man(pick(chestnut, grey, raven, auburn), skins.warm),
        wear.beard(pick(chestnut, grey, raven, auburn), 78),
        perched(wear.kingsCrown(pick('#a58be0', '#ec7fa9', '#5a8ad8', '#54b5a6')), 55, 29, 0.7, 12),
        held(pick('shortcake', 'pizza', 'newspaper', 'hot-beverage'), 17, 30, 93),
    ],
]);
