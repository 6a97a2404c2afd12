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

export const dottedRank = (rank, color) =>
    dots(rowsOf(ranks[rank]), 5, { '#': color }).at(0, 0, { anchor: [0, 0], scale: [1, 0.94] });

export function dottedSuit(suit, color, size) {
    const highlight = size > 50 ? lighten(color, 0.45) : color;
    return art(size, size, dots(symmetric(rowsOf(suits[suit])), Math.floor(size / 11), { '#': color, '+': highlight }));
}

export const dottedCourts = figures.map((figure) =>
    dots(symmetric(rowsOf(figure)), 4, paints).at(50, 109, { anchor: [0.5, 1], scale: 1 / 0.88 }),
);
