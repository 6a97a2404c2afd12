// Ready effects: each gives a part for a skeleton, and takes the fields of a pose (x, y, scale...) besides its own.
// Those that play once start `at` a time, take `length` seconds (or the rest of the animation) and end invisible.
import { seeded } from '../builder/random.js';
import { art } from './Art.js';
import { fade, palette } from './color.js';
import { glow, rays, ring, sparkle } from './lights.js';
import { pulse, spin } from './motions.js';
import { linear } from './paint.js';
import { part } from './parts.js';
import { group, polar, rect, times } from './shapes.js';

const light = '#ffe9a0';

/** Tracks written for the times 0 to 1, stretched over a part of the animation. */
const once = (at, length, tracks) => (seconds) => {
    const span = Math.max(0, Math.min(length ?? seconds, seconds - at));
    const stretch = (keys) => keys.map(([time, ...fields]) => [at + time * span, ...fields]);
    return Object.fromEntries(Object.entries(tracks).map(([name, keys]) => [name, stretch(keys)]));
};

/** Samples `stateAt(progress)` over one cycle that starts at `phase`, jumping back where the cycle ends. */
const cycling = (phase, stateAt, steps = 12) => (seconds) => {
    const marks = times(steps + 1, (step) => step / steps);
    const moments = [
        ...[phase, ...marks.filter((mark) => mark > phase)].map((progress) => [progress - phase, progress]),
        ...[...marks.filter((mark) => mark < phase), phase].map((progress) => [progress + 1 - phase, progress]),
    ];
    const keysOf = (name) => moments.map(([time, progress]) => [time * seconds, ...stateAt(progress)[name], 'linear']);
    return Object.fromEntries(Object.keys(stateAt(0)).map((name) => [name, keysOf(name)]));
};

/** Sparkles (or copies of `art`, one or a list) that fly outwards and fade. */
export function sparkleBurst({ count = 12, radius = 120, size = 44, at = 0, length, seed = 1, ...options } = {}) {
    const { color = light, art: pieces = sparkle(size, color), ...pose } = options;
    const random = seeded(seed);
    const children = times(count, (index) => {
        const target = polar(0, 0, radius * random(0.55, 1), ((index + random(-0.3, 0.3)) * 360) / count);
        const end = random(0.75, 1);
        const flight = {
            move: [[0, 0, 0], [end, ...target, 'snap']],
            scale: [[0, 0.2], [0.2, random(0.6, 1.1), 'out'], [end, 0.25, 'in']],
            rotate: [[0, 0], [end, random(-140, 140), 'out']],
            alpha: [[0, 0], [0.06, 1], [0.6 * end, 1], [end, 0]],
        };
        return part(random.pick([pieces].flat()), { alpha: 0 }, once(at, length, flight));
    });
    return part(null, { ...pose, children });
}

/** A soft light that swells and is gone. */
export function flash({ size = 260, color = light, at = 0, length = 0.5, ...pose } = {}) {
    const swell = { scale: [[0, 0.3], [1, 1.2, 'snap']], alpha: [[0, 0], [0.15, 1], [1, 0]] };
    const flare = part(glow(128, color), { scale: size / 128, alpha: 0, additive: true }, once(at, length, swell));
    return part(null, { ...pose, children: flare });
}

/** A ring that runs outwards. */
export function shockwave({ size = 260, color = light, at = 0, length = 0.6, ...pose } = {}) {
    const spread = { scale: [[0, 0.15], [1, 1, 'out']], alpha: [[0, 0], [0.1, 1], [1, 0]] };
    return part(ring(size, color), { alpha: 0, additive: true, ...pose }, once(at, length, spread));
}

/** Turning rays over a breathing glow; they advance by `steps` pairs of rays in one loop. */
export function rotatingRays({ size = 400, color = light, count = 12, steps = 1, ...pose } = {}) {
    const beams = part(rays(size, color, { count }), { additive: true }, spin((steps * 720) / count));
    const core = part(glow(128, color), { scale: size / 190, alpha: 0.6, additive: true }, pulse(1.15));
    return part(null, { ...pose, children: [beams, core] });
}

/** A gleam that crosses an art. Give it the pose of the part that shows the art, or make it that part's child. */
export function shineSweep(shape, { at = 0, length = 0.6, frames = 12, ...pose } = {}) {
    const { w, h } = shape;
    const band = Math.max(24, Math.min(w, h) * 0.55);
    const gleam = linear([fade('white', 0), fade('white', 0.75), fade('white', 0)], [0, 0, 1, 0]);
    const arts = times(frames, (index) => {
        const x = ((w + 0.4 * h) * (index + 0.5)) / frames;
        return art(w, h, group(`translate(${x} 0) skewX(-22)`, rect(-band / 2, 0, band, h, gleam))).masked(shape);
    });
    const sweep = {
        frame: times(frames, (index) => [index / frames, index]),
        alpha: [[0, 0], [0.1, 1], [0.9, 1], [1, 0]],
    };
    return part(arts, { alpha: 0, additive: true, ...pose }, once(at, length, sweep));
}

/** Stars that come and go at places in an area, or at the given `points`. Loops. */
export function twinkles({
    count = 6,
    width = 200,
    height = 200,
    size = 40,
    color = light,
    seed = 1,
    ...options
} = {}) {
    const random = seeded(seed);
    const anywhere = () => [random(-0.5, 0.5) * width, random(-0.5, 0.5) * height];
    const { points = times(count, anywhere), ...pose } = options;
    const blink = (progress) => {
        const brightness = Math.max(0, Math.sin(2 * Math.PI * progress));
        return { scale: [brightness], alpha: [Math.min(1, 2 * brightness)], rotate: [180 * progress] };
    };
    const children = points.map(([x, y], index) =>
        part(sparkle(size, color), { x, y, scale: random(0.6, 1), alpha: 0 }, cycling(index / points.length, blink)),
    );
    return part(null, { ...pose, children });
}

/** Copies of an art (or of several) that cross an area by `travel` in one loop: snow, petals, bubbles, dust. */
export function drift(pieces, { count = 16, width = 768, height = 1280, seed = 1, ...options } = {}) {
    const { travel = [0, -height / 2], wander = 24, turn = 0, sizes = [0.5, 1], additive, ...pose } = options;
    const random = seeded(seed);
    const children = times(count, (index) => {
        const [x, y] = [((index + random()) / count - 0.5) * width, random(-0.5, 0.5) * height];
        const [beat, degrees] = [random(0, 2 * Math.PI), turn * random(0.5, 1) * random.pick([-1, 1])];
        const stateAt = (progress) => ({
            move: [travel[0] * (progress - 0.5) + wander * Math.sin(beat + 9 * progress), travel[1] * (progress - 0.5)],
            rotate: [degrees * (progress - 0.5)],
            alpha: [Math.min(1, 6 * progress, 6 * (1 - progress))],
        });
        const place = { x, y, scale: random(...sizes), alpha: 0, additive };
        return part(random.pick([pieces].flat()), place, cycling(random(), stateAt, 24));
    });
    return part(null, { ...pose, children });
}

/** Paper (or copies of `art`) that is shot up and flutters down. */
export function confetti({
    count = 40,
    width = 700,
    rise = 380,
    fall = 600,
    at = 0,
    length,
    seed = 1,
    ...options
} = {}) {
    const { gold, red, blue, green, pink, purple } = palette;
    const papers = [gold, red, blue, green, pink, purple].map((fill) =>
        art(14, 22, rect(1, 1, 12, 20, { fill, r: 2 })),
    );
    const { art: pieces = papers, ...pose } = options;
    const random = seeded(seed);
    const children = times(count, () => {
        const [x, top, peak] = [random(-0.5, 0.5) * width, rise * random(0.35, 1), random(0.2, 0.32)];
        const flips = Math.round(random(5, 10));
        const flight = {
            move: [
                [0, 0, 0],
                [peak, x * 0.8, top, 'out'],
                [1, x, top - fall * random(0.7, 1), 'in'],
            ],
            rotate: [
                [0, random(0, 360)],
                [1, random(-720, 720), 'linear'],
            ],
            scale: times(flips + 1, (flip) => [flip / flips, 1, flip % 2 ? 0.25 : 1]),
            alpha: [
                [0, 0],
                [0.03, 1],
                [0.8, 1],
                [1, 0],
            ],
        };
        return part(random.pick([pieces].flat()), { alpha: 0 }, once(at, length, flight));
    });
    return part(null, { ...pose, children });
}
