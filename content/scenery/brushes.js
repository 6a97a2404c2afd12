// What the landscapes are painted with. Each function gives layers; y is where a thing begins or stands.
import { blur, circle, clip, darken, ellipse, fade, faded, glow, group, lighten, line, linear, mix, path, polar, polygon, rect, seeded, star, times } from '#kit';
import { stroke } from '../puzzle/scenes/stagecraft.js';
import { cover, height, scatter, width } from './canvas.js';

const tenth = (value) => Math.round(value * 10) / 10;
export const across = (...stops) => linear(stops, [0, 0, 1, 0]);
export const placed = (x, y, scale, ...layers) => group(`translate(${x} ${y}) scale(${scale})`, layers);
export const turned = (x, y, degrees, scale, ...layers) => group(`translate(${x} ${y}) rotate(${degrees}) scale(${scale})`, layers);
export const band = (top, bottom, ...stops) => rect(0, top, width, bottom - top, linear(stops));
export const light = (x, y, size, color, opacity = 1) => glow(size, color).at(x, y, { opacity });

// The sky

/** The pale colours keep close to the horizon, so that white cards stand against the deep ones. */
export const sky = (horizon, ...colors) =>
    cover(linear(colors.map((color, index) => [(index / (colors.length - 1)) ** 0.55, color]), [0, 100, 0, horizon], { pixels: true }));
export const mist = (y, depth, color, opacity = 0.6) => band(y - depth, y + depth, fade(color, 0), fade(color, opacity), fade(color, 0));

export const starfield = (bottom, count = 170) =>
    scatter(count, 0, bottom, (x, y, random, index) => {
        const color = fade('#fff8e4', tenth(random(0.4, 1) * (1.1 - (0.6 * y) / bottom)));
        return index % 14 ? circle(x, y, random(0.6, 1.4), color) : star(x, y, random(3.5, 6), color, { points: 4, inner: 0.25 });
    });

export const wisps = (count, top, bottom, color, opacity = 0.45) =>
    faded(opacity, blur(3, scatter(count, top, bottom, (x, y, random) => [
        ellipse(x, y, random(60, 120), random(4, 8), color), ellipse(x + random(-50, 50), y - 9, random(30, 60), random(4, 7), color),
    ])));

export function cloud(x, y, scale, color = 'white', shade = '#c5d9f2') {
    const puffs = [[-66, 2, 16], [-42, -8, 25], [-8, -22, 34], [28, -12, 26], [54, -2, 20], [76, 6, 12]];
    const fill = linear([[0.35, color], shade], [0, -56, 0, 16], { pixels: true });
    return placed(x, y, scale, clip(rect(-90, -60, 184, 74, { r: 9 }), puffs.map((puff) => circle(...puff, fill))));
}

export const flock = (x, y, color) =>
    [[0, 0, 1], [26, -14, 0.8], [-22, -20, 0.7], [50, 4, 0.65], [10, -34, 0.55]].map(([dx, dy, scale]) =>
        turned(x + dx, y + dy, dx / 3, scale, path('M-12 -2q7 -5 12 1q5 -7 12 -3q-8 0 -12 7q-5 -6 -12 -5Z', color)));

export const sunbeams = (color, opacity) =>
    blur(5, times(5, (beam) => path(`M${beam * 75 - 90} 150h${26 + (beam % 2) * 22}l${250 + beam * 40} 780h-${60 + (beam % 2) * 50}Z`,
        linear([fade(color, 0), fade(color, opacity), fade(color, 0)]))));

// The land

/** The height of a skyline at each x: rolling, or broken like rock. */
export function skyline(y, swell, rocky = false) {
    const random = seeded(y * 7 + swell);
    const waves = times(rocky ? 5 : 2, (octave) => [random(0.008, 0.011) * 2.1 ** octave, random(0, 7), 0.48 ** octave]);
    const crest = rocky ? (angle) => 1 - Math.abs(Math.asin(Math.sin(angle))) * 1.27 : Math.sin;
    return (x) => tenth(y - swell * waves.reduce((sum, [pace, phase, share]) => sum + share * crest(x * pace + phase), 0));
}

export const below = (level, style) => polygon([...times(121, (step) => [step * 4, level(step * 4)]), [width, height], [0, height]], style);

/** Land that turns from one colour at its crest to another, `depth` lower. */
export const ridge = (y, swell, top, foot, { rocky = false, depth = 110 } = {}) =>
    below(skyline(y, swell, rocky), linear([top, foot], [0, y - swell, 0, y + depth], { pixels: true }));
export const crags = (y, swell, top, foot) => ridge(y, swell, top, foot, { rocky: true });

/** A mountain with a lit face, a shaded face and snow. */
export function summit(x, y, rock, foot, snow = '#f6f4ff') {
    const random = seeded(x + y);
    const edge = (slope) => times(12, (step) => [x + (step + 1) * 22 * slope + random(-9, 9), y + (step + 1) * 22].map(tenth));
    const [left, spine, right] = [edge(-1.05), edge(0.12), edge(1.1)];
    const outline = [...left.reverse(), [x, y], ...right];
    const snowline = times(15, (step) => [x - 126 + step * 18, y + (step % 2 ? random(44, 60) : random(68, 100))]);
    const body = polygon(outline, linear([rock, [0.3, rock], [0.8, foot]]));
    const shade = polygon([[x, y], ...spine, ...right.reverse()], linear([fade('#1a2260', 0.36), [0.85, fade('#1a2260', 0)]]));
    return [body, clip(body, polygon([[x - 126, y], ...snowline, [x + 126, y]], snow)), shade];
}

export function pine(x, y, size, color, snow, girth = 1) {
    const tier = (index) => {
        const [top, half, drop] = [-100 + index * 12.5, (7 + index * 3.5) * girth, 17 + index * 1.3];
        const bough = (reach, fall, fill) => path(`M0 ${top}Q${-reach * 0.35} ${top + fall * 0.65} ${-reach} ${top + fall}` +
            `l${reach * 0.6} -2l${reach * 0.4} 3l${reach * 0.4} -3l${reach * 0.6} 2Q${reach * 0.35} ${top + fall * 0.65} 0 ${top}Z`, fill);
        return [bough(half, drop, color), snow && bough(half * 0.82, drop * 0.8, snow)];
    };
    return placed(x, y, size / 100, rect(-2, -14, 4, 18, color), times(6, (index) => tier(5 - index)));
}

export const pinewood = (y, swell, size, top, foot) => {
    const level = skyline(y, swell);
    const trees = scatter(Math.round(2400 / size), y, y + 1, (x, _, random) => pine(x, level(x) + size * 0.25, size * random(0.7, 1.2), top));
    return [trees, ridge(y, swell, top, foot, { depth: 70 })];
};

/** A mass of leaves or blossom in dabs, lit from the top left. `colors` run from shade to light. */
export function foliage(x, y, radius, colors, dab = 5) {
    const random = seeded(Math.round(x * 3 + y));
    const dabs = (color, tone) => times(Math.round((radius / dab) ** 2 * (1.1 - tone * 0.28)), () => {
        const [dx, dy] = polar(0, 0, radius * (1 - tone * 0.14) * Math.sqrt(random()), random(0, 360));
        return circle(tenth(x + dx - tone * radius * 0.08), tenth(y + dy * 0.72 - tone * radius * 0.13), tenth(dab * random(0.6, 1.2)), color);
    });
    return [ellipse(x, y, radius * 0.88, radius * 0.62, colors[0]), colors.map(dabs)];
}

export const broadleaf = (x, y, size, colors, bark = '#4a2f22') => placed(x, y, size / 200,
    path('M-13 2Q-4 -30 -7 -66L-44 -108l5 -3L-3 -84L0 -140h5L7 -88L42 -116l3 4L9 -68Q6 -26 16 2Z', bark),
    [[-50, -112, 42], [52, -118, 42], [-22, -158, 44], [26, -160, 40], [0, -128, 38]].map(([dx, dy, radius]) => foliage(dx, dy, radius, colors, 4.5)));

export const cypress = (x, y, size, color) =>
    placed(x, y, size / 100, path('M0 -100C10 -76 18 -24 6 0H-6C-18 -24 -10 -76 0 -100Z', across(lighten(color, 0.14), darken(color, 0.25))));

export function palm(x, y, size, lean, leaves, bark) {
    const frond = (degrees) => turned(lean, -200, degrees, Math.abs(degrees) > 90 ? '1 -1' : 1,
        stroke('M0 0Q48 -30 96 8', leaves, 2.5),
        times(15, (index) => {
            const share = (index + 1) / 15;
            const [alongX, alongY] = [96 * share, -60 * share * (1 - share) + 8 * share * share];
            const length = 9 + 20 * Math.sin(share * 2.7);
            return path(`M${alongX - 7} ${alongY}l${length * 0.55} ${length}l${7 - length * 0.55} ${-length}l${length * 0.4} ${-length * 0.35}Z`, leaves);
        }));
    return placed(x, y, size / 200, path(`M-9 0Q-6 -120 ${lean - 4} -200h8Q8 -120 9 0Z`, bark), [28, -8, -48, -84, -128, -168, 156].map(frond));
}

export const blades = (count, top, bottom, length, ...colors) =>
    scatter(count, top, bottom, (x, y, random, index) => {
        const [tall, lean] = [length * random(0.5, 1), length * random(-0.3, 0.35)].map(tenth);
        return path(`M${x - 1.6} ${y}q0 ${-tall * 0.6} ${lean} ${-tall}q${2 - lean} ${tall * 0.4} ${3.2 - lean} ${tall}Z`, colors[index % colors.length]);
    });

export const daisy = (x, y, radius, color, heart = '#ffc93c', petals = 8) => turned(x, y, x * 7, radius / 10,
    times(petals, (petal) => ellipse(0, -5.8, 19 / petals, 4.4, { fill: color, transform: `rotate(${(petal * 360) / petals})` })), circle(0, 0, 2.6, heart));

/** Flowers that grow with their nearness. */
export const wildflowers = (count, top, ...colors) =>
    scatter(count, top, height, (x, y, random, index) =>
        daisy(x, y, (2.5 + (8 * (y - top)) / (height - top)) * random(0.7, 1.2), colors[index % colors.length], '#ffc93c', index % 2 ? 5 : 8));

export const leaf = (x, y, degrees, length, color, breadth = 22) => turned(x, y, degrees, length / 100,
    path(`M0 0C${-breadth * 1.5} -25 ${-breadth} -70 0 -100Z`, lighten(color, 0.1)),
    path(`M0 0C${breadth * 1.5} -25 ${breadth} -70 0 -100Z`, darken(color, 0.1)), line(0, 0, 0, -92, lighten(color, 0.25), 1.4));

export function rose(x, y, radius, color) {
    const whorl = (ring) => times(5, (petal) => turned(0, 0, petal * 72 + ring * 40, 0.74 ** ring,
        path('M0 4C-42 -10 -34 -46 -6 -47q6 -4 12 0C34 -46 42 -10 0 4Z',
            { fill: linear([lighten(color, 0.3 - ring * 0.05), [0.55, darken(color, 0.2)]]), stroke: darken(color, 0.3), width: 0.9 })));
    return turned(x, y, x * 5, radius / 48, circle(2, 4, 48, fade('black', 0.14)), times(5, whorl), circle(0, 0, 4, darken(color, 0.4)));
}

export const boulder = (x, y, size, color) => placed(x, y, size / 100,
    ellipse(8, 2, 56, 10, fade('black', 0.22)),
    path('M-50 0L-44 -30L-18 -54L16 -50L42 -28L50 0Q0 10 -50 0Z', { fill: color, stroke: color, width: 5 }),
    path('M-44 -30L-18 -54L16 -50L4 -28L-24 -18Z', lighten(color, 0.18)), path('M16 -50L42 -28L50 0L12 5L4 -28Z', darken(color, 0.22)));

/** Rows of a crop that run from a point on the horizon to the bottom edge: `draw(x, y, nearness, row, random)`. */
export function cropRows(x, y, gap, draw) {
    const random = seeded(y);
    return times(36, (step) => {
        const nearness = 0.05 + (step / 34) ** 2;
        return times(61, (row) => {
            const along = x + (row - 30) * gap * nearness;
            return Math.abs(along - width / 2) < 300 && draw(tenth(along), tenth(y + (nearness - 0.05) * (height - y)), nearness, row, random);
        });
    });
}

export function cottage(x, y, scale, { wall, roof, pane = '#ffd980' }) {
    return placed(x, y, scale, rect(22, -66, 9, 24, darken(wall, 0.3)), rect(-8, -30, 56, 30, darken(wall, 0.2)),
        path('M-44 0V-30L-24 -54L-4 -30V0Z', wall), path('M-24 -57H34L54 -28H-2Z', roof), stroke('M-48 -27L-24 -56', roof, 4),
        rect(-29, -19, 10, 19, darken(wall, 0.6)), circle(-24, -35, 4, pane), [8, 28].map((left) => rect(left, -21, 10, 11, pane)));
}

// Water

export const ripples = (top, bottom, color, count = 70) =>
    scatter(count, top, bottom, (x, y, random) => {
        const nearness = 0.35 + (y - top) / (bottom - top);
        return ellipse(x, y, random(10, 26) * nearness, nearness, color);
    });

/** The path of light under a low sun or moon. */
export const glitter = (x, top, bottom, color) =>
    scatter(60, top, bottom, (offset, y, random) => {
        const nearness = (y - top) / (bottom - top);
        return ellipse(x + (offset / width - 0.5) * (36 + 90 * nearness), y, random(8, 24), 1.2, fade(color, tenth(0.8 - 0.6 * nearness)));
    });

/** A view, and a lake from `y` down that mirrors it. */
export const mirrored = (y, water, ...view) => [
    view,
    clip(rect(0, y, width, height - y, {}), band(y, height, water, water), blur(1.6, group(`translate(0 ${2 * y}) scale(1 -1)`,
        clip(rect(0, 0, width, y, {}), view))), band(y, height, fade(water, 0.3), fade(water, 0.95))),
    ripples(y, height, fade(mix(water, 'white', 0.8), 0.25)),
];
