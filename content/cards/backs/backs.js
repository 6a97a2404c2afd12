// The thirty-six backs, in the order of their ids.
import { icon, sheet } from '#kit';
import { eventBacks } from './events.js';
import * as patterns from './patterns.js';
import { back } from './printing.js';
import * as scenes from './scenes.js';

const designs = [
    patterns.royal,
    patterns.guilloche,
    patterns.tartan,
    scenes.mountains,
    patterns.honeycomb,
    scenes.lighthouse,
    patterns.deco,
    patterns.peacock,
    patterns.roseWindow,
    scenes.aurora,
    scenes.balloons,
    scenes.kitten,
    patterns.waves,
    patterns.marquetry,
    patterns.mosaic,
    scenes.reef,
    patterns.porcelain,
    patterns.pixels,
    scenes.desert,
    scenes.blossoms,
    scenes.jungle,
    scenes.owl,
    patterns.mandala,
    patterns.zodiac,
    scenes.voyage,
    scenes.castle,
    ...eventBacks,
];

sheet('GameLayer/CardBack/CardBack', {
    ...Object.fromEntries(designs.map((design, id) => [`cardback_${id}`, back(design)])),
    FishBlue: icon('fish', 64), // the trail of a jumping card
});
