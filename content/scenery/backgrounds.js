// Which painting each background shows, and the thumbnails of all of them.
import { picture } from '#kit';
import { aquariums } from '../aquarium/tanks.js';
import * as festivals from './festivals.js';
import * as landscapes from './landscapes.js';
import { city, forest, monsters, stillOf } from './living.js';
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
const lowerPart = (drawing) => drawing.at(cellWidth / 2, cellHeight, { scale: cellWidth / drawing.w, anchor: [0.5, 1] });

for (const [id, drawing] of Object.entries(stills)) picture(fileOf(id), drawing);
for (const [id, scene] of Object.entries(animated)) picture(fileOf(id), scene.painting);

const views = [...Object.entries({ ...stills, ...aquariums }), ...Object.entries(animated).map(([id, scene]) => [id, stillOf(scene)])];
thumbnails(Object.fromEntries(views.map(([id, drawing]) => [`bg_${id}`, lowerPart(drawing)])));
