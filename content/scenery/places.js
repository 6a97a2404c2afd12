// Gardens, shores and buildings.
import { blur, circle, clip, ellipse, fade, faded, line, linear, lit, mix, path, rect, times } from '#kit';
import { moon, stroke, sun } from '../puzzle/scenes/stagecraft.js';
import { across, band, blades, boulder, cloud, cottage, crags, cropRows, daisy, flock, foliage, glitter, light, mirrored, mist, pine, pinewood, placed, ridge, ripples, sky, starfield, turned, wisps } from './brushes.js';
import { grain, painting, scatter, vignette, wash } from './canvas.js';

export const cherryPinks = ['#d9709c', '#f5a0bf', '#ffd9e6'];

const tower = path('M-24 0L-14 -130H14L24 0Z', '#fbf2e4');

export const lighthouse = painting(
    sky(800, '#142452', '#3f4f8c', '#b8749a', '#ffb98a'), starfield(480, 90), sun(120, 796, 30, '#ffd9a0'), wisps(6, 640, 770, '#ffc9b4'),
    band(800, 1040, '#b8809a', [0.25, '#3f5890'], '#0f2450'), ripples(802, 1040, fade('#c9d4ff', 0.25), 110), glitter(120, 802, 960, '#ffd9a0'),
    placed(200, 822, 0.8, path('M0 -44V-4H-22ZM3 -36L18 -4H3Z', '#fbe6d6'), path('M-22 -1H22L15 6H-16Z', '#26244a')),
    blur(3, path('M372 672L-20 600V700Z', across(fade('#fff3c0', 0), fade('#fff3c0', 0.55)))),
    ellipse(400, 925, 170, 14, fade('#dce6ff', 0.35)), boulder(400, 912, 190, '#3a3654'), boulder(290, 925, 84, '#443f5e'), boulder(475, 940, 120, '#2c2a48'),
    path('M312 838Q340 806 400 808T490 824V846Q400 826 312 838Z', '#35584f'), cottage(428, 820, 0.62, { wall: '#ecdcd0', roof: '#a83a3f' }),
    placed(372, 820, 1, tower, clip(tower, [-108, -56].map((y) => rect(-30, y, 60, 26, '#d0403f')), rect(-24, -130, 48, 130, across([0.35, fade('#241c50', 0)], fade('#241c50', 0.5)))),
        rect(-11, -158, 22, 26, '#ffeeb0'), stroke('M-20 -132H20M-19 -132v-10H19v10M-11 -158v26M11 -158v26', '#26244a', 2), path('M-16 -157L0 -175L16 -157Z', '#a82f3a'),
        rect(-5, -17, 10, 17, { fill: '#3a2a44', r: 3 }), light(0, -147, 90, '#fff3c0', 0.7)), flock(250, 730, '#2c2a54'));

const koi = (x, y, degrees, scale, skin, patch) => {
    const body = path('M0 -52C20 -50 20 -6 10 18Q4 38 -10 54Q-4 30 -10 12C-20 -14 -18 -50 0 -52Z', skin);
    const fins = 'M12 -26q24 2 26 22q-16 2 -25 -10ZM-13 -26q-24 2 -26 22q16 2 26 -10ZM-8 48q12 14 4 38q-8 -10 -12 -18q-12 4 -24 0q14 -16 32 -20Z';
    return turned(x, y, degrees, scale, blur(4, ellipse(10, 6, 15, 52, fade('#021c24', 0.5))), path(fins, fade(skin, 0.6)), body,
        clip(body, [[2, -38, 10], [-9, -12, 14], [10, 8, 11], [-2, 34, 7]].map(([dx, dy, radius]) => ellipse(dx, dy, radius, radius * 1.15, patch))),
        [-9, 10].map((dx) => circle(dx, -42, 1.7, '#1a1a24')), stroke('M1 -18Q4 0 0 18', fade('white', 0.5), 1.5));
};
const lilyPad = (x, y, radius) => turned(x, y, x * 3 + y, radius / 40, circle(3, 4, 41, fade('#021c24', 0.3)),
    path('M0 0L-8 -39A40 40 0 1 0 8 -39Z', { fill: lit(radius % 2 ? '#3f9450' : '#5aa850', 0.14), stroke: '#8ac96c', width: 1.2 }),
    times(8, (rib) => turned(0, 0, 40 + rib * 40, 1, line(0, 0, 0, -33, fade('#1c5a34', 0.35), 1.1))));
const lotus = (x, y, radius) => ['#e8709f', '#ffa8c9', '#ffe6f0'].map((color, ring) => daisy(x, y, radius * (1 - ring * 0.22), color, '#ffd23c', 10 - ring));

export const koiPond = painting(
    wash('#08384a', [0.7, '#12707a'], '#0a4a56'), grain('#5fd0c9', 0.14, '0.008 0.02', { octaves: 3, hardness: 4 }),
    faded(0.22, scatter(60, 780, 1040, (x, y, random) => ellipse(x, y, random(8, 20), random(7, 13), random.pick(['#04242e', '#5fa8a0'])))),
    koi(180, 780, 50, 1.05, '#fff6ea', '#f0502c'), koi(305, 835, 235, 0.95, '#ffa82e', '#fff0d0'), koi(330, 680, -60, 0.55, '#f0683c', '#26242e'),
    [[232, 738], [110, 560]].map(([x, y]) => times(4, (ring) => circle(x, y, 16 + ring * 17, { stroke: fade('#c9fff5', 0.24 - ring * 0.055), width: 1.5 }))),
    [[20, 700, 41], [44, 860, 58], [128, 925, 37], [30, 980, 49], [452, 760, 46], [430, 905, 61], [336, 975, 40], [470, 660, 25], [200, 1020, 45]].map((pad) => lilyPad(...pad)),
    lotus(56, 850, 38), lotus(420, 890, 32), lotus(448, 752, 20), vignette(0.5, '#02161e'));

const sail = (degrees) => turned(0, -104, degrees, 1, rect(2, -92, 20, 72, { fill: fade('#fff6e4', 0.9), stroke: '#5a3a28', width: 1.2 }),
    times(5, (bar) => line(2, -80 + bar * 12, 22, -80 + bar * 12, '#8c6a4c', 0.9)), line(0, 0, 0, -95, '#4a2f22', 3));
const windmill = (x, y, scale) => placed(x, y, scale, path('M-32 0L-17 -98H17L32 0Z', across('#b8704a', '#5f3628')), path('M-21 -96Q0 -136 21 -96Z', '#3f3a44'),
    rect(-38, -36, 76, 4, '#3f2a22'), rect(-7, -22, 14, 22, { fill: '#2f5a48', r: 4 }), rect(-4, -66, 8, 12, '#fff0c9'), [28, 118, 208, 298].map(sail), circle(0, -104, 5, '#2f2420'));
const tulipColors = ['#e8384a', '#ffc92e', '#f576a8', '#fff0e0', '#a04fc9', '#ff8a2e'];
const tulips = (x, y, nearness, row, random) => {
    const color = tulipColors[row % tulipColors.length];
    return [ellipse(x, y, 46 * nearness, 14 * nearness + 1, nearness < 0.2 ? color : mix(color, '#1f5a2c', Math.min(1, nearness * 1.8))),
        nearness >= 0.16 && times(7, (index) => placed(Math.round(x + (index - 3 + random(-0.4, 0.4)) * 13 * nearness), Math.round(y - random(0, 22) * nearness), nearness.toFixed(2),
            line(0, 0, 0, 22, '#3f8f3c', 2), path('M-7 -14L-3 -10L0 -16L3 -10L7 -14C10 6 -10 6 -7 -14Z', lit(color))))];
};

export const tulipFields = painting(
    sky(790, '#2c6cb4', '#6cb0e0', '#eaf2e0'), wisps(4, 320, 580, 'white', 0.22), cloud(110, 680, 1.15), cloud(430, 730, 0.8), cloud(250, 762, 0.5),
    scatter(16, 788, 792, (x, y, random) => foliage(x, y, random(12, 22), ['#4f8c70', '#74a87c'], 3)), band(795, 1040, '#6ca850', '#1c4a26'),
    windmill(110, 799, 0.42), windmill(352, 803, 1), cropRows(220, 802, 108, tulips));

const pagoda = (x, y, scale) => placed(x, y, scale, line(0, -170, 0, -222, '#d9a84c', 3), times(5, (storey) => {
    const [half, floor] = [30 - storey * 3.4, -storey * 35];
    return [rect(-half, floor - 26, half * 2, 26, across('#d9483a', '#8c242c')), [-0.5, 0.2].map((share) => rect(half * share, floor - 17, half * 0.3, 12, '#ffd9a0')),
        path(`M${-half - 24} ${floor - 29}q20 2 32 -13H${half - 8}q12 15 32 13q-5 8 -14 8H${-half - 10}q-9 0 -14 -8Z`, '#2c2a48')];
}));
const volcano = path('M-60 830C60 790 130 720 172 650l14 4l12 -4l18 3C260 720 330 790 470 830Z', linear(['#5a62a4', '#c49cc0']));

export const pagodaLake = painting(
    mirrored(828, '#3a4488', sky(820, '#34408c', '#8a78b8', '#f7b4bc', '#ffe0c9'), sun(290, 690, 44, '#ffb8a0'), wisps(5, 560, 720, '#ffe0e0'),
        volcano, clip(volcano, path('M100 640V722l40 -14l6 20l22 -26l10 30l16 -30l18 26l8 -24l26 20l4 -14l40 10V640Z', across('#fff3f5', '#cfc4ec'))),
        mist(800, 26, '#ffe0dc'), pinewood(826, 3, 20, '#5a548c', '#5a548c')),
    path('M230 1040Q280 900 490 872V1040Z', '#26284c'), pagoda(396, 905, 1.05),
    [[470, 915, 52], [330, 945, 44], [410, 985, 62], [0, 925, 60], [70, 965, 58], [-10, 1000, 60], [150, 1010, 60], [300, 1005, 56], [480, 1010, 56], [60, 1040, 64], [230, 1040, 62], [380, 1050, 60]].map((mass) => foliage(...mass, cherryPinks, 4)));

const turret = (x, top, breadth) => [
    rect(x - breadth / 2, top, breadth, -top, across('#b4a8d9', '#5f5498')), rect(x - breadth / 2 - 2, top, breadth + 4, 5, '#cfc4ec'),
    path(`M${x - breadth / 2 - 5} ${top}Q${x - 4} ${top - breadth * 0.7} ${x} ${top - breadth * 1.7}Q${x + 4} ${top - breadth * 0.7} ${x + breadth / 2 + 5} ${top}Z`, across('#4f74c9', '#232c70')),
    path(`M${x} ${top - breadth * 1.7}v-12l12 4l-11 4Z`, '#ff7a8c'), times(Math.floor(-top / 42), (floor) => rect(x - 2.5, top + 13 + floor * 26, 5, 11, { fill: '#ffdc82', r: 2.5 })),
];

export const castle = painting(
    mirrored(862, '#141a4c', sky(850, '#0e1240', '#2c2a78', '#7a54a8', '#e894b4'), starfield(700), moon(104, 660, 32), wisps(5, 660, 780, '#d9b4e6', 0.35),
        crags(800, 30, '#5a4a98', '#a874b0'), light(300, 770, 340, '#ffd0a8', 0.4),
        placed(300, 842, 1, turret(-30, -122, 22), turret(34, -108, 20), turret(2, -150, 28), rect(-48, -82, 96, 82, across('#a498cf', '#665aa0')),
            times(5, (pane) => rect(pane * 17 - 37, -72, 6, 13, { fill: '#ffdc82', r: 3 })), rect(-80, -44, 160, 44, across('#9488c4', '#584e90')),
            times(13, (merlon) => rect(merlon * 12 - 76, -50, 7, 7, '#8478b4')), turret(-80, -66, 26), turret(80, -66, 26), path('M-12 0V-20a12 12 0 0 1 24 0V0Z', '#ffcf70')),
        path('M150 864Q190 836 230 840H380Q430 838 470 864Z', '#232456'), [[190, 44], [172, 30], [412, 50], [436, 34]].map(([x, size]) => pine(x, 858, size, '#1a1c4a'))),
    ridge(1000, 16, '#0e1234', '#080a22'), pine(20, 1010, 250, '#0a0e2c'), pine(76, 1020, 140, '#0a0e2c'), blades(90, 1000, 1040, 50, '#0a0e2c'));
