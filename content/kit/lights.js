// Light: for behind a hero picture, or for the additive parts of a skeleton.
import { art } from './Art.js';
import { fade } from './color.js';
import { radial } from './paint.js';
import { blur, circle, path, polar, polygon, times } from './shapes.js';

const warm = '#ffe9a0';

export function glow(size, color = warm) {
    const falloff = [1, 0.8, 0.48, 0.22, 0.07, 0].map((opacity) => fade(color, opacity));
    return art(size, size, circle(size / 2, size / 2, size / 2, radial(falloff)));
}

/** A sunburst of wide and narrow rays in turn. */
export function rays(size, color = warm, { count = 12 } = {}) {
    const middle = size / 2;
    const beam = (index) => {
        const [angle, half] = [(index * 360) / count, (index % 2 ? 55 : 100) / count];
        const edges = [angle - half, angle + half].map((degrees) => polar(middle, middle, middle, degrees));
        return polygon([[middle, middle], ...edges], 'white');
    };
    const falloff = radial([0.95, 0.8, 0.5, 0.2, 0].map((opacity) => fade(color, opacity)));
    const beams = art(size, size, blur(size / 220, times(count, beam)));
    return art(size, size, circle(middle, middle, middle, falloff)).masked(beams);
}

/** Rays over a glow. */
export const halo = (size, color = warm) =>
    art(size, size, glow(size * 0.9, color).faded(0.75), rays(size, color, { count: 16 }).faded(0.85));

/** A four-pointed glint. */
export function sparkle(size, color = warm) {
    const points = 'M50 2Q54 46 98 50Q54 54 50 98Q46 54 2 50Q46 46 50 2Z';
    return art(100, 100, glow(76, color).faded(0.8), path(points, radial([[0.12, 'white'], [0.55, color]]))).fit(size);
}

export function ring(size, color = warm) {
    const stops = [[0.55, fade(color, 0)], [0.84, fade(color, 0.4)], [0.92, color], [1, fade(color, 0)]];
    return art(size, size, circle(size / 2, size / 2, size / 2, radial(stops)));
}
