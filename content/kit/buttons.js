// Glossy buttons and badges. A button's face is centred at 0.45 of its height from the top: the rest is its edge.
import { art } from './Art.js';
import { darken, fade, lighten } from './color.js';
import { lettering } from './lettering.js';
import { linear, lit, metal, radial } from './paint.js';
import { inner } from './panels.js';
import { circle, ellipse, group, rect, star } from './shapes.js';
import { symbol } from './symbols.js';

const gloss = (strength) => linear([fade('white', strength), fade('white', 0.04)]);

/** Green goes on, orange plays a video, blue does the rest. */
export function button(w, h, color = 'green', { radius = h / 2 } = {}) {
    const [edge, shadow] = [h * 0.07, h * 0.035];
    const face = h - edge - shadow;
    const corner = Math.min(radius, face / 2);
    const rimLight = linear([fade('white', 0.65), [0.5, fade('white', 0.08)], fade(lighten(color, 0.6), 0.5)]);
    return art(
        w,
        h,
        group(`translate(0 ${shadow})`, inner(w, h - shadow, 0, corner, fade('black', 0.25))),
        inner(w, h - shadow, 0, corner, darken(color, 0.58)),
        inner(w, h - shadow, 2, corner, darken(color, 0.33)),
        inner(w, face, 2, corner, linear([lighten(color, 0.32), [0.45, color], darken(color, 0.12)])),
        inner(w, face, 3.5, corner, { stroke: rimLight, width: 2.5 }),
        rect(corner * 0.45 + 4, face * 0.09, w - corner * 0.9 - 8, face * 0.36, {
            fill: gloss(0.36),
            r: Math.min(corner * 0.7, face * 0.18),
        }),
    );
}

/** A round button in a metal rim; `sign` is a symbol's name or an art. */
export function roundButton(size, color = 'blue', sign = undefined, { rim = 'gold' } = {}) {
    const face = radial([lighten(color, 0.35), [0.55, color], darken(color, 0.28)], [0.42, 0.3, 0.75]);
    const shadow = { y: 2, blur: 0.6, color: darken(color, 0.6), opacity: 0.7 };
    const mark = typeof sign === 'string' ? symbol(sign, 48).shadowed(shadow) : sign?.scaled(100 / size);
    return art(
        100,
        100,
        circle(50, 52.5, 47, fade('black', 0.28)),
        circle(50, 49, 47.5, darken(rim, 0.58)),
        circle(50, 49, 46, metal(rim)),
        circle(50, 49, 40.5, darken(color, 0.55)),
        circle(50, 49, 39, face),
        ellipse(50, 29, 27, 16, gloss(0.42)),
        mark?.at(50, 49),
    ).fit(size);
}

export const closeButton = (size = 84) => roundButton(size, 'red', 'close');

/** A dot or, with a `width`, a pill in a white rim, with a few words if given. */
export function badge(size, words = '', { color = 'red', width = size } = {}) {
    const style = { size: size * 0.6, color: 'white', outline: darken(color, 0.4), outlineWidth: size * 0.03 };
    return art(
        width,
        size,
        inner(width, size, 0, size, darken(color, 0.5)),
        inner(width, size, 1, size, 'white'),
        inner(width, size, 1 + size * 0.06, size, lit(color)),
        words !== '' && lettering(words, { ...style, tight: true, maxWidth: width - size * 0.3 }),
    );
}

/** A seal with a toothed edge, for offers and awards. */
export function rosette(size, color = 'red') {
    const teeth = { points: 14, inner: 0.85 };
    return art(
        100,
        100,
        star(50, 52, 45, { fill: fade('black', 0.3), stroke: fade('black', 0.2), width: 4 }, teeth),
        star(50, 50, 45, { fill: lit(color), stroke: '#ffe08a', width: 3 }, teeth),
        circle(50, 50, 34, { stroke: fade('white', 0.35), width: 1.2 }),
    ).fit(size);
}
