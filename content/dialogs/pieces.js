// Drawings that several dialogs share.
import { art, button, circle, lit, lettering, path, times, videoIcon } from '#kit';
import { royal } from '../cards/backs/patterns.js';
import { back } from '../cards/backs/printing.js';
import { wholeFace } from '../cards/faces/faces.js';

export const face = (suit, number) => wholeFace(0, suit, number);
export const cardBack = back(royal);
export const lifted = (card) => card.padded(8).shadowed({ y: 3, blur: 3, opacity: 0.45 });

/** Cards spread like a hand, `step` degrees apart. */
export function fan(cards, { step = 18, reach = 150 } = {}) {
    const angles = times(cards.length, (index) => (index - (cards.length - 1) / 2) * step);
    const half = Math.ceil(reach * Math.sin((angles.at(-1) * Math.PI) / 180)) + 95;
    const place = (angle) => [half + reach * Math.sin((angle * Math.PI) / 180), 95 + reach * (1 - Math.cos((angle * Math.PI) / 180))];
    return art(2 * half, place(angles[0])[1] + 105, cards.map((card, index) => lifted(card).at(...place(angles[index]), { rotate: angles[index] })));
}

/** Leads from one card of a help page to the next. */
export const helpArrow = () =>
    art(84, 76, path('M28 4H56V34H78L42 71L6 34H28Z', { fill: lit('gold'), stroke: '#7a3f08', width: 3 }));

/** The parts of a result's doubling button. */
export const doublingButton = button(470, 140, 'orange');
export const timesTwo = lettering('×2', { size: 92, color: 'white', outline: '#8a3604', tight: true });
export const videoBadge = art(76, 76, circle(38, 38, 36, { fill: lit('blue'), stroke: 'white', width: 4 }), videoIcon(46, 'blue'));

/** A branch of laurel that curves up the left side of a circle of that radius; its middle is the art's. */
export function laurel(radius, color = 'gold', { from = 192, to = 300, leaves = 7 } = {}) {
    const size = radius * 0.3;
    const middle = radius + size * 1.2;
    const leaf = art(40, 100, path('M20 98C-4 66 2 30 20 2C38 30 44 66 20 98Z', { fill: lit(color), stroke: '#00000066', width: 3 }),
        path('M20 92V30', { stroke: '#00000033', width: 2 })).fit(size * 0.42, size * 1.05);
    const pair = (index) => {
        const angle = to - ((to - from) * index) / (leaves - 1);
        const [x, y] = [middle + radius * Math.sin((angle * Math.PI) / 180), middle - radius * Math.cos((angle * Math.PI) / 180)];
        const spreads = index === 0 ? [0] : [-34, 30];
        return spreads.map((spread) => leaf.at(x, y, { rotate: angle + 90 + spread, anchor: [0.5, 1], scale: 0.8 + (0.25 * index) / leaves }));
    };
    return art(2 * middle, 2 * middle, times(leaves, pair));
}

/** Two branches that meet below. */
export function wreath(radius, color, options) {
    const branch = laurel(radius, color, options);
    return branch.with(branch.flipped());
}
