// What faces and backs share: the card's size and outline, the four suits, and a few ways of repeating a shape.
import { art, clip, group, path, rect, times } from '#kit';

export const cardWidth = 102;
export const cardHeight = 157;

/** The card's outline, `inset` from its edge. */
export const outline = (inset, style) =>
    rect(inset, inset, cardWidth - 2 * inset, cardHeight - 2 * inset, { r: Math.max(2, 9 - inset * 0.75), ...style });

/** A whole card of one paper, printed with layers. Its darker edge sets it off from the card beneath. */
export const card = (paper, edge, ...layers) =>
    art(cardWidth, cardHeight, outline(0, { fill: edge }), clip(outline(1, {}), outline(0, { fill: paper }), layers));

/** Each in a square of 100. */
export const suitShapes = {
    Clubs:
        'M50 3C72 3 79 27 66 40C82 32 98 42 98 58C98 81 66 87 54 65C55 82 60 90 69 97H31C40 90 45 82 46 65' +
        'C34 87 2 81 2 58C2 42 18 32 34 40C21 27 28 3 50 3Z',
    Hearts: 'M50 97C38 75 3 57 3 30C3 1 43 -4 50 26C57 -4 97 1 97 30C97 57 62 75 50 97Z',
    Spades:
        'M50 1C61 23 95 37 95 61C95 83 66 89 54 70C55 84 60 91 68 98H32C40 91 45 84 46 70' +
        'C34 89 5 83 5 61C5 37 39 23 50 1Z',
    Diamonds: 'M50 0Q68 28 91 50Q68 72 50 100Q32 72 9 50Q32 28 50 0Z',
};

export const suitSign = (suit, size, style) => art(100, 100, path(suitShapes[suit], style)).fit(size);

/** The layers and their mirror image about an upright line. */
export const mirrored = (x, ...layers) => [layers, group(`translate(${2 * x} 0) scale(-1 1)`, layers)];

/** Copies of the layers turned evenly about a point. They are drawn with that point as their origin. */
export const around = (x, y, count, ...layers) =>
    times(count, (index) => group(`translate(${x} ${y}) rotate(${(index * 360) / count})`, layers));

/** Calls `draw(x, y, column, row)` over an area; every other row is moved by `stagger` of a step. */
export const grid = (w, h, stepX, stepY, draw, stagger = 0) =>
    times(Math.ceil(h / stepY) + 2, (row) =>
        times(Math.ceil(w / stepX) + 2, (column) =>
            draw((column - (row % 2) * stagger) * stepX, row * stepY, column, row),
        ),
    );

/** Square dots from rows of letters, each letter a key of `colors`; other letters stay empty. */
export function dots(rows, size, colors) {
    const runs = rows.flatMap((letters, y) =>
        [...letters.matchAll(/(.)\1*/g)]
            .filter((run) => colors[run[1]])
            .map((run) => rect(run.index * size, y * size, run[0].length * size, size, colors[run[1]])),
    );
    return art(rows[0].length * size, rows.length * size, `<g shape-rendering="crispEdges">${runs.join('')}</g>`);
}

/** Rows of dots that are the same on both sides, from their left halves and middle column. */
export const symmetric = (rows) => rows.map((left) => left + [...left.slice(0, -1)].reverse().join(''));
