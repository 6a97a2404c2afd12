// The set that is made of square dots throughout.
import { art, lighten } from '#kit';
import { dots, symmetric } from '../card.js';

const rowsOf = (picture) => picture.trim().split(/\s+/);

const ranks = {
    A: '.####. ##..## ##..## ###### ##..## ##..## ##..##',
    2: '.####. ##..## ....## ..###. .##... ##.... ######',
    3: '#####. ....## ....## .####. ....## ....## #####.',
    4: '...##. ..###. .####. ##.##. ###### ...##. ...##.',
    5: '###### ##.... #####. ....## ....## ##..## .####.',
    6: '.####. ##.... ##.... #####. ##..## ##..## .####.',
    7: '###### ....## ...##. ..##.. ..##.. ..##.. ..##..',
    8: '.####. ##..## ##..## .####. ##..## ##..## .####.',
    9: '.####. ##..## ##..## .##### ....## ....## .####.',
    10: '##..###. ##.##.## ##.##.## ##.##.## ##.##.## ##.##.## ##..###.',
    J: '..#### ....## ....## ....## ##..## ##..## .####.',
    Q: '.####. ##..## ##..## ##..## ##.### ##.##. .##.##',
    K: '##..## ##.##. ####.. ###... ####.. ##.##. ##..##',
};

const suits = {
    Clubs: '....## ...#+# ...### ...### .##.## #+#### ###### ###### .###.# .....# ...###',
    Hearts: '...... .###.. #++##. #+#### ###### ###### .##### ..#### ...### ....## .....#',
    Spades: '.....# ....## ...#+# ..#+## .#+### ###### ###### ###### .##..# ....## ...###',
    Diamonds: '.....# ....## ...#+# ..#+## .##### ###### .##### ..#### ...### ....## .....#',
};

const figures = [
    `.........r ........rr ........rr ......kkkk .....kmmmm ....kmwmmm ....kmmmmm ....kmkkkk ....kmssss ....kmsksS
     ....kmskss ....kmssss ....kmmssp .....kmmss ...kkkkmmm ..kmmmkggg .kmwmmkggy .kmmmkggyy .kkkkkgggy .kmmkggggg
     .kmmkggggg`,
    `.........w ......w..y ......y.yy ......yyyb .....ooyyy ....oooooo ...ooooooS ...ooossss ...oosssss ...ooskssS
     ...ooskssS ...oopssss ...ooosssr ..ooooosss ..oooooSSs ..oovvswss .oovvvssww .vvvvvvssb vvwvvvyvss vvvvvvvyvv
     .ssvvvvvyy`,
    `....y....y ....y..y.y ....yy.yyy ....yyyyyr ....yyyyyy ....mmssss ...mmswwss ...mmsskss ...mmsskss ...mmspssS
     ...mmswwww ....wwwwpp ....wwwwww ..mmmwwwww .mkmmmwwww bmmmkmrwww bbmmmmrrww bbbbkmrrrr bbbbmmrrry bbbbmkrryy
     bbbbmmrrry`,
];
const paints = {
    k: '#23263d',
    w: '#ffffff',
    m: '#b9c4d6',
    s: '#ffd2a8',
    S: '#f5c094',
    p: '#f59a8c',
    y: '#ffc22e',
    o: '#e8792a',
    r: '#e0314b',
    b: '#2f6fe0',
    g: '#27a55a',
    v: '#9450d8',
};

/** The dots grow narrower, never lower, to keep a wide rank inside the corner. */
export function dottedRank(rank, color, { width, height }) {
    const rows = rowsOf(ranks[rank]);
    const [across, down] = [rows[0].length * 5, rows.length * 5];
    const scale = [Math.min(1, width / across), Math.min(1, height / down)];
    return dots(rows, 5, { '#': color }).at(0, 0, { anchor: [0, 0], scale });
}

export function dottedSuit(suit, color, size) {
    const highlight = size > 50 ? lighten(color, 0.45) : color;
    return art(size, size, dots(symmetric(rowsOf(suits[suit])), Math.floor(size / 11), { '#': color, '+': highlight }));
}

/** Each suit's courts wear colours of their own (new paints for some letters) and hold something of their own. */
const suitOrder = ['Clubs', 'Hearts', 'Spades', 'Diamonds'];
const dress = [
    [{ g: '#27a55a' }, { g: '#e0314b', r: '#ffc22e' }, { g: '#2f6fe0' }, { g: '#e8792a', r: '#9450d8' }],
    [{}, { o: '#ffc22e', v: '#e0314b' }, { o: '#23263d', v: '#2f6fe0' }, { o: '#a0522d', v: '#27a55a' }],
    [{ b: '#27a55a' }, { b: '#e0314b', r: '#2f6fe0' }, {}, { b: '#9450d8', r: '#27a55a' }],
];
const things = {
    sword: '..W.. ..W.. ..W.. ..W.. ..W.. yyyyy ..y.. ..y..',
    flower: '.P.P. PPyPP .PPP. ..g.. .gg.. ..g.. ..gg. ..g..',
    orb: '..y.. .yyy. ..y.. .bbb. bbwbb bbbbb .bbb.',
    shield: 'yyyyy yrrry yrwry yrrry .yry. ..y..',
    heart: '.r.r. rrrrr rrrrr .rrr. ..r..',
};
const held = [
    ['sword', 'flower', 'shield', 'orb'],
    ['flower', 'heart', 'orb', 'shield'],
    ['orb', 'sword', 'shield', 'flower'],
];
const extraPaints = { W: '#dfe6f0', P: '#ff6fa8' };

export const dottedCourts = (suit) =>
    figures.map((figure, court) => {
        const own = suitOrder.indexOf(suit);
        const palette = { ...paints, ...extraPaints, ...dress[court][own] };
        const thing = rowsOf(things[held[court][own]]);
        return [
            dots(symmetric(rowsOf(figure)), 4, palette).at(50, 109, { anchor: [0.5, 1], scale: 1 / 0.88 }),
            dots(thing, 3, { ...paints, ...extraPaints }).at(88, 96 - thing.length * 1.5),
        ];
    });
