// How a fish is drawn and how it swims. Every piece is an art of the same size with the fish's middle at its centre,
// facing right; the body is 200 long, from x = -100 to 100.
import {
    art, circle, clip, darken, ellipse, fade, group, lighten, line, linear, part, path, polar, rect, skeleton, sway, times,
    wave,
} from '#kit';

const [width, height] = [400, 320];
const piece = (...layers) => art(width, height, group(`translate(${width / 2} ${height / 2})`, layers));

/** A piece cut down to a box, as a part that turns about a joint. Children are placed from their parent's joint. */
function jointed(drawing, [x, y, w, h], joint, parentJoint, motion, children = []) {
    const pivot = [(joint[0] - x) / w, (joint[1] - y) / h];
    const pose = { x: joint[0] - parentJoint[0], y: parentJoint[1] - joint[1], pivot, children };
    return part(drawing.cropped(x + width / 2, y + height / 2, w, h), pose, motion);
}

const outlineOf = ({ depth, snout = 0 }) =>
    `M${100 + snout} 4C${88 - snout} ${-depth * 0.55} 50 ${-depth} 8 ${-depth}C-42 ${-depth} -72 -18 -100 -13V13` +
    `C-72 18 -42 ${depth * 0.95} 8 ${depth * 0.95}C52 ${depth * 0.95} ${90 - snout} ${depth * 0.55} ${100 + snout} 4Z`;

const tails = {
    fan: (s) => `M-88 -12L${-100 - s * 0.7} ${-s * 0.62}Q${-100 - s * 1.25} 0 ${-100 - s * 0.7} ${s * 0.62}L-88 12Z`,
    fork: (s) => `M-88 -12Q-120 ${-s * 0.6} ${-100 - s} ${-s * 0.75}Q${-100 - s * 0.2} 0 ${-100 - s} ${s * 0.75}Q-120 ${s * 0.6} -88 12Z`,
    veil: (s) =>
        `M-88 -12C-120 ${-s} ${-100 - s} ${-s * 1.05} ${-100 - s * 0.92} ${-s * 0.35}Q${-100 - s * 0.7} 0 ${-100 - s * 0.95} ${s * 0.4}` +
        `C${-100 - s} ${s * 1.15} -115 ${s * 1.1} -88 12Z`,
};

/** A see-through fin with rays that spread from its root. */
function fin(outline, [x, y], color, edge = darken(color, 0.35)) {
    const rays = times(40, (ray) => line(x, y, ...polar(x, y, 240, ray * 9), fade(darken(color, 0.4), 0.35), 1.6));
    return piece(path(outline, { fill: fade(color, 0.92) }), clip(path(outline, 'white'), rays), path(outline, { stroke: edge, width: 3 }));
}

function backFin({ depth, crest = 30, spines }, side) {
    const [root, tip] = [side * depth * 0.6, side * (depth + crest)];
    if (!spines) return `M52 ${root}C36 ${tip} -30 ${tip} -72 ${tip * 0.82}Q-58 ${side * depth * 0.6} -74 ${side * 14}Z`;
    const points = times(spines, (tooth) => {
        const x = 44 - (112 * tooth) / (spines - 1);
        return `L${x - 22} ${tip * (1 - 0.25 * (tooth / spines - 0.3) ** 2 * 4)}L${x - 12} ${side * depth * 0.8}`;
    });
    return `M56 ${root}${points.join('')}L-74 ${side * 14}Z`;
}

function body(fish) {
    const { depth, colors, snout = 0, marks = [] } = fish;
    const outline = outlineOf(fish);
    const [eyeX, eyeY] = [64, -depth * 0.2];
    const roundness = linear([fade('white', 0.28), [0.35, fade('white', 0)], [0.7, fade('#02233f', 0)], fade('#02233f', 0.3)]);
    return piece(
        path(outline, linear(colors)),
        clip(path(outline, 'white'), marks),
        path(outline, { fill: roundness, stroke: darken(colors[0], 0.5), width: 3 }),
        path(`M44 ${-depth * 0.35}Q30 0 46 ${depth * 0.45}`, { stroke: fade('black', 0.2), width: 2.5 }),
        path(`M${97 + snout} 8Q${90 + snout / 2} 15 ${82 + snout / 2} 12`, { stroke: fade('black', 0.5), width: 2.5 }),
        ellipse(eyeX, eyeY, 13, 14, { fill: 'white', stroke: fade('black', 0.5), width: 1.5 }),
        circle(eyeX + 2, eyeY, 8.5, '#15202e'),
        circle(eyeX - 1, eyeY - 4, 3.2, 'white'),
    );
}

/** Tail beats in each animation: cruising, startled, a playful wriggle and a dart. */
const beats = { idle: 2, active: 4, active1: 3, quickly: 6 };
// A lively fish beats its tail more often in a fright and sweeps it less; a stately one the other way round.
// Cruising keeps two beats a loop, so that the loop closes.
const beatsOf = (animation, tempo) => (animation === 'idle' ? beats.idle : Math.max(2, Math.round(beats[animation] * tempo)));
const stroke = (degrees, phase, tempo) => (seconds, animation) => {
    const reach = (animation === 'idle' ? degrees : 1.6 * degrees) / Math.sqrt(tempo);
    return { rotate: wave(seconds, -reach, reach, { cycles: beatsOf(animation, tempo), phase }) };
};
const flap = (narrowest, phase, tempo) => (seconds, animation) => ({
    scale: wave(seconds, [1, 1], [narrowest, 1], { cycles: beatsOf(animation, tempo), phase }),
});

/** Declares the skeleton of a fish that is `length` long from nose to tail tip, and returns its root part. */
export function fishSkeleton(name, fish) {
    const { length, depth, fins, edge, tail: [tailKind, tailSize], pectoral = 36, extras = [], pace = 1.6 } = fish;
    const { tempo = 1, trick = 1 } = fish;
    const [waist, wrist, shoulder] = [[-10, 0], [-90, 0], [30, depth * 0.2]];
    const reach = depth + (fish.crest ?? 30) + 6;
    const whole = body(fish);
    const forward = linear([[0.42, fade('white', 0)], [0.48, 'white']], [0, 0, 1, 0]);
    const front = whole.masked(art(width, height, rect(0, 0, width, height, forward)));
    const [sx, sy] = shoulder;
    const paddle = `M${sx} ${sy}Q${sx - pectoral} ${sy - pectoral * 0.45} ${sx - pectoral * 1.15} ${sy + pectoral * 0.25}Q${sx - pectoral * 0.7} ${sy + pectoral * 0.85} ${sx} ${sy}Z`;
    const lowerFin = backFin({ depth: depth * 0.92, crest: fish.keel ?? 16 }, 1);
    const lowerReach = depth + (fish.keel ?? 16) + 6;

    const pieces = [
        jointed(fin(backFin(fish, -1), [30, 0], fins, edge), [-110, -reach, 180, reach], [0, 0], [0, 0], stroke(2.5, 0.2, tempo)),
        jointed(fin(lowerFin, [30, 0], fins, edge), [-90, 0, 160, lowerReach], [0, 0], [0, 0], stroke(2.5, 0.7, tempo)),
        part(null, { x: waist[0], children: [
            jointed(fin(tails[tailKind](tailSize), [-70, 0], fins, edge), [-104 - tailSize * 1.05, -tailSize, tailSize * 1.05 + 20, 2 * tailSize],
                wrist, waist, [stroke(9, 0.8, tempo), flap(0.72, 0.3, tempo)]),
            jointed(whole, [-104, -depth - 4, 104, 2 * depth + 8], waist, waist),
        ] }, [stroke(3.5, 0, tempo), flap(0.94, 0, tempo)]),
        extras.length > 0 && jointed(piece(extras), [-60, -20, 220, 170], shoulder, [0, 0], stroke(3, 0.4, tempo)),
        jointed(front, [-40, -depth - 4, 170, 2 * depth + 8], [0, 0], [0, 0]),
        jointed(fin(paddle, shoulder, lighten(fins, 0.15), edge), [sx - pectoral * 1.25, sy - pectoral / 2, pectoral * 1.25 + 4, 1.2 * pectoral],
            shoulder, [0, 0], [stroke(14, 0.5, tempo), flap(0.6, 0, tempo)]),
    ];
    const scale = length / (200 + tailSize);
    const temper = {
        idle: sway(1.5),
        active: { scale: [[0, 1], [0.12, 0.88, 1.12], [0.3, 1.08, 0.94], [0.5, 1]] },
        active1: (seconds) => ({ rotate: [[0, 0], [0.25 * seconds, -14], [0.6 * seconds, 12], [seconds, 0]] }),
        quickly: (seconds) => ({ scale: [[0, 1], [0.15 * seconds, 1.12, 0.9], [0.8 * seconds, 1.08, 0.94], [seconds, 1]] }),
    };
    const root = part(null, { scale, x: (scale * tailSize) / 2, children: pieces }, temper);
    // As long as the game waits before it swims on: a wriggle takes the fish's own trick time, a dart 0.3 + 0.6 seconds.
    skeleton(name, { idle: pace, active: 1, active1: trick, quickly: 0.9 }, root);
    return root;
}
