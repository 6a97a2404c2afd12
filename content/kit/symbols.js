// Flat signs in one colour, for buttons and rows. Each is drawn in a square of 100.
import { art } from './Art.js';
import { circle, path, rect, star, times } from './shapes.js';

const stroke = (outline, width = 15) => (color) => path(outline, { stroke: color, width });
const solid = (outline, width = 8) => (color) => path(outline, { fill: color, stroke: color, width });
const both = (...drawings) => (color) => drawings.map((draw) => draw(color));
const dot = (x, y, radius) => (color) => circle(x, y, radius, color);
const suit = (outline) => solid(outline, 1);
const stem = 'M50 58C49 78 44 88 35 95H65C56 88 51 78 50 58Z';

const symbols = {
    close: stroke('M24 24L76 76M76 24L24 76', 18),
    plus: stroke('M50 18V82M18 50H82', 20),
    minus: stroke('M18 50H82', 20),
    check: stroke('M16 54L40 77L85 25', 17),
    left: stroke('M64 16L30 50L64 84', 17),
    right: stroke('M36 16L70 50L36 84', 17),
    up: stroke('M16 66L50 32L84 66', 17),
    down: stroke('M16 36L50 70L84 36', 17),
    back: stroke('M46 20L16 50L46 80M18 50H84', 16),
    play: solid('M30 18L82 50L30 82Z', 12),
    pause: stroke('M33 22V78M67 22V78', 20),
    help: both(stroke('M30 33C30 8 71 8 71 33C71 48 50 47 50 62'), dot(50, 86, 9.5)),
    info: both(stroke('M50 44V84', 18), dot(50, 17, 11)),
    alert: both(stroke('M50 16V56', 19), dot(50, 84, 11)),
    home: solid('M50 12L92 50H80V87H61V60H39V87H20V50H8Z', 7),
    replay: both(stroke('M26 29A34 34 0 1 1 17 60', 13), solid('M12 12V42H42Z', 6)),
    undo: both(stroke('M34 36H60A24 24 0 0 1 60 84H32', 14), solid('M38 14V58L10 36Z', 6)),
    flag: both(stroke('M20 10V92', 9), solid('M24 16C44 4 60 30 86 16V56C60 70 44 44 24 56Z', 5)),
    clock: both((color) => circle(50, 50, 39, { stroke: color, width: 11 }), stroke('M50 28V52L66 61', 10)),
    lock: both(stroke('M32 44V30A18 18 0 0 1 68 30V44', 11), solid('M21 47H79V88H21Z', 10)),
    star: (color) => star(50, 54, 44, { fill: color, stroke: color, width: 8 }),
    crown: both(solid('M10 28L32 48L50 18L68 48L90 28L80 70H20Z', 7), stroke('M21 86H79', 9)),
    trophy: both(
        solid('M29 12H71V38A21 23 0 0 1 29 38ZM47 60H53V80H47ZM31 82H69V90H31Z', 6),
        stroke('M27 21H11C11 40 18 48 31 51M73 21H89C89 40 82 48 69 51', 7),
    ),
    cards: (color) => [
        path('M28 24L12 29Q6 31 8 37L23 84Q25 90 31 88', { stroke: color, width: 7 }),
        path('M46 10H82Q90 10 90 18V82Q90 90 82 90H46Q38 90 38 82V18Q38 10 46 10ZM64 30L50 50L64 70L78 50Z', {
            fill: color,
            'fill-rule': 'evenodd',
        }),
    ],
    gear: (color) => [
        circle(50, 50, 25, { stroke: color, width: 18 }),
        times(8, (tooth) => rect(41, 4, 18, 20, { fill: color, r: 4, transform: `rotate(${tooth * 45} 50 50)` })),
    ],
    heart: suit('M50 93C38 74 6 56 6 31C6 6 42 1 50 28C58 1 94 6 94 31C94 56 62 74 50 93Z'),
    diamond: suit('M50 3Q66 29 87 50Q66 71 50 97Q34 71 13 50Q34 29 50 3Z'),
    spade: both(suit('M50 4C62 24 93 38 93 60C93 82 60 86 50 62C40 86 7 82 7 60C7 38 38 24 50 4Z'), suit(stem)),
    club: both(dot(50, 26, 21), dot(26, 58, 21), dot(74, 58, 21), dot(50, 50, 12), suit(stem)),
};

/** `color` may be a gradient for the solid signs. */
export function symbol(name, size = 64, color = 'white') {
    if (!symbols[name]) throw new Error(`"${name}" is none of the symbols ${Object.keys(symbols).join(', ')}`);
    return art(100, 100, symbols[name](color)).fit(size);
}
