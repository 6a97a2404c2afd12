// The cells of the themes screen, stored at the size they are shown at.
import { art, clip, fade, inner, sheet } from '#kit';

export const [cellWidth, cellHeight] = [136, 198];

const framed = (layers) =>
    art(cellWidth, cellHeight, clip(inner(cellWidth, cellHeight, 1.5, 14, 'white'), layers),
        inner(cellWidth, cellHeight, 1.5, 14, { stroke: fade('white', 0.85), width: 3 }));

/** Takes the layers of each cell by the name of its frame. */
export const thumbnails = (cells) =>
    sheet('AlertLayer/Bg', Object.fromEntries(Object.entries(cells).map(([name, layers]) => [name, framed(layers)])), { texture: 'webp' });
