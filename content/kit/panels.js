// Surfaces: panels, plates, ribbons, bars and bubbles. Each fills its picture, so layouts can measure from the edges.
import { art } from './Art.js';
import { darken, fade, lighten } from './color.js';
import { linear, lit, metal, pattern, radial } from './paint.js';
import { blur, clip, group, path, rect } from './shapes.js';
import { symbol } from './symbols.js';

/** A rounded rectangle that lies `inset` inside a picture of w by h with corners of `radius`. */
export const inner = (w, h, inset, radius, style) =>
    rect(inset, inset, w - 2 * inset, h - 2 * inset, {
        r: Math.max(1, Math.min(radius, w / 2, h / 2) - inset),
        ...(typeof style === 'string' ? { fill: style } : style),
    });

/** A fill of faint card suits, to lay over a colour. */
export function suitPattern(color = 'white', opacity = 0.035) {
    const places = { spade: [32, 32], heart: [96, 32], diamond: [32, 96], club: [96, 96] };
    const signs = Object.entries(places).map(([name, [x, y]]) => symbol(name, 28, color).at(x, y, { rotate: -45 }));
    return pattern(art(128, 128, signs).faded(opacity), 45);
}

/** The band behind a title, edged with gold below. */
export const headerBand = (w, h, color = 'ruby') =>
    art(
        w,
        h + 18,
        rect(0, h, w, 18, linear([fade('black', 0.35), fade('black', 0)])),
        rect(0, 0, w, h, linear([lighten(color, 0.14), color, darken(color, 0.25)])),
        rect(0, 0, w, h, radial([fade('#ffd9a0', 0.22), fade('#ffd9a0', 0)], [0.5, 0.2, 0.6])),
        rect(0, h - 6, w, 6, linear(['#fff1b0', 'gold', '#a8650f'])),
    );

/** A dialog's panel with a gold rim. `header` is the height of a title band (118 suits a title 59 below the top). */
export function panel(w, h, { color = 'teal', header = 0, accent = 'ruby', radius = 40, rim = 9 } = {}) {
    const face = (style) => inner(w, h, rim + 2, radius, style);
    const isLight = color === 'ivory';
    const wash = isLight ? ['#fffdf5', 'ivory', '#f3dfb6'] : [lighten(color, 0.13), color, darken(color, 0.3)];
    return art(
        w,
        h,
        inner(w, h, 0, radius, '#6b3a0c'),
        inner(w, h, 1.5, radius, metal('gold')),
        inner(w, h, 3.5, radius, { stroke: fade('#fffbe0', 0.55), width: 1.5 }),
        inner(w, h, rim, radius, '#7c470e'),
        face(radial(wash, [0.5, 0.38, 0.8])),
        face(suitPattern(isLight ? 'wood' : 'white')),
        clip(
            face('white'),
            header > 0 && headerBand(w, header, accent).at(0, 0, { anchor: [0, 0] }),
            blur(5, face({ stroke: fade('black', isLight ? 0.18 : 0.4), width: 8 })),
        ),
    );
}

/** A raised tile for a row or an item. */
export function plate(w, h, { color = 'ivory', radius = 20, rim = darken(color, 0.3) } = {}) {
    return art(
        w,
        h,
        inner(w, h, 0, radius, darken(color, 0.42)),
        inner(w, h - 4, 0, radius, rim),
        inner(w, h - 4, 2, radius, linear([lighten(color, 0.14), darken(color, 0.07)])),
        inner(w, h - 4, 3.5, radius, { stroke: linear([fade('white', 0.45), [0.4, fade('white', 0.04)]]), width: 2 }),
    );
}

/** A sunken, see-through area for text or a list. */
export function well(w, h, { color = 'night', opacity = 0.55, radius = 20 } = {}) {
    const edge = linear([fade('black', 0.35), [0.6, fade('black', 0.05)], fade('white', 0.22)]);
    return art(w, h, inner(w, h, 0, radius, fade(color, opacity)), inner(w, h, 1, radius, { stroke: edge, width: 2 }));
}

/** A title ribbon with folded tails; its words belong at 0.41 of the height from the top. */
export function ribbon(w, h, color = 'ruby') {
    const [tail, band, arch] = [h * 0.62, h * 0.74, h * 0.08];
    const [top, bottom, fold] = [h * 0.3, h - 2, tail + h * 0.3];
    const edge = { stroke: darken(color, 0.55), width: 2 };
    const end = [
        path(`M2 ${top}H${fold}V${bottom}H2L${h * 0.26} ${(top + bottom) / 2}Z`, {
            fill: lit(darken(color, 0.2)),
            ...edge,
        }),
        path(`M${tail} ${arch + band}L${fold} ${bottom}V${band}Z`, { fill: darken(color, 0.55), ...edge }),
    ];
    const across = (y) => `M${tail} ${y + arch}Q${w / 2} ${y - arch} ${w - tail} ${y + arch}`;
    const front = `${across(2)}V${band + arch}Q${w / 2} ${band - arch} ${tail} ${band + arch}Z`;
    const trim = (y) =>
        path(across(y), { stroke: '#ffd766', width: Math.max(1.5, h * 0.025), 'stroke-linecap': 'butt' });
    const mirrored = group(`translate(${w} 0) scale(-1 1)`, end);
    return art(
        w,
        h,
        end,
        mirrored,
        path(front, { fill: lit(color, 0.2), ...edge }),
        trim(h * 0.09),
        trim(band - h * 0.07),
    );
}

/** The groove of a progress bar. */
export function barTrack(w, h, { color = 'night', rim = 'gold' } = {}) {
    const groove = linear([darken(color, 0.5), lighten(color, 0.1)]);
    return art(w, h, inner(w, h, 0, h, metal(rim)), inner(w, h, Math.max(2, h * 0.07), h, groove));
}

/** The filling of a progress bar. */
export function bar(w, h, color = 'green') {
    const gloss = linear([fade('white', 0.6), fade('white', 0.1)]);
    return art(
        w,
        h,
        inner(w, h, 0, h, linear([lighten(color, 0.45), lighten(color, 0.15), darken(color, 0.1)])),
        rect(h * 0.3, h * 0.12, w - h * 0.6, h * 0.3, { fill: gloss, r: h * 0.15 }),
    );
}

/** A speech bubble without its tail, flat enough to be stretched as a nine-slice. */
export const bubble = (w, h, { color = 'ivory', rim = '#e0a52e', radius = 26 } = {}) =>
    art(w, h, inner(w, h, 0, radius, rim), inner(w, h, 4, radius, color));

/** The tail of a bubble, pointing down; its top `overlap` pixels cover the bubble's rim. */
export function bubbleTail(w, h, { color = 'ivory', rim = '#e0a52e', overlap = 6 } = {}) {
    const sides = `M3 ${overlap - 2}L${w / 2} ${h - 3}L${w - 3} ${overlap - 2}`;
    return art(w, h, path(`${sides}V0H3Z`, color), path(sides, { stroke: rim, width: 4 }));
}
