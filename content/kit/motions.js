// Ready motions for a part. Each fits itself to the length of the animation; those that loop end as they began.
import { times } from './shapes.js';

/** Keys of a sine wave between two values. `phase` shifts it by a fraction of a cycle. */
export function wave(seconds, from, to, { cycles = 1, phase = 0 } = {}) {
    const [low, high] = [[from].flat(), [to].flat()];
    const steps = cycles * (phase === 0 ? 2 : 12);
    return times(steps + 1, (step) => {
        const share = (1 - Math.cos(2 * Math.PI * ((cycles * step) / steps + phase))) / 2;
        const values = low.map((value, index) => value + (high[index] - value) * share);
        return [(seconds * step) / steps, ...values, phase === 0 ? 'smooth' : 'linear'];
    });
}

export const pulse = (scale = 1.08, timing) => (seconds) => ({ scale: wave(seconds, 1, scale, timing) });
export const bob = (height = 10, timing) => (seconds) => ({ move: wave(seconds, [0, 0], [0, height], timing) });
export const sway = (degrees = 6, timing) => (seconds) => ({ rotate: wave(seconds, -degrees, degrees, timing) });
export const flicker = (low = 0.4, timing) => (seconds) => ({ alpha: wave(seconds, 1, low, timing) });
export const spin = (degrees = 360) => (seconds) => ({ rotate: [[0, 0], [seconds, degrees, 'linear']] });

/** Grows from nothing with an overshoot. */
export const popIn = ({ at = 0, length = 0.35 } = {}) => ({ scale: [[at, 0], [at + length, 1, 'backOut']] });

/** Fades in, stays, and is gone by the end. */
export const appear = ({ at = 0, rise = 0.15, fall = 0.3, alpha = 1 } = {}) => (seconds) => {
    const squeeze = Math.min(1, (seconds - at) / (rise + fall));
    return { alpha: [[at, 0], [at + rise * squeeze, alpha], [seconds - fall * squeeze, alpha], [seconds, 0]] };
};

/** A rattle that dies away. */
export const wiggle = (degrees = 10, { at = 0, length = 0.6 } = {}) => ({
    rotate: [0, 1, -0.9, 0.7, -0.45, 0.2, 0].map((share, step) => [at + (length * step) / 6, degrees * share]),
});

/** Shows a part's arts one after another. */
export const flipbook = (count, { at = 0, length } = {}) => (seconds) => ({
    frame: times(count, (index) => [at + ((length ?? seconds - at) * index) / count, index]),
});
