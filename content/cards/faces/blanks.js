// The eight papers that faces are printed on.
import { circle, fade, line, linear, path, radial, rect, star, times } from '#kit';
import { card, cardHeight, cardWidth, grid, mirrored, outline } from '../card.js';

const middle = cardWidth / 2;
const rule = (inset, stroke, width = 1) => outline(inset, { stroke, width });
const swell = (y, fill) => path(`M-8 ${y}${'q7 -6 14 0t14 0'.repeat(4)}V160H-8Z`, fill);
const blades = (x) => path(`M${x} 157q1 -9 -3 -15q6 4 7 10q1 -9 6 -13q-2 9 -1 18Z`, '#b5d98a');

export const blanks = [
    card(linear(['#ffffff', [0.5, '#fffefb'], '#f6f1e6']), '#66635c'),
    card('#ffffff', '#75859a', rule(2, '#dfe8f3', 2)),
    card(radial(['#fdf5df', [0.6, '#f9edd0'], '#e9d3a3'], [0.5, 0.5, 0.75]), '#8f7444', rule(3.5, '#b99a5e', 0.8)),
    card(
        linear(['#fffef4', '#fbf3cf']),
        '#8c9455',
        times(7, (tuft) => blades(tuft * 15 + 2)),
    ),
    card(
        linear(['#ffffff', '#e0f5fb']),
        '#5b93ad',
        swell(138, '#b4e3f2'),
        swell(147, '#84cde8'),
        [
            [10, 122, 3],
            [15, 112, 1.8],
            [92, 126, 2.4],
        ].map((bubble) => circle(...bubble, { stroke: '#84cde8', width: 1 })),
    ),
    card(
        '#fbfbf3',
        '#4d5370',
        grid(
            cardWidth,
            14,
            6,
            6,
            (x, y) => rect(x, cardHeight - 6 - y, 6, 6, fade('#8fa3c8', 0.3 / (1 + y / 4))),
            0,
        ).map((cells, row) => cells.filter((_, column) => (row + column) % 2)),
        rule(2, '#d5dbea', 2),
    ),
    card(
        linear(['#2b3358', '#12162c']),
        '#d9b45a',
        times(9, (ray) => line(middle, 165, ray * 25 - 49, 56, fade('#d9b45a', 0.16), 1)),
        mirrored(middle, path('M5 135V152H22M8 143V149H14', { stroke: '#d9b45a', width: 1 })),
    ),
    card(
        linear(['#fffdff', '#ece2fb']),
        '#7f6aa8',
        mirrored(
            middle,
            path('M5 112C3 130 10 134 6 144C4 153 16 155 17 148C17 144 12 144 12 147M17 152Q30 156 40 152', {
                stroke: '#b9a3e0',
                width: 1.2,
            }),
            star(10, 64, 4, '#cdbbee', { points: 4, inner: 0.35 }),
        ),
    ),
];
