// The 51 pictures of the collection, in the order in which they are won. Each fills 510 by 680 pixels.
import { art, times } from '#kit';
import { countryside } from './scenes/countryside.js';
import { homeLife } from './scenes/homeLife.js';
import { journeys } from './scenes/journeys.js';
import { height, width } from './scenes/stagecraft.js';
import { wilds } from './scenes/wilds.js';

const albums = [countryside, wilds, homeLife, journeys].map(Object.values);

/** One from each album in turn, so that no two neighbours are alike. */
export const drawings = times(albums[0].length, (page) => albums.map((album) => album[page]))
    .flat()
    .filter(Boolean)
    .map((layers) => art(width, height, layers).clipped());
