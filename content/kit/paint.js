// Gradients and patterns, usable wherever a fill or a stroke is. A stop is a colour or [offset, colour].
import { darken, lighten, paintOf } from './color.js';
import { define } from './definitions.js';

function stopsOf(stops) {
    const stop = (entry, index) => {
        const [offset, color] = Array.isArray(entry) ? entry : [index / (stops.length - 1), entry];
        return `<stop offset="${offset}" stop-color="${paintOf(color)}"/>`;
    };
    return stops.map(stop).join('');
}

const paint = (tag, attributes, inner) =>
    `url(#${define((id) => `<${tag} id="${id}" ${attributes}>${inner}</${tag}>`)})`;

/** From top to bottom, or along [x1, y1, x2, y2] in fractions of the shape (in `pixels`, if asked). */
export function linear(stops, [x1, y1, x2, y2] = [0, 0, 0, 1], { pixels = false } = {}) {
    const units = pixels ? 'userSpaceOnUse' : 'objectBoundingBox';
    return paint(
        'linearGradient',
        `x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" gradientUnits="${units}"`,
        stopsOf(stops),
    );
}

/** From the centre outwards, or from [x, y, radius] in fractions of the shape. */
export const radial = (stops, [x, y, radius] = [0.5, 0.5, 0.5]) =>
    paint('radialGradient', `cx="${x}" cy="${y}" r="${radius}"`, stopsOf(stops));

/** An art repeated like tiles. */
export const pattern = (tile, rotate = 0) =>
    paint(
        'pattern',
        `width="${tile.w}" height="${tile.h}" patternUnits="userSpaceOnUse" patternTransform="rotate(${rotate})"`,
        tile.body,
    );

/** A colour lit from above. */
export const lit = (color, depth = 0.25) => linear([lighten(color, depth), color, darken(color, depth * 0.7)]);

/** Polished metal, lit from the top left. */
export function metal(color = 'gold') {
    const stops = [lighten(color, 0.8), [0.3, lighten(color, 0.15)], [0.62, darken(color, 0.16)]];
    return linear([...stops, [0.8, lighten(color, 0.2)], [1, darken(color, 0.25)]], [0.3, 0, 0.7, 1]);
}
