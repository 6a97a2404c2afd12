// Open country, each under a quiet sky.
import { blur, circle, clip, darken, ellipse, fade, faded, icon, lighten, line, linear, lit, mix, path, radial, rect, times } from '#kit';
import { frond, stroke, sun } from '../puzzle/scenes/stagecraft.js';
import { band, blades, boulder, broadleaf, cloud, cottage, crags, cropRows, cypress, daisy, flock, foliage, leaf, light, mirrored, mist, palm, pine, pinewood, placed, ridge, sky, skyline, starfield, summit, sunbeams, turned, wildflowers, wisps } from './brushes.js';
import { grain, painting, scatter, vignette, wash } from './canvas.js';

export const summerGreens = ['#23683a', '#3f8f42', '#74b84e'];
const silhouette = (name, x, y, size, color, flip) => icon(name, size).tinted(color).at(x, y, { anchor: [0.5, 0.95], flip });

const dune = (x, y, sunny, shady) => placed(x, y, 1,
    path('M-520 150C-260 130 -120 30 0 0C110 20 240 110 520 140V400H-520Z', linear([sunny, [0.6, darken(sunny, 0.2)]])),
    path('M0 0C50 40 -50 70 20 120S160 200 120 400H520V140C240 110 110 20 0 0Z', linear([shady, [0.7, fade(shady, 0.3)]])));

export const dunes = painting(
    sky(760, '#27265e', '#6a3f80', '#d9706e', '#ffc98a'), starfield(420, 90), sun(130, 700, 40, '#ffe2a8'), wisps(4, 560, 670, '#ffc4a0'),
    dune(390, 700, '#eea070', '#b06468'), dune(70, 745, '#f0a060', '#a85458'),
    ridge(838, 6, '#e08a4c', '#b85e3c'),
    [[255, 62], [322, 54], [382, 48]].map(([x, size]) => silhouette('camel', x, skyline(838, 6)(x) + 2, size, '#4a2234')),
    dune(130, 868, '#e8924a', '#863c44'), times(9, (row) => stroke(`M-10 ${930 + row * 14}q40 -16 70 -12t70 -10`, fade('#863c44', 0.22), 1.6)),
    grain('#5a2430', 0.1, 0.7));

export const meadow = painting(
    sky(760, '#2468b8', '#4f9fdc', '#c4ecf2'), wisps(4, 300, 560, 'white', 0.2), cloud(90, 690, 1.1), cloud(400, 640, 0.8), cloud(270, 735, 0.6),
    ridge(750, 20, '#86bcb0', '#b4dcb4'), ridge(790, 24, '#8cc866', '#5aa850'), cottage(110, 800, 0.6, { wall: '#fff3dc', roof: '#c9523c', pane: '#4a6a8a' }),
    ridge(850, 16, '#9ad458', '#2f7f3a', { depth: 190 }), ellipse(375, 872, 84, 11, fade('#14502a', 0.35)), broadleaf(365, 870, 210, summerGreens),
    blades(300, 890, 1050, 26, '#5aa844', '#86c850', '#2f7a38'), wildflowers(90, 872, 'white', '#ffe066', '#ff8a8a'));

const veil = (y, color, phase) => blur(3, times(122, (beam) => {
    const tall = 230 + 50 * Math.sin(beam * 0.5) * Math.sin(beam * 0.13);
    const foot = y + 36 * Math.sin(beam / 19 + phase) + 14 * Math.sin(beam / 6) - beam * 0.6;
    return rect(beam * 4 - 4, foot - tall, 4, tall, linear([fade('#8a5cf0', 0), [0.45, fade('#5a8ce0', 0.16)], [0.76, fade(color, 0.62)], fade(color, 0)]));
}));

export const aurora = painting(
    mirrored(830, '#082440', sky(830, '#060e2a', '#0a2248', '#14586a'), starfield(760), faded(0.5, veil(560, '#4fe0d0', 3)), veil(725, '#5cf5a8', 0.4),
        summit(110, 715, '#2c5078', '#143654', '#a8d8e0'), summit(340, 740, '#2c5078', '#143654', '#a8d8e0'), pinewood(826, 3, 30, '#08202f', '#08202f')),
    ridge(945, 20, '#7fb0c8', '#23486c'), [[26, 960, 190], [82, 975, 120], [452, 975, 160]].map((tree) => pine(...tree, '#061c2a', '#4f819c')));

export const mistyRanges = painting(
    sky(700, '#3d5590', '#8a86b4', '#f7c9b4'), sun(330, 650, 30, '#fff0d6'), flock(150, 620, '#4a4f80'),
    crags(690, 34, '#a898bc', '#ecc4bc'), crags(745, 42, '#7f7cac', '#d0b4c0'), crags(805, 38, '#565f94', '#a8a0bc'),
    pinewood(872, 24, 40, '#35467a', '#7f88ac'), mist(915, 40, '#c4bcd4', 0.35), pinewood(965, 26, 90, '#182850', '#101a38'));

const planetRing = (outline) => [[132, 12, 0.5], [150, 16, 0.8], [167, 5, 0.45]].map(([radius, breadth, opacity]) =>
    path(outline(radius, radius * 0.24), { stroke: fade('#f2d4b0', opacity), width: breadth * 0.55, 'stroke-linecap': 'butt' }));

export const cosmos = painting(
    wash('#080a26', '#17124a', '#2a1252'), light(90, 660, 620, '#b03cb0', 0.45), light(420, 480, 560, '#2478d0', 0.35), light(380, 900, 460, '#e0587a', 0.3),
    grain('#080a26', 0.6, 0.008, { octaves: 5, hardness: 3 }), starfield(1040, 380),
    turned(300, 770, -18, 1, planetRing((rx, ry) => `M${-rx} 0A${rx} ${ry} 0 0 1 ${rx} 0`),
        clip(circle(0, 0, 88, {}), circle(0, 0, 88, '#eeb070'),
            blur(2, times(9, (belt) => stroke(`M-95 ${belt * 21 - 92}q95 30 190 0`, ['#c9744a', '#fbdca8', '#d98c5a'][belt % 3], 6 + (belt % 4) * 3))),
            circle(0, 0, 89, radial([[0.35, fade('#1a0c3c', 0)], fade('#1a0c3c', 0.92)], [0.32, 0.26, 0.8]))),
        planetRing((rx, ry) => `M${-rx} 0A${rx} ${ry} 0 0 0 ${rx} 0`)),
    circle(78, 720, 21, radial(['#b8ecf5', '#3f7fc0', '#141c50'], [0.3, 0.3, 0.8])),
    light(200, 1000, 560, '#7fa8ff', 0.3), ellipse(180, 1130, 480, 210, linear(['#7a74b4', [0.3, '#241f54']])),
    [[80, 962, 34], [250, 950, 22], [380, 990, 40], [190, 1005, 28]].map(([x, y, radius]) =>
        ellipse(x, y, radius, radius * 0.26, { fill: linear(['#241f54', '#46407f']), stroke: fade('#a8a4dc', 0.4), width: 1.5 })));

const lavenderBush = (x, y, nearness, _, random) => [
    ellipse(x, y, 46 * nearness, 32 * nearness, linear([mix('#b894dc', '#7a52c4', nearness), mix('#8a6cb8', '#2f2060', nearness)])),
    nearness > 0.16 && times(20, () => turned(x, y + 10 * nearness, Math.round(random(-68, 68)), nearness.toFixed(2),
        ellipse(0, -Math.round(random(22, 52)), 2.4, 8, random.pick(['#c4a0f2', '#9a70e0', '#6a46b4'])))),
];

export const lavender = painting(
    sky(760, '#3f4a9c', '#9a7cc0', '#f5a8a8', '#ffe0a8'), sun(170, 722, 26), wisps(6, 540, 690, '#ffd9c9'),
    ridge(745, 14, '#a884b4', '#d9a8b4'), band(772, 1040, '#8a8a62', '#26382c'), foliage(440, 762, 30, ['#3f5a48', '#5f7a50'], 3),
    cottage(365, 777, 0.8, { wall: '#f7dcb4', roof: '#b85a44' }), [[300, 74], [282, 54], [46, 48], [62, 36]].map(([x, size]) => cypress(x, 778, size, '#35523f')),
    cropRows(190, 778, 122, lavenderBush), mist(778, 22, '#ffd9c0', 0.3));

export const alpineLake = painting(
    mirrored(810, '#0f6484', sky(780, '#1f5ca8', '#4f9cd6', '#d0eef2'), wisps(4, 380, 600, 'white', 0.25), cloud(400, 665, 0.8),
        summit(60, 665, '#7f9cc4', '#b0d0e0'), summit(420, 680, '#7f9cc4', '#b0d0e0'), summit(240, 610, '#62789f', '#9cc0d4'),
        pinewood(796, 6, 26, '#3f7f78', '#3f7f78'), pinewood(812, 2, 38, '#1c5a4c', '#1c5a4c')),
    placed(290, 885, 1, ellipse(0, 9, 46, 4, fade('#06303f', 0.4)), path('M-48 -10Q0 2 48 -10Q42 8 26 8H-26Q-42 8 -48 -10Z', lit('#d9482f')), stroke('M-48 -10Q0 2 48 -10', '#ffe0b0', 2)),
    ridge(985, 18, '#3f7f40', '#123c2a'), pine(22, 990, 280, '#0f3f34'), pine(84, 1000, 160, '#17523c'), boulder(420, 985, 96, '#66727f'), boulder(352, 996, 48, '#7a8590'),
    blades(110, 1000, 1050, 36, '#2f6f38', '#5a9a44'));

const bigLeaf = (x, y, degrees, scale, color) => turned(x, y, degrees, scale, stroke('M0 0V120', darken(color, 0.2), 4),
    [1, -1].map((side) => placed(0, 0, `${side} 1`, [[8, 128, 50], [-2, 98, 68], [-16, 72, 74], [-32, 48, 72], [-48, 24, 68], [-56, 4, 70]].map(([along, angle, length]) =>
        leaf(0, along, angle, length, side > 0 ? darken(color, 0.12) : color, 19)))), ellipse(0, -26, 21, 46, color), line(0, 12, 0, -104, lighten(color, 0.3), 2));
const hibiscus = (x, y, radius, color) => [daisy(x, y, radius, linear([lighten(color, 0.25), darken(color, 0.3)]), '#7a0f2e', 5), line(x, y, x + radius * 0.4, y - radius * 0.5, '#ffe28a', 3)];

export const jungle = painting(
    wash('#06302e', [0.65, '#17705c'], '#06302a'),
    blur(2, faded(0.4, palm(90, 900, 330, 40, '#0a4a40', '#0a4a40'), palm(400, 900, 260, -36, '#0a4a40', '#0a4a40'))), sunbeams('#d0ffc0', 0.1),
    [[-20, 160, 125], [500, 170, 235], [-20, 860, 42], [500, 840, -40], [150, 990, -12], [330, 1000, 14]].map((place) => frond(...place, '#126044')),
    [[30, 900, 30, 1.2, '#1f8450'], [452, 900, -34, 1.3, '#1a7a54'], [240, 1010, 4, 1.1, '#1a7448'], [110, 1020, 24, 1.15, '#3aa058'], [390, 1030, -24, 1.1, '#48a850']].map((place) => bigLeaf(...place)),
    stroke('M490 792Q420 800 330 778', '#3f2a1c', 9), icon('parrot', 124).at(384, 752), hibiscus(84, 872, 34, '#ff4f6e'), hibiscus(140, 916, 24, '#ff9a3c'), hibiscus(420, 930, 28, '#ff4f6e'),
    vignette(0.5, '#021412'));

const acacia = (x, y, scale, color) => placed(x, y, scale,
    stroke('M0 0Q4 -40 -4 -62L-52 -108M-4 -62L6 -116M0 -48Q30 -70 62 -104M-28 -84L-22 -116', color, 5), path('M-8 2L-3 -56H4L9 2Z', color),
    placed(0, -116, '1 0.36', [[-58, 14, 44], [0, -18, 62], [64, 20, 42]].map((mass) => foliage(...mass, [color], 6))));

export const savanna = painting(
    sky(830, '#3a1c4c', '#8c2f4c', '#e0622f', '#ffc04f'), sun(250, 765, 82, '#ffdc7a'), wisps(6, 600, 790, '#b8403c', 0.5), flock(110, 660, '#4a1a2a'),
    crags(826, 12, '#b8502f', '#d9783a'), acacia(60, 846, 0.42, '#70281f'), ridge(866, 5, '#3a1418', '#1a080f'), acacia(392, 868, 1.35, '#2a0e14'),
    silhouette('giraffe', 250, 868, 112, '#2a0e14'), silhouette('elephant', 140, 871, 74, '#2a0e14'), silhouette('elephant', 76, 871, 42, '#2a0e14'),
    blades(200, 868, 884, 15, '#2a0e14'), blades(150, 960, 1050, 70, '#4a1c1a', '#62281c'));

const paddy = (step) => {
    const [y, swell] = [770 + step * (14 + step * 1.1), 12 + step];
    const edge = `M-10 ${y + swell}C90 ${y - swell * 2} 190 ${y + swell * 2.2} 300 ${y}S440 ${y - swell} 490 ${y + swell * 0.4}V1050H-10Z`;
    const isFlooded = step % 3 === 1;
    return path(edge, { fill: linear(isFlooded ? ['#f5e6b8', '#6fb8b8'] : ['#3f8440', mix('#c4dc6a', '#6cb040', step / 11)], [0, y - swell, 0, y + 34], { pixels: true }), stroke: '#2c6236', width: 2 + step * 0.7 });
};
const karst = (x, y, breadth, top, foot) =>
    path(`M${x - breadth} 830C${x - breadth * 0.4} 780 ${x - breadth * 0.62} ${y} ${x} ${y}S${x + breadth * 0.45} 770 ${x + breadth} 830Z`, linear([top, foot]));

export const terraces = painting(
    sky(760, '#23707f', '#6cb0a8', '#f5ecc0'), sun(250, 660, 26), [[150, 650], [330, 670], [470, 630]].map(([x, y]) => karst(x, y, 80, '#7fb4a4', '#dce6c0')),
    [[50, 610], [400, 660], [215, 715]].map(([x, y]) => karst(x, y, 86, '#3f8478', '#b4d4ac')), mist(770, 36, '#f5f5dc'), flock(290, 610, '#f7fbef'),
    times(11, paddy), palm(420, 850, 100, -18, '#1c5a38', '#4a3a26'), cottage(372, 852, 0.62, { wall: '#c99a5c', roof: '#6e4a2a', pane: '#3f2a1a' }), blades(120, 1020, 1060, 60, '#2f7434', '#5a9c3c'));

const balloon = (x, y, scale, ...colors) => {
    const envelope = 'M-11 62C-20 44 -52 26 -52 -8A52 52 0 0 1 52 -8C52 26 20 44 11 62Z';
    return placed(x, y, scale, stroke('M-10 62L-6 78M10 62L6 78', '#4a3028', 1.2), rect(-8, 76, 16, 12, { fill: lit('#8c5a30'), r: 2 }),
        [1, 0.76, 0.46, 0.15].map((share, gore) => placed(0, 0, `${share} 1`, path(envelope, colors[gore % colors.length]))),
        path(envelope, radial([fade('white', 0.3), [0.45, fade('#3a1c50', 0)], fade('#3a1c50', 0.45)], [0.3, 0.28, 0.8])));
};
const cloudBank = (y, scale, color, shade) => [scatter(6, y - 14, y + 10, (x, top, random) => cloud(x, top, scale * random(0.8, 1.2), color, shade)), band(y, 1040, fade(shade, 0), [0.02, shade], shade)];

export const balloons = painting(
    sky(840, '#2f58a8', '#6c94d6', '#f2c0c9', '#ffe6bc'), sun(230, 815, 34), wisps(5, 420, 700, '#ffe6e6', 0.3),
    cloudBank(865, 0.9, '#fff0dc', '#eebcc4'), balloon(236, 690, 0.3, '#8a6cd6', '#ffe9c9'), cloudBank(935, 1.3, '#ffe6dc', '#cca4cc'),
    balloon(112, 720, 0.68, '#1f9aa8', '#fff3d6'), balloon(362, 745, 1.35, '#e8484f', '#ffd25c', '#f58a3c', '#fff3d6'), cloudBank(1020, 1.7, '#f2d4e0', '#9c8cc4'));
