// What lies on the felt besides the cards: the places of the piles, frames and figures.
import {
    art, blur, digits, fade, glow, jigsawPiece, linear, rays, rect, sheet, sparkle, symbol, text,
} from '#kit';

const card = { w: 102, h: 157, r: 10 };

/** A hollow in the table, with a faint sign of what belongs there. */
const place = (sign) =>
    art(
        card.w, card.h,
        rect(2, 2, card.w - 4, card.h - 4, {
            fill: linear([fade('black', 0.3), fade('black', 0.14)]), stroke: fade('white', 0.42), width: 2.5, r: card.r,
        }),
        rect(8, 8, card.w - 16, card.h - 16, { fill: 'none', stroke: fade('white', 0.13), width: 1.5, r: 6 }),
        sign,
    );

const letter = (words) => text(words, card.w / 2, card.h / 2, { size: 62, fill: fade('white', 0.4), font: 'serif' });

/** Its straight sides stretch to frame a whole run. */
const outline = (style) => rect(10, 9.5, 106, 161, { fill: 'none', r: card.r + 2, ...style });
const yellowBox = art(
    126, 180,
    blur(3.5, outline({ stroke: '#ffc21a', width: 9 })),
    outline({ stroke: '#ffe75e', width: 5 }),
);

const cardLight = art(
    400, 460,
    rays(400, '#ffe9a0', { count: 20 }).faded(0.8),
    blur(16, rect(112, 102, 176, 256, { fill: '#ffd75a', r: 24 })),
    [[88, 110, 44], [316, 150, 34], [304, 366, 48], [96, 330, 30]].map(([x, y, size]) => sparkle(size).at(x, y)),
);

sheet('GameLayer/GameLayer', {
    suitStack: place(letter('A')),
    tableStack: place(letter('K')),
    deckStack: place(symbol('replay', 60, 'white').faded(0.6)),
    hint_yellowBox: yellowBox,
    cardLight,
    Chip_card: art(40, 40, glow(40, 'white'), jigsawPiece(34, 'orange')),
    ...digits('deckNum/', { size: 34, color: 'white', outline: '#10262c', outlineWidth: 3.5 }),
    ...digits('cardScore/', { size: 50, color: 'gold', signs: { A: '+' } }),
    ...digits('cardScore/s', { size: 50, color: 'red', signs: { X: '−' } }),
});
