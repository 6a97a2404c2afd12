// The game's mark: four aces fanned over the name. The loading scene deals it out, and it floats on the home screen.
import {
    art, bob, fade, glow, lettering, linear, part, rect, ribbon, shineSweep, skeleton, sparkleBurst, symbol, text,
    twinkles, picture, radial, suitPattern, sway,
} from '#kit';

const suits = [['club', '#1b2433'], ['diamond', '#d6202f'], ['heart', '#d6202f'], ['spade', '#1b2433']];

/** A small playing card: an ace, unless it is given another rank. */
export const ace = (suit, color, rank = 'A') =>
    art(
        132, 182,
        rect(3, 6, 126, 174, { fill: fade('black', 0.28), r: 14 }),
        rect(4, 2, 124, 172, { fill: linear(['#ffffff', '#f7ecd4']), stroke: '#c99a3c', width: 3, r: 13 }),
        text(rank, 27, 28, { size: 38, fill: color, font: 'serif' }),
        symbol(suit, 28, color).at(27, 60),
        symbol(suit, 76, color).at(76, 100),
    );

const name = lettering('Redudavuv', {
    size: 112,
    font: 'serif',
    face: ['#fffde2', '#ffe25e', '#ffb020', '#f58a14'],
    outline: '#7d1420',
    outlineWidth: 8,
})
    .padded(14, 14)
    .outlined('#fff3cf', 3.5)
    .shadowed({ y: 6, blur: 4, color: '#021a26', opacity: 0.55 });

const genre = ribbon(400, 72, 'ruby').with(text('S O L I T A I R E', 200, 30, { size: 29, fill: '#fff6dc' }));

const fanAngle = (index) => (index - 1.5) * 17;

/** The mark's parts at `size` times their full size, each with the motion that `moves` has for it. */
function mark(size, moves) {
    const card = ([suit, color], index) =>
        part(null, {
            y: -130 * size,
            rotation: fanAngle(index),
            children: [part(ace(suit, color).scaled(size), { y: 228 * size })],
        }, moves.card(index));
    const word = name.scaled(size);
    return [
        part(glow(200, '#fff0b8'), { y: 50 * size, scale: 3.2 * size, alpha: 0.4, additive: true }, moves.light),
        suits.map(card),
        part(genre.scaled(size), { y: -112 * size }, moves.genre),
        part(word, { y: -26 * size, children: [shineSweep(word.scaled(0.5), { ...moves.shine, scale: 2 })] }, moves.name),
    ];
}

skeleton(
    'GameEffect/GamesLogo/GamesLogo',
    { active: 1.1 },
    mark(1, {
        card: (index) => ({ rotate: [[0, 0], [0.2, -fanAngle(index)], [0.55, 0, 'backOut']] }),
        name: { scale: [[0, 1], [0.2, 0.94], [0.5, 1, 'backOut']] },
        shine: { at: 0.4, length: 0.55 },
    }),
    sparkleBurst({ at: 0.25, length: 0.8, radius: 330, count: 16, y: 30 }),
);

skeleton(
    'GameEffect/GameLogo/GameLogo',
    { idle: 6 },
    mark(0.64, { card: (index) => sway(1.5, { phase: index * 0.12 }), name: bob(2), shine: { at: 1, length: 0.8 } }),
    twinkles({ size: 34, points: [[-190, 10], [182, 4], [96, 120], [-110, 104]] }),
);

const [width, height] = [768, 1664];
picture(
    'Android/Splash.jpg',
    art(
        width, height,
        rect(0, 0, width, height, radial(['#23925a', '#0f5a37', '#07331f'], [0.5, 0.48, 0.75])),
        rect(0, 0, width, height, suitPattern('white', 0.035)),
        suits.map(([suit, color], index) =>
            ace(suit, color).at(width / 2, height / 2 + 130, { rotate: fanAngle(index), anchor: [0.5, 0.5 + 228 / 182] }),
        ),
        genre.at(width / 2, height / 2 + 112),
        name.at(width / 2, height / 2 + 26),
    ),
);
