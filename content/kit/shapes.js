// SVG shapes as text. A style is a fill, or { fill, stroke, width, opacity, r, ...any SVG attribute }.
import { paintOf } from './color.js';
import { define } from './definitions.js';

/** Joins nested lists of layers, leaving out false and null. */
export const markup = (layers) => [layers].flat(Infinity).filter(Boolean).join('');

function attributes(style) {
    const { fill = 'none', stroke, width = 2, r, ...rest } = typeof style === 'string' ? { fill: style } : style;
    const round = { 'stroke-linejoin': 'round', 'stroke-linecap': 'round' };
    const outline = stroke && { stroke: paintOf(stroke), 'stroke-width': width, ...round };
    return Object.entries({ fill: paintOf(fill), rx: r, ...outline, ...rest })
        .filter(([, value]) => value !== undefined)
        .map(([name, value]) => `${name}="${value}"`)
        .join(' ');
}

export const rect = (x, y, w, h, style) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" ${attributes(style)}/>`;
export const circle = (x, y, radius, style) => `<circle cx="${x}" cy="${y}" r="${radius}" ${attributes(style)}/>`;
export const ellipse = (x, y, rx, ry, style) =>
    `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" ${attributes(style)}/>`;
export const path = (outline, style) => `<path d="${outline}" ${attributes(style)}/>`;
export const polygon = (points, style) => path(`M${points.join(' ')}Z`, style);
export const line = (x1, y1, x2, y2, stroke, width = 2) => path(`M${x1} ${y1}L${x2} ${y2}`, { stroke, width });

/** [0, 1, ... count - 1], each passed through `make`. */
export const times = (count, make = (index) => index) => Array.from({ length: count }, (_, index) => make(index));

/** The point at a distance from a centre, `degrees` clockwise from straight up. */
export function polar(x, y, distance, degrees) {
    const angle = (degrees * Math.PI) / 180;
    return [x + distance * Math.sin(angle), y - distance * Math.cos(angle)].map(
        (value) => Math.round(value * 100) / 100,
    );
}

export function star(x, y, radius, style, { points = 5, inner = 0.5 } = {}) {
    const corner = (index) => polar(x, y, index % 2 ? radius * inner : radius, (index * 180) / points);
    return polygon(times(2 * points, corner), style);
}

export const group = (transform, ...layers) => `<g transform="${transform}">${markup(layers)}</g>`;
export const faded = (opacity, ...layers) => `<g opacity="${opacity}">${markup(layers)}</g>`;

/** The layers, seen only inside a shape. */
export function clip(shape, ...layers) {
    const id = define((name) => `<clipPath id="${name}">${shape}</clipPath>`);
    return `<g clip-path="url(#${id})">${markup(layers)}</g>`;
}

export function blur(radius, ...layers) {
    const region = 'x="-100%" y="-100%" width="300%" height="300%" color-interpolation-filters="sRGB"';
    const id = define((name) => `<filter id="${name}" ${region}><feGaussianBlur stdDeviation="${radius}"/></filter>`);
    return `<g filter="url(#${id})">${markup(layers)}</g>`;
}
