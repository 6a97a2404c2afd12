// What the backs are printed with. A design is layers over the whole card; the white border covers its edge.
import { circle, clip, fade, icon, linear, metal, path, radial, rect, seeded, star, times } from '#kit';
import { card, cardHeight, cardWidth, outline } from '../card.js';

export const [w, h] = [cardWidth, cardHeight];
export const [cx, cy] = [w / 2, h / 2];
export const gilt = '#f0cb6e';

export const back = (design) =>
    card('#fffdf7', '#7d7a74', clip(outline(4, {}), design), outline(4, { stroke: fade('black', 0.25), width: 0.8 }));

export const wash = (...stops) => rect(0, 0, w, h, linear(stops));
export const spotlit = (centre, rim) => rect(0, 0, w, h, radial([centre, rim], [0.5, 0.5, 0.75]));
export const rule = (inset, stroke = gilt, width = 1.2) => outline(inset, { stroke, width });
export const thread = (shape, stroke, width = 1) => path(shape, { stroke, width });
export const medal = (radius, fill, y = cy) => circle(cx, y, radius, { fill, stroke: metal(), width: 2.6 });
export const figure = (name, size, x = cx, y = cy, pose = {}) => icon(name, size).at(x, y, pose);
export const sticker = (name, size, x = cx, y = cy) => icon(name, size, { outline: true, shadow: true }).at(x, y);

/** Land from a skyline (path commands that run from the left edge to the right) down to the card's foot. */
export const land = (y, skyline, fill) => path(`M0 ${y}${skyline}V${h}H0Z`, fill);

/** Calls `draw(x, y, random)` at places of chance in the card's upper `depth`. */
export function strewn(count, seed, draw, depth = h) {
    const random = seeded(seed);
    return times(count, () => draw(random(5, w - 5), random(5, depth - 5), random));
}

export const glint = (x, y, size, color = 'white') => star(x, y, size, color, { points: 4, inner: 0.3 });
export const stars = (count, depth, color = '#fff4c9') =>
    strewn(
        count,
        count,
        (x, y, random) => (random() < 0.3 ? glint(x, y, 3, color) : circle(x, y, random(0.4, 1), color)),
        depth,
    );
export const cloud = (x, y, fill = 'white') =>
    path(`M${x - 14} ${y}a5 5 0 0 1 3 -9a8 8 0 0 1 15 -3a6 6 0 0 1 10 12Z`, fill);
export const fir = (x, y, size, fill) =>
    times(3, (tier) =>
        path(
            `M${x} ${y - size * (1 - tier * 0.25)}l${size * (0.18 + tier * 0.07)} ${size * 0.5}h${-size * (0.36 + tier * 0.14)}Z`,
            fill,
        ),
    );
