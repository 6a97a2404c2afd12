// The cut that all puzzle pictures share: six chips across and eight down, counted from the top left.
import { art, clip, group, path, times } from '#kit';

const [columns, rows, step] = [6, 8, 85];
export const [width, height] = [columns * step, rows * step];
export const chipCount = columns * rows;
/** A chip's picture reaches this far beyond its cell on every side, to hold its knobs. */
export const margin = 24;

/** A knob's Bézier points, as fractions along an edge and out from it. */
const knob = [
    [0.2, 0], [0.46, -0.05], [0.4, 0.08],
    [0.24, 0.31], [0.76, 0.31], [0.6, 0.08],
    [0.54, -0.05], [0.8, 0], [1, 0],
];

/** One side of a cell from a corner, clockwise; `bulge` is 1 for a knob, -1 for a socket and 0 for a straight side. */
function side([x, y], [dx, dy], bulge) {
    const place = ([along, out]) => [x + step * (dx * along + dy * out * bulge), y + step * (dy * along - dx * out * bulge)];
    return `C${knob.map((point) => place(point).map((value) => value.toFixed(1))).join(' ')}`;
}

const cellOf = (index) => [index % columns, Math.floor(index / columns)];

/** A chip's outline in the whole picture. */
export function outline(index) {
    const [column, row] = cellOf(index);
    const [x, y, turn] = [column * step, row * step, (column + row) % 2 ? 1 : -1];
    return [
        `M${x} ${y}`,
        side([x, y], [1, 0], row > 0 ? turn : 0),
        side([x + step, y], [0, 1], column < columns - 1 ? -turn : 0),
        side([x + step, y + step], [-1, 0], row < rows - 1 ? turn : 0),
        side([x, y + step], [0, -1], column > 0 ? -turn : 0),
        'Z',
    ].join('');
}

/** Each chip's box in the picture padded by the margin, and its stencil, which darkens the rim. */
export const cuts = times(chipCount, (index) => {
    const [x, y] = cellOf(index).map((cell) => cell * step);
    const [size, shape] = [step + 2 * margin, path(outline(index), 'white')];
    const rim = clip(shape, path(outline(index), { stroke: '#a8a8a8', width: 3 }));
    return [x, y, size, size, art(size, size, group(`translate(${margin - x} ${margin - y})`, shape, rim))];
});
