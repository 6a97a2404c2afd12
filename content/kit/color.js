// The palette, and sums on colours. A colour is "#rgb", "#rrggbb" or a name of the palette.

export const palette = {
    felt: '#17704a',
    teal: '#12566b',
    night: '#0b2c3d',
    ivory: '#fff7e3',
    ink: '#4a2a10',
    gold: '#f7bd33',
    wood: '#a5622c',
    ruby: '#b52a45',
    green: '#208a26',
    blue: '#1a78d0',
    orange: '#e8700e',
    red: '#e3382f',
    purple: '#8348d1',
    pink: '#ec5a9b',
    silver: '#b9c6d2',
    grey: '#7f8b94',
    white: '#ffffff',
    black: '#000000',
};

/** A palette name's colour; any other paint as it is. */
export const paintOf = (color) => palette[color] ?? color;

export function channelsOf(color) {
    const digits = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(paintOf(color))?.[1];
    if (!digits) throw new Error(`"${color}" is not "#rgb", "#rrggbb" or a colour of the palette`);
    return (digits.length === 3 ? digits.replace(/./g, '$&$&') : digits).match(/../g).map((pair) => parseInt(pair, 16));
}

const hex = (value) => Math.round(Math.min(255, Math.max(0, value))).toString(16).padStart(2, '0');

export const rgb = (...channels) => `#${channels.map(hex).join('')}`;

export function mix(from, to, amount = 0.5) {
    const target = channelsOf(to);
    return rgb(...channelsOf(from).map((channel, index) => channel + (target[index] - channel) * amount));
}

/** Lighter, gaining in colour on the way instead of turning chalky. */
export const lighten = (color, amount = 0.3) =>
    mix(rgb(...channelsOf(color).map((channel) => channel * (1 + amount * 0.7))), 'white', amount * 0.75);

/** Darker and a little richer. */
export const darken = (color, amount = 0.3) =>
    rgb(...channelsOf(color).map((channel) => 255 * (channel / 255) ** (1 + amount * 0.6) * (1 - amount * 0.9)));

/** The colour at an opacity, for fills, strokes and gradient stops. */
export const fade = (color, opacity) => rgb(...channelsOf(color), opacity * 255);
