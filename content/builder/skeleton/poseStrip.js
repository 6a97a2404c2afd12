// An animation as a row of poses, for the preview. It plays the compiled data, as the game will.
import { art } from '../../kit/Art.js';
import { define } from '../../kit/definitions.js';
import { line, rect } from '../../kit/shapes.js';
import { valueAt } from './timeline.js';

const poseCount = 8;

const compose = ([a, b, c, d, e, f], [g, h, i, j, k, l]) => [
    ...[a * g + c * h, b * g + d * h],
    ...[a * i + c * j, b * i + d * j],
    ...[a * k + c * l + e, b * k + d * l + f],
];

/** Each bone's SVG matrix, in which y points down. */
function boneMatrices(bones, animation, time) {
    const matrices = {};
    for (const { name, parent, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1 } of bones) {
        const keyed = (track, rest) =>
            animation.bones[name]?.[track] ? valueAt(animation.bones[name][track], time) : rest;
        const [[dx, dy], [turn], [sx, sy]] = [keyed('translate', [0, 0]), keyed('rotate', [0]), keyed('scale', [1, 1])];
        const [cos, sin] = [Math.cos, Math.sin].map((ratio) => ratio(((rotation + turn) * Math.PI) / 180));
        const own = compose([cos, sin, -sin, cos, x + dx, -y - dy], [scaleX * sx, 0, 0, scaleY * sy, 0, 0]);
        matrices[name] = parent ? compose(matrices[parent], own) : own;
    }
    return matrices;
}

function quadsAt({ bones, slots, attachments }, animation, time) {
    const matrices = boneMatrices(bones, animation, time);
    return slots.flatMap((slot) => {
        const { color, attachment: frames } = animation.slots[slot.name] ?? {};
        const shown = frames ? (frames.findLast((key) => key.time <= time) ?? frames[0]).name : slot.attachment;
        const shade = color ? valueAt(color, time) : slot.color;
        if (!shown || shade[3] < 0.01) return [];
        const { region, x, y, width, height } = attachments[shown];
        const matrix = compose(matrices[slot.bone], [1, 0, 0, 1, x - width / 2, -y - height / 2]);
        const corners = [0, width].flatMap((u) => [0, height].map((v) => compose(matrix, [1, 0, 0, 1, u, v]).slice(4)));
        const isFlat = Math.abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]) < 1e-5;
        return isFlat ? [] : [{ region, matrix, corners, shade, additive: slot.blend === 'additive' }];
    });
}

function drawQuad({ region, matrix, shade: [r, g, b, alpha], additive }, regions) {
    const picture = r + g + b < 3 ? regions.get(region).multiplied([r, g, b]) : regions.get(region);
    const shared = define((id) => `<g id="${id}">${picture.clipped().body}</g>`);
    const blend = additive ? 'style="mix-blend-mode:screen"' : '';
    return `<use href="#${shared}" transform="matrix(${matrix})" opacity="${alpha}" ${blend}/>`;
}

export function poseStrip(skeleton, regions, name) {
    const animation = skeleton.animations[name];
    const poses = Array.from({ length: poseCount }, (_, index) =>
        quadsAt(skeleton, animation, (animation.duration * index) / (poseCount - 1)),
    );
    const corners = [[-20, -20], [20, 20], ...poses.flat().flatMap((quad) => quad.corners)];
    const extreme = (pick, axis) => corners.reduce((best, corner) => pick(best, corner[axis]), 0);
    const [left, top] = [extreme(Math.min, 0), extreme(Math.min, 1)];
    const [width, height] = [extreme(Math.max, 0) - left, extreme(Math.max, 1) - top];
    const origin = line(-8, 0, 8, 0, '#ff4fd8', 1.5) + line(0, -8, 0, 8, '#ff4fd8', 1.5);
    const cells = poses.map(
        (quads, index) =>
            rect(index * width, 0, width, height, index % 2 ? '#17382f' : '#1c4339') +
            `<g transform="translate(${index * width - left} ${-top})">` +
            `${quads.map((quad) => drawQuad(quad, regions)).join('')}${origin}</g>`,
    );
    return art(width * poseCount, height, cells);
}
