// The garden in which the merge event plays.
import { art, circle, ellipse, fade, glow, icon, inner, linear, metal, path, rect, seeded, times } from '#kit';

/** Sky, hills and a flowery meadow. */
export function garden(w, h) {
    const random = seeded(12);
    const hill = (left, crest, right, colors) =>
        path(`M0 ${h * left}Q${w * 0.3} ${h * crest} ${w * 0.55} ${(h * (left + right)) / 2}T${w} ${h * right}V${h}H0Z`, linear(colors));
    const cloud = (x, y, r) => [[-1, 0.2, 0.7], [0, -0.15, 1], [1.1, 0.2, 0.75]].map(([dx, dy, k]) => circle(x + dx * r, y + dy * r, r * k, 'white'));
    const flower = () => {
        const [x, y, color] = [random(0, w), random(0.72, 1) * h, random.pick(['white', '#ffd9ec', '#fff3a0'])];
        return [circle(x, y, 3.6, color), circle(x, y, 1.4, '#f0a114')];
    };
    return art(
        w,
        h,
        rect(0, 0, w, h, linear(['#4fb4f2', [0.6, '#d4f3ff']])),
        glow(h * 1.2, '#fff6c8').at(w * 0.82, h * 0.12),
        icon('rainbow', h * 0.62).at(w - h * 0.25, h * 0.36, { opacity: 0.55 }),
        cloud(w * 0.2, h * 0.17, h * 0.075),
        cloud(w * 0.72, h * 0.2, h * 0.055),
        hill(0.56, 0.36, 0.5, ['#a5dd8a', '#6fbf62']),
        hill(0.62, 0.78, 0.68, ['#7fd04f', '#3c9a3a']),
        ellipse(w * 0.12, h * 0.72, h * 0.18, h * 0.03, fade('black', 0.15)),
        icon('deciduous-tree', h * 0.58).at(w * 0.12, h * 0.45),
        times(46, flower),
    ).clipped();
}

/** A drawing as a framed picture for a dialog. */
export const framed = (drawing) =>
    drawing.clipped(26).with(inner(drawing.w, drawing.h, 2.5, 26, { stroke: metal(), width: 5 }));
