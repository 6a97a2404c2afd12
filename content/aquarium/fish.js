// The fourteen fish, and the bubbles that a touch leaves.
import { circle, ellipse, fade, part, path, rect, seeded, skeleton, times } from '#kit';
import { fishSkeleton } from './anatomy.js';
import { airBubble } from './seabed.js';

const band = (x, width, color, edge) => {
    const outline = `M${x} -120Q${x + 26} 0 ${x} 120`;
    return [edge && path(outline, { stroke: edge, width: width + 8 }), path(outline, { stroke: color, width })];
};
const bands = (count, from, to, width, color) => times(count, (i) => band(from + ((to - from) * i) / (count - 1), width, color));
const stripe = (y, width, color, arch = 0) => path(`M-110 ${y}Q0 ${y + arch} 110 ${y}`, { stroke: color, width });
function spots(count, radius, color, seed) {
    const random = seeded(seed);
    return times(count, (i) => circle(-90 + (140 * (i + random())) / count, random(-60, 60), radius * random(0.6, 1.2), color));
}
const scales = (color) =>
    times(48, (i) => path(`M${-72 + (i % 8) * 15 + (i & 8 ? 7 : 0)} ${-54 + (i >> 3) * 18}q-9 8 0 16`, { stroke: color, width: 2 }));
const feeler = (outline, color) => path(outline, { stroke: color, width: 3 });

const species = {
    Fish1: { length: 125, depth: 54, colors: ['#ff9a2e', '#f0650f'], fins: '#ff8a1f', edge: '#2a1a14', tail: ['fan', 58], pace: 1.2,
        marks: [band(30, 20, 'white', '#2a1a14'), band(-28, 24, 'white', '#2a1a14'), band(-96, 12, 'white', '#2a1a14')] },
    Fish2: { length: 150, depth: 60, colors: ['#2f7bff', '#1c46cf'], fins: '#ffd630', tail: ['fork', 62], crest: 16, keel: 10,
        marks: [path('M60 -28Q-20 -62 -96 0Q-40 -14 -10 6Q14 -4 -6 -22Q20 -30 60 -28Z', '#131b52')] },
    Fish3: { length: 108, depth: 74, snout: 16, colors: ['#fff04a', '#ffc400'], fins: '#ffe138', tail: ['fan', 44], crest: 36, keel: 30,
        pace: 1.4, marks: [ellipse(-76, 0, 10, 4, 'white')] },
    Fish4: { length: 132, depth: 46, colors: ['#c256f0', '#8a2bd0'], fins: '#ffc93a', tail: ['fork', 58], crest: 22, pace: 1.3,
        marks: [path('M-110 -60H-4Q-26 0 -4 60H-110Z', '#ffcf33'), spots(12, 3, '#ffe27a', 4)] },
    Fish5: { length: 128, depth: 36, colors: ['#5d8aa6', '#dff3f7'], fins: '#bfe8f2', tail: ['fork', 54], crest: 18, keel: 12, pace: 1,
        marks: [rect(-110, 2, 130, 40, { fill: '#f2364a', r: 16 }), stripe(-6, 13, '#27e3ff', -10)] },
    Fish6: { length: 100, depth: 72, snout: 8, colors: ['#f6f3e6', '#cfd8dc'], fins: '#f3e3a6', tail: ['fork', 56], crest: 76, keel: 74,
        pace: 2, marks: bands(3, 22, -76, 17, '#26282f') },
    LionFish: { length: 150, depth: 50, colors: ['#fbe9d6', '#f2cfae'], fins: '#e58a62', edge: '#8f2a1c', tail: ['fan', 58], crest: 74,
        spines: 7, keel: 30, pectoral: 84, pace: 2.2, marks: bands(8, 70, -100, 11, '#a8331f') },
    RainbowWrasse: { length: 160, depth: 42, snout: 8, colors: ['#1fc49a', '#7fe7d2'], fins: '#ff7ab8', tail: ['fork', 60], crest: 18,
        pace: 1.2, marks: [stripe(-22, 10, '#2d68f0', -14), stripe(-4, 11, '#ff8b26'), stripe(12, 8, '#ffe13d', 10), stripe(26, 7, '#f45fa8', 14)] },
    BettaSplendens: { length: 165, depth: 36, colors: ['#2440c4', '#22a3dd'], fins: '#e8284b', edge: '#ffb3c4', tail: ['veil', 92], crest: 66,
        keel: 84, pace: 2.4, marks: scales(fade('#aef0ff', 0.55)) },
    PearlGourami: { length: 170, depth: 56, colors: ['#8d86ad', '#c9b9c9', '#ff9440'], fins: '#c7a9c9', tail: ['fan', 62], keel: 40, pace: 2,
        marks: [spots(70, 3.4, fade('white', 0.85), 9), stripe(0, 5, '#3a3048')],
        extras: [feeler('M36 46Q20 110 -40 128', '#ffa04e'), feeler('M44 42Q40 104 -8 140', '#ffa04e')] },
    AfricanButterfly: { length: 175, depth: 40, colors: ['#a07a3c', '#ecd9a0'], fins: '#dfae5c', tail: ['veil', 66], crest: 14, pectoral: 96,
        pace: 1.8, marks: spots(22, 7, '#5a3a18', 3),
        extras: times(3, (i) => feeler(`M${20 - i * 12} 32Q${10 - i * 16} 80 ${-14 - i * 16} ${104 - i * 8}`, '#e9c984')) },
    SaddleButterfly: { length: 155, depth: 76, snout: 22, colors: ['#dfe9f2', '#f7f7ef'], fins: '#ffcb2e', tail: ['fan', 42], crest: 24,
        keel: 22, marks: [times(5, (i) => stripe(14 + i * 11, 2.5, '#5f8fe0', 12)), ellipse(-44, -52, 62, 46, { fill: '#1b1d29', stroke: 'white', width: 9 }),
            ellipse(92, 36, 46, 30, '#ffb326')] },
    RF_BlackKitty: { length: 170, depth: 52, colors: ['#3a3f5c', '#1b1d30'], fins: '#4b5078', edge: '#c9d2ff', tail: ['veil', 76], crest: 48,
        spines: 3, pace: 2.1, marks: [ellipse(30, 52, 70, 28, '#f3eee6'), spots(16, 3, '#ffd76a', 6)],
        extras: times(3, (i) => feeler(`M88 12Q122 ${6 + i * 16} 146 ${4 + i * 26}`, '#f3eee6')) },
    RF_FarmersFish: { length: 170, depth: 62, colors: ['#ffc14d', '#f08a24'], fins: '#6cc94a', tail: ['fork', 68], crest: 42, spines: 5, pace: 1.7,
        marks: [rect(-110, -8, 132, 90, '#3f76c9'), band(2, 12, '#3f76c9'), circle(14, 0, 6, '#ffe27a'),
            rect(-52, 8, 34, 26, { stroke: '#cfe2ff', width: 2, r: 5, 'stroke-dasharray': '4 4' })] },
};
// How briskly each beats its tail when touched (1 is the usual), and how long its wriggle lasts where the game waits
// longer or shorter than a second for it.
const temperaments = {
    Fish1: { tempo: 1.3 }, Fish2: { tempo: 1.1 }, Fish3: { tempo: 1 }, Fish4: { tempo: 1.2 }, Fish5: { tempo: 1.4 },
    Fish6: { tempo: 0.75 }, LionFish: { tempo: 0.7, trick: 0.9 }, RainbowWrasse: { tempo: 1.5, trick: 1.2 },
    BettaSplendens: { tempo: 0.65 }, PearlGourami: { tempo: 0.8 }, AfricanButterfly: { tempo: 0.85 },
    SaddleButterfly: { tempo: 0.9 }, RF_BlackKitty: { tempo: 0.95 }, RF_FarmersFish: { tempo: 1.05, trick: 0.9 },
};
export const fishParts = Object.entries(species).map(([name, fish]) =>
    fishSkeleton(`MapEffect/Fish/${name}/${name}`, { ...fish, ...temperaments[name] }),
);

const random = seeded(15);
skeleton('MapEffect/TouchBubble/TouchBubble', { active: 0.9 }, times(9, (i) => {
    const [x, end] = [random(-70, 70), random(0.65, 0.9)];
    return part(airBubble(40), { alpha: 0, scale: random(0.4, 1) }, {
        move: [[0, 0, 0], [0.25, x, random(0, 40), 'out'], [end, x + random(-20, 20), random(100, 190), 'in']],
        alpha: [[i * 0.01, 0], [0.12, 1], [end - 0.15, 1], [end, 0]],
    });
}));
