// The wardrobe that court figures are dressed from. A figure is 100 wide and 109 high, its face centred on (50, 52).
import { circle, darken, ellipse, fade, group, lighten, line, linear, lit, path, rect, star, times } from '#kit';
import { around, mirrored } from '../card.js';

const ink = '#3b2330';
export const gold = linear(['#ffe98f', '#f7bd33', '#dc9417']);
export const skins = { fair: '#ffdcc0', warm: '#f3c49a', tan: '#d79c6c', deep: '#a86b45' };

const inked = (fill) => ({ fill, stroke: ink, width: 1.1 });
export const shape = (outline, fill) => path(outline, inked(fill));
export const bead = (x, y, radius, fill) => circle(x, y, radius, { ...inked(fill), width: 0.8 });
const stroke = (outline, color, width = 1) => path(outline, { stroke: color, width });
const pair = (...layers) => mirrored(50, layers);
const jewel = (x, y, size, color) => [
    path(`M${x} ${y - size}l${size * 0.8} ${size}l${-size * 0.8} ${size}l${-size * 0.8} ${-size}Z`, {
        ...inked(color),
        width: 0.8,
    }),
    circle(x - size * 0.15, y - size * 0.25, size * 0.2, 'white'),
];

// Heads

export function face({ skin = skins.fair, brows = '#6b4226', eyes = '#3f6fa8', lips } = {}) {
    const shade = darken(skin, 0.22);
    const eye = [
        path('M38.4 51.4Q42.4 46.6 46.4 51.4Q42.4 54.2 38.4 51.4Z', 'white'),
        circle(42.6, 50.9, 2.25, eyes),
        circle(42.6, 50.9, 1.25, ink),
        stroke(`${lips ? 'M36.8 49.8L' : 'M'}38.4 51.2Q42.4 46.6 46.4 51.2`, ink, lips ? 1.4 : 1.1),
        stroke('M37.8 46Q42 43.2 46.2 45.2', brows, lips ? 1.1 : 1.9),
    ];
    const mouth = lips
        ? [
              path('M45 63.4Q48 61.4 50 62.6Q52 61.4 55 63.4Q50 69.4 45 63.4Z', lips),
              stroke('M45 63.4Q50 65.4 55 63.4', darken(lips, 0.4), 0.7),
          ]
        : stroke('M45 63.6Q50 67.4 55 63.6', '#9c3f3a', 1.4);
    return [
        pair(ellipse(32.8, 53, 2.8, 4.2, inked(skin))),
        shape(
            `M33 47C33 26 67 26 67 47C67 ${lips ? '62 57 72 50 72C43 72' : '63 60 73 50 73C40 73'} 33 62 33 47Z`,
            linear([skin, [0.6, skin], darken(skin, 0.1)], [0, 0, 1, 0.3]),
        ),
        pair(eye, ellipse(39.5, 58.5, 3.8, 2.5, fade('#f0645a', 0.3))),
        [42, 56.8].map((x) => circle(x, 50.1, 0.65, 'white')),
        stroke('M48.8 53Q46.6 58.4 48.6 59.2Q50.4 60 52.2 58.8', shade, 1.1),
        mouth,
    ];
}

export const neck = (skin = skins.fair) => [
    shape('M43 66V76L30 82L50 102L70 82L57 76V66Z', skin),
    path('M43.6 68V73Q50 79 56.4 73V68Z', darken(skin, 0.14)),
];

export const moustache = (color) =>
    pair(shape('M50 60.4C46 58 43 61 40 62C38 62.6 36.6 61.6 36 60C35 67 45 68 50 63.2Z', lighten(color, 0.12)));

export const beard = (color, tip = 92) => [
    shape(
        `M33 52C35 60 40 62 44 62H56C60 62 65 60 67 52C72 68 64 ${tip - 9} 50 ${tip}C36 ${tip - 9} 28 68 33 52Z`,
        lit(color, 0.14),
    ),
    pair(stroke(`M37 67Q38 ${tip - 16} 43 ${tip - 11}M44 72Q44 ${tip - 12} 48 ${tip - 7}`, darken(color, 0.25), 0.9)),
    path('M45.5 65Q50 71 54.5 65Z', '#b5484a'),
    moustache(color),
];

const hair = (color, outline, strands) => [
    shape(outline, lit(color, 0.16)),
    pair(stroke(strands, darken(color, 0.28), 0.9)),
];

/** These go behind the face. */
export const longHair = (color) =>
    hair(
        color,
        'M50 25C28 25 25 44 26 56C27 66 17 70 20 81C22 90 33 92 39 86H61C67 92 78 90 80 81C83 70 73 66 74 56C75 44 72 25 50 25Z',
        'M30 56C32 68 22 73 25 82M35 68C36 75 29 79 32 85',
    );
export const bobbedHair = (color) =>
    hair(
        color,
        'M50 27C30 27 27 42 28 54C28 60 23 62 25 68C28 74 38 73 42 68H58C62 73 72 74 75 68C77 62 72 60 72 54C73 42 70 27 50 27Z',
        'M31 58C31 64 27 65 30 69M35 63Q36 68 34 70',
    );
export const curls = (color) => [
    pair(
        [
            [31, 38],
            [27, 47],
            [27, 57],
            [30, 66],
            [39, 30],
        ].map(([x, y]) => bead(x, y, 7.5, lit(color, 0.16))),
    ),
    bead(50, 27, 9, lit(color, 0.16)),
];

/** These go over it. */
export const parting = (color) => pair(shape('M50 28C36 27 30 38 31.5 54C35 44 46 44 50 35Z', lit(color, 0.16)));
export const fringe = (color) =>
    shape('M32.5 50C27 22 73 22 67.5 50C65 46 64 42 63 39C56 43 44 43 38 39C36 42 35 46 32.5 50Z', lit(color, 0.16));

// Hats

export const kingsCrown = (velvet = '#b52a45') => [
    shape('M32 30C30 11 70 11 68 30Z', lit(velvet)),
    shape('M31 36L24 15L34 24L38 12L44 23L50 9L56 23L62 12L66 24L76 15L69 36Z', gold),
    pair(bead(24, 14, 2.6, 'white'), bead(38, 11.5, 2.3, 'white')),
    bead(50, 7.5, 3, gold),
    shape('M30 32Q50 27 70 32L69 40Q50 35 31 40Z', gold),
    jewel(50, 33, 4, '#e0314b'),
    pair(bead(39, 34.4, 1.9, '#2aa5e0')),
];

export const queensCrown = (gem = '#2aa5e0') => [
    shape('M34 33L28 17Q37 25 40 13Q45 22 50 9Q55 22 60 13Q63 25 72 17L66 33Q50 27 34 33Z', gold),
    pair(bead(28, 16, 2.2, 'white'), bead(40, 12, 2.2, 'white')),
    bead(50, 8, 2.6, 'white'),
    jewel(50, 22.5, 4.2, gem),
    times(7, (index) => bead(35 + 5 * index, 30 + (index - 3) ** 2 / 3, 1.9, 'white')),
];

export const plume = (color) => [
    shape('M58 31C56 14 72 4 90 9C85 11 87 14 82 16C83 20 78 21 76 22C76 27 66 28 58 31Z', lit(color, 0.1)),
    stroke('M59 30Q68 14 84 10', darken(color, 0.3)),
];

export const cap = (color, feather = '#ffffff') => [
    shape('M30 36C15 32 25 16 48 16C70 15 80 28 70 35Z', lit(color)),
    stroke('M36 33Q33 24 40 18M47 31Q46 23 49 17', darken(color, 0.3)),
    plume(feather),
    shape('M30 35Q50 27 70 33L69 39Q50 33 31 41Z', gold),
    jewel(60, 33, 4.2, '#e0314b'),
];

export const tallHat = (color, band, taper = 0) => [
    shape(`M34 35L${32 + taper} 9Q50 4 ${68 - taper} 9L66 35Z`, linear([lighten(color, 0.25), color], [0, 0, 1, 0])),
    shape('M34 26Q50 29 66 26V35H34Z', band),
    shape('M21 33Q50 38 79 33Q78 42 50 41Q22 42 21 33Z', color),
];

export const buckle = rect(45, 26.5, 10, 8, { stroke: '#f7bd33', width: 2.2, r: 1 });

export const flatCap = (color) => [
    shape('M30 39C22 18 78 18 70 39Z', lit(color)),
    stroke('M50 23L38 36M50 23V35M50 23L62 36', darken(color, 0.3)),
    shape('M30 39Q50 30 70 39Q68 44 50 41Q32 44 30 39Z', darken(color, 0.2)),
];

export const sunHat = (color, band) => [
    shape('M12 38C14 24 86 24 88 38C80 45 68 38 50 38C32 38 20 45 12 38Z', lit(color)),
    shape('M33 31C32 9 68 9 67 31Q50 35 33 31Z', lit(color)),
    shape('M33.4 25Q50 29 66.6 25L67 31Q50 35 33 31Z', band),
];

export const pointedHat = (color, band) => [
    shape('M33 35C40 22 44 6 56 4C64 3 70 8 73 14C67 11 62 11 61 15L68 35Z', lit(color)),
    shape('M37 27Q50 30 65 27L68 35H33Z', band),
    shape('M15 38Q50 28 85 38Q50 46 15 38Z', color),
];

export const bonnet = shape('M28 66C16 10 84 10 72 66L66 62C72 28 28 28 34 62Z', lit('#f6f1e7', 0.08));

export const mask = (color) => [
    path(
        'M50 47C44 42 36 44 29 41C29 54 38 60 50 54C62 60 71 54 71 41C64 44 56 42 50 47ZM38 51q4.4 -5.4 9 0q-4.4 4.4 -9 0ZM53 51q4.6 -5.4 9 0q-4.6 4.4 -9 0Z',
        { ...inked(color), 'fill-rule': 'evenodd' },
    ),
    pair(circle(33, 47, 1.1, 'white'), circle(35.5, 52, 0.9, 'white')),
];

export const spectacles = [
    pair(circle(42, 51, 6, { stroke: ink, width: 1.2, fill: fade('white', 0.2) })),
    line(48, 50, 52, 50, ink, 1.2),
];

export const blossom = (x, y, size, color) => [
    around(x, y, 5, bead(0, -size * 0.6, size * 0.5, color)),
    bead(x, y, size * 0.33, '#ffd23c'),
];

export const garland = (...colors) =>
    times(5, (index) => blossom(32 + 9 * index, 28 + (index - 2) ** 2 * 1.9, 5.6, colors[index % colors.length]));

// Clothes

const shoulders = (color) => shape('M4 112C4 88 18 79 40 73H60C82 79 96 88 96 112Z', lit(color, 0.18));

export const ermineRobe = (color, tunic = '#b52a45') => [
    shoulders(color),
    shape('M38 76H62V112H38Z', tunic),
    pair(
        stroke('M13 112Q14 98 20 92', '#f7bd33', 2.2),
        shape('M42 71C30 73 18 78 13 87C20 95 30 93 33 112H43C44 98 40 86 42 71Z', lit('#fbf7ee', 0.08)),
        [
            [22, 85],
            [32, 80],
            [34, 92],
            [38, 103],
        ].map(([x, y]) => path(`M${x} ${y - 2.6}q3 4.6 0 5.4q-3 -0.8 0 -5.4Z`, ink)),
    ),
    stroke('M43 93Q50 102 57 93', '#f7bd33', 2),
    bead(50, 101, 4.4, gold),
    circle(50, 101, 1.8, '#2aa5e0'),
];

export const gown = (color, skin) => [
    neck(skin),
    shape('M12 112C12 94 20 84 32 80C35 90 44 92 50 96C56 92 65 90 68 80C80 84 88 94 88 112Z', lit(color, 0.18)),
    pair(
        shape('M28 82C12 80 5 94 9 104C14 110 26 108 29 100Z', lit(lighten(color, 0.15))),
        stroke('M22 85Q13 93 15 104M26 89Q20 97 22 104', '#ffe08a', 1.2),
    ),
    shape('M31 79C35 90 44 90 50 94C56 90 65 90 69 79L72 82C68 94 58 95 50 100C42 95 32 94 28 82Z', gold),
    stroke('M42 100L50 109L58 100', '#ffe08a', 1.4),
    times(7, (index) => bead(41 + 3 * index, 82 - (index - 3) ** 2 * 0.55, 1.6, 'white')),
    jewel(50, 86.5, 3.2, '#2aa5e0'),
];

export const fanCollar = pair(
    shape('M44 88L20 80C10 72 10 60 14 52C22 56 34 62 44 74Z', '#fffaf0'),
    stroke('M40 82L15 60M38 83L15 70', '#d9b970'),
);

export const doublet = (color, slash = '#ffe08a') => [
    shoulders(color),
    pair(times(3, (index) => path(`M${21 + index * 8} ${89 - index * 2}q-8 9 -5 19q6 -9 5 -19Z`, slash))),
    shape('M45 78H55V112H45Z', gold),
    times(3, (index) => bead(50, 90 + index * 7, 1.7, color)),
];

export const ruff = [0, 8, 1, 7, 2, 6, 3, 5, 4].map((fold) =>
    ellipse(30 + fold * 5, 78 - (fold - 4) ** 2 * 0.36, 4, 6, { ...inked('#fffaf0'), width: 0.8 }),
);

export const jacket = (color, shirt = '#ffffff') => [
    shoulders(color),
    shape('M39 72H61L50 108Z', shirt),
    pair(shape('M39 72L29 84L35 87L32 92L50 112Z', lighten(color, 0.14))),
];

export const bowTie = (color) => [pair(shape('M50 80L39 74.5V85.5Z', lit(color))), bead(50, 80, 2.6, color)];
export const necktie = (color) => shape('M46.5 75H53.5L52 81L55 98L50 106L45 98L48 81Z', lit(color));

export const smock = (color, collar = '#fffaf0') => [
    shoulders(color),
    pair(shape('M50 76L40 71L23 80Q28 94 45 94Z', lit(collar, 0.08))),
    times(2, (index) => bead(50, 96 + index * 8, 1.9, gold)),
];

export const sweater = (color, trim) => [
    shoulders(color),
    stroke(`M11 99${'l4.9 -5l4.9 5'.repeat(8)}`, trim, 2.2),
    shape('M58 80L70 78L73 104L61 106Z', darken(trim, 0.08)),
    shape('M31 72Q50 78 69 72Q74 78 69 83Q50 90 31 83Q26 78 31 72Z', lit(trim)),
];

export const cloak = (color, lining) => [
    pair(shape('M44 78L24 80L13 52Q30 58 44 70Z', lining)),
    shoulders(color),
    shape('M43 75H57L64 112H36Z', lining),
    star(50, 84, 6.5, { ...inked(gold), width: 0.8 }),
];

// Things to hold

const hand = (x, skin) => [
    rect(x - 5, 90, 10, 11, { ...inked(skin), r: 4 }),
    stroke(`M${x - 4} 94h5M${x - 4} 97.4h5`, darken(skin, 0.35), 0.7),
];

export const sword = (skin = skins.fair) => [
    shape(
        'M84 84V34L88 25L92 34V84Z',
        linear(['#ffffff', [0.5, '#dfe8f0'], [0.5, '#a9b9c9'], '#c5d1dc'], [0, 0, 1, 0]),
    ),
    shape('M86 86H90V104H86Z', '#7a4a22'),
    shape('M78 82Q88 86 98 82V87Q88 90 78 87Z', gold),
    bead(88, 104, 3, gold),
    hand(88, skin),
];

export const halberd = (skin = skins.fair) => [
    shape('M13 30H16.5V112H13Z', '#a5622c'),
    shape(
        'M14.7 13L18.5 28L17 36L24 41L17 45H13Q8 46 6 53Q-1 41 6 29Q8 36 12.4 36L11 28Z',
        linear(['#ffffff', '#a9b9c9']),
    ),
    shape('M11.5 49H18V53H11.5Z', gold),
    hand(15, skin),
];

export const rose = (color, skin = skins.fair) => [
    stroke('M84 104Q83 84 87 68', '#2f7d3a', 2),
    shape('M85 84Q88 75 97 77Q94 86 85 84Z', '#4caf50'),
    around(87, 64, 5, bead(0, -4.6, 4.4, color)),
    bead(87, 64, 4.6, lighten(color, 0.2)),
    stroke('M87 64q2 -1 0 -2.4q-3 0 -2.4 3q2 3 4.6 0.6', darken(color, 0.4), 0.8),
    hand(84, skin),
];

/** A hat moved to sit on another head than `face`. */
export const perched = (hat, x, y, scale, degrees = 0) =>
    group(`translate(${x} ${y}) rotate(${degrees}) scale(${scale}) translate(-50 -36)`, hat);
