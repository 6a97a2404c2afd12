// Which painting each background shows, and the thumbnails of all of them.
import { fade, linear, picture, rect } from '#kit';
import { fishParts } from '../aquarium/fish.js';
import { aquariums } from '../aquarium/tanks.js';
import { placed, turned } from './brushes.js';
import { enlargement, height, width } from './canvas.js';
import * as festivals from './festivals.js';
import * as landscapes from './landscapes.js';
import { city, forest, monsters } from './living.js';
import * as materials from './materials.js';
import * as places from './places.js';
import { cellHeight, cellWidth, thumbnails } from './thumbnail.js';

const stills = {
    0: materials.felt, 1: materials.denim, 2: materials.walnut, 3: materials.damask, 4: materials.leather, 5: materials.marble,
    6: landscapes.dunes, 7: landscapes.meadow, 8: landscapes.aurora, 9: landscapes.mistyRanges, 10: materials.decoFans,
    11: materials.bamboo, 12: landscapes.cosmos, 13: materials.tartan, 14: places.lighthouse, 15: materials.indigoWaves,
    16: materials.mosaic, 17: landscapes.alpineLake, 18: landscapes.jungle, 19: landscapes.terraces, 20: landscapes.savanna,
    21: landscapes.balloons, 25: places.koiPond, 26: landscapes.lavender, 27: places.tulipFields, 31: places.pagodaLake, 32: places.castle,
    // The events, from Father's Day to Mother's Day.
    33: festivals.fishingTrip, 34: festivals.beach, 35: festivals.gala, 36: festivals.mapleLane, 37: festivals.hauntedHill,
    38: festivals.harvest, 39: festivals.christmasEve, 40: festivals.swanLake, 41: festivals.blossomTime, 42: festivals.flowerGarden,
};
const animated = { 22: monsters, 23: city, 24: forest };

const fileOf = (id) => `GameLayer/GameLayerBG/GameLayerBG${id}.webp`;

// A locked cell hides its middle under the padlock and its foot under the price, and a scene's houses, boats and
// creatures stand near its foot. So a scene is lifted above the price and stands on its own reflection there.
const liftedBy = 28;
const flatOnes = new Set([0, 1, 2, 3, 4, 5, 10, 13, 15, 16]);  // cloths, woods and patterns: no foot to lift

const lowerPart = (drawing, id) => {
    const scale = cellWidth / drawing.w;
    if (flatOnes.has(Number(id))) return drawing.at(cellWidth / 2, cellHeight, { scale, anchor: [0.5, 1] });
    const horizon = cellHeight - liftedBy;
    return [
        drawing.at(cellWidth / 2, horizon, { scale, anchor: [0.5, 1] }),
        drawing.at(cellWidth / 2, horizon, { scale: [scale, -scale], anchor: [0.5, 1] }),
        rect(0, horizon, cellWidth, liftedBy, linear([fade('#04121c', 0.35), fade('#04121c', 0.7)])),
    ];
};

for (const [id, drawing] of Object.entries(stills)) picture(fileOf(id), drawing);
for (const [id, scene] of Object.entries(animated)) picture(fileOf(id), scene.painting);

/** A skeleton's part as layers, standing still. */
const atRest = ({ arts: [drawing], x = 0, y = 0, rotation = 0, scale = 1, alpha = 1, pivot, children }) =>
    alpha > 0 && turned(x, -y, rotation, [scale].flat().join(' '), drawing?.at(0, 0, { anchor: pivot }), children.map(atRest));

const stillOf = ({ painting, parts }) => painting.with(placed(width / 2, height, 1 / enlargement, parts.map(atRest)));

/** Three of the fish that live in each aquarium, and where they swim in its thumbnail. */
const residents = { 28: [0, 1, 3], 29: [7, 8, 12], 30: [13, 10, 11] };
const swimming = [[250, 840, '1.7'], [560, 990, '-1.4 1.4'], [300, 1120, '1.1']];
const stocked = (id) => aquariums[id].with(residents[id].map((fish, index) => placed(...swimming[index], atRest(fishParts[fish]))));

const views = [
    ...Object.entries(stills),
    ...Object.entries(animated).map(([id, scene]) => [id, stillOf(scene)]),
    ...Object.keys(aquariums).map((id) => [id, stocked(id)]),
];
thumbnails(Object.fromEntries(views.map(([id, drawing]) => [`bg_${id}`, lowerPart(drawing, id)])));
