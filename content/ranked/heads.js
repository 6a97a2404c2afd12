// The entrants' portraits.
import { art, circle, darken, icon, lighten, metal, radial, sheet } from '#kit';

const sitters = [
    ['fox', '#2f9fb0'], ['panda', '#58b04a'], ['tiger-face', '#3f6fd0'], ['koala', '#e8823a'], ['lion', '#8a55cf'],
    ['frog', '#e8628f'], ['cat-face', '#2c8f7a'], ['dog-face', '#d8513f'], ['rabbit-face', '#4aa0e6'], ['owl', '#e5b02e'],
    ['monkey-face', '#79b83a'], ['bear', '#56bfd0'], ['penguin', '#f09a4a'], ['unicorn', '#5a55c4'], ['hamster', '#c85ab5'],
];

export function head(id) {
    const [animal, color] = sitters[id - 1];
    return art(
        120, 120,
        circle(60, 60, 59, '#6b3a0c'),
        circle(60, 60, 57.5, metal()),
        circle(60, 60, 51, { fill: radial([lighten(color, 0.45), color]), stroke: darken(color, 0.5), width: 1.5 }),
        icon(animal, 84, { shadow: true }),
    );
}

sheet('AlertLayer/RankedMatchHead', Object.fromEntries(sitters.map((_, index) => [index + 1, head(index + 1)])));
