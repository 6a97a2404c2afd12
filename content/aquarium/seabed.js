// What the aquariums are furnished with.
import {
    art, blur, circle, darken, ellipse, fade, faded, group, lighten, line, linear, lit, path, polar, polygon, radial, rect, seeded, times,
} from '#kit';

export const [width, height] = [768, 1664];

export const airBubble = (size) =>
    art(size, size,
        circle(size / 2, size / 2, size / 2 - 2, { fill: radial([[0.6, fade('white', 0.04)], fade('white', 0.4)]), stroke: fade('white', 0.7), width: 1.5 }),
        ellipse(size * 0.35, size * 0.32, size * 0.1, size * 0.07, fade('white', 0.9)));

/** Water from the surface to the floor, with sunbeams slanting in from the top left. */
export function water(colors, beamColor = 'white') {
    const beam = linear([fade(beamColor, 0.22), fade(beamColor, 0)]);
    const beams = [[-20, 70], [130, 44], [250, 96], [430, 50], [560, 80]].map(([x, w]) =>
        polygon([[x, 0], [x + w, 0], [x + w * 2.4 + 230, 1350], [x + 230, 1350]], beam));
    return [rect(0, 0, width, height, linear(colors)), blur(14, beams)];
}

/** A rolling bank whose crest lies around `y`. */
export function bank(y, roll, fill, seed) {
    const random = seeded(seed);
    const crest = times(5, (i) => `S${i * 192 + 30} ${y + random(-roll, roll)} ${i * 192 + 110} ${y + random(-roll, roll) / 2}`);
    return path(`M-90 ${y}${crest.join('')}V${height}H-90Z`, fill);
}

export function boulder(x, y, w, h, color) {
    const outline = `M${x - w / 2} ${y}C${x - w * 0.56} ${y - h * 0.8} ${x - w * 0.2} ${y - h * 1.08} ${x + w * 0.08} ${y - h}` +
        `S${x + w * 0.58} ${y - h * 0.6} ${x + w / 2} ${y}Q${x} ${y + h * 0.14} ${x - w / 2} ${y}Z`;
    return [
        blur(6, ellipse(x + 10, y + 4, w * 0.58, h * 0.13, fade('#02233f', 0.35))),
        path(outline, linear([lighten(color, 0.25), color, darken(color, 0.35)], [0.2, 0, 0.8, 1])),
        blur(5, ellipse(x - w * 0.14, y - h * 0.74, w * 0.18, h * 0.1, fade('white', 0.22))),
    ];
}

export function pebbles(top, count, colors, seed) {
    const random = seeded(seed);
    return times(count, () => {
        const size = random(3, 9);
        return ellipse(random(0, width), random(top, height), size * 1.4, size, { fill: lit(random.pick(colors)), opacity: 0.8 });
    });
}

/** A coral that forks upwards from a point. */
export function branchCoral(x, y, size, color, seed) {
    const random = seeded(seed);
    const grow = (from, angle, length, depth) => {
        const to = polar(...from, length, angle + random(-8, 8));
        const twig = { outline: `M${from}Q${polar(...from, length * 0.6, angle * 1.5)} ${to}`, girth: size * (0.04 + 0.009 * depth) };
        if (depth === 0) return [twig];
        return [twig, ...[-1, 1].flatMap((side) => grow(to, angle * 0.6 + side * random(20, 36), length * random(0.7, 0.95), depth - 1))];
    };
    const twigs = grow([x, y], 0, size * 0.27, 3);
    const coat = (stroke, share) => twigs.map(({ outline, girth }) => path(outline, { stroke, width: girth * share }));
    const shade = linear([lighten(color, 0.25), color, darken(color, 0.3)], [x, y - size, x, y], { pixels: true });
    return [coat(darken(color, 0.3), 1.25), coat(shade, 1), faded(0.3, group('translate(-3 -2)', blur(1.5, coat('white', 0.25))))];
}

export const tubeSponges = (x, y, size, color) =>
    [[-0.3, 0.62], [0.3, 0.76], [0, 1]].map(([offset, tall]) => {
        const [cx, top, r] = [x + offset * size, y - tall * size, size * 0.16];
        const side = linear([lighten(color, 0.25), color, darken(color, 0.35)], [0, 0, 1, 0]);
        return [
            path(`M${cx - r} ${top}Q${cx - r} ${y} ${x + offset * size * 0.5 - r * 0.6} ${y}h${r * 1.2}Q${cx + r} ${y} ${cx + r} ${top}Z`, side),
            ellipse(cx, top, r, r * 0.42, { fill: darken(color, 0.55), stroke: lighten(color, 0.4), width: 4 }),
        ];
    });

/** One ribbon of weed, standing on the middle of its bottom edge. */
export function frond(tall, color, bend = 1) {
    const side = (x) => `C${x + 34 * bend} ${tall * 0.72} ${x - 36 * bend} ${tall * 0.42} ${40 + 8 * bend} 3`;
    return art(80, tall,
        path(`M26 ${tall}${side(14)}C${66 - 36 * bend} ${tall * 0.42} ${66 + 34 * bend} ${tall * 0.72} 50 ${tall}Z`, linear([lighten(color, 0.3), color, darken(color, 0.35)])),
        path(`M38 ${tall}${side(40)}`, { stroke: fade('white', 0.18), width: 2 }));
}
