// Packs pictures into one texture, on shelves, the tallest first.
import { blankRaster, blit, rasterize } from './raster.js';

const largestSide = 4096;
const border = 1; // filled with the picture's own edge, so that filtering never reaches a neighbour

function shelve(sizes, width) {
    const places = [];
    let [x, y, height] = [0, 0, 0];
    const tallestFirst = [...sizes.keys()].sort((a, b) => sizes[b].height - sizes[a].height || a - b);
    for (const index of tallestFirst) {
        const [w, h] = [sizes[index].width, sizes[index].height];
        if (x + w + 2 * border > width) [x, y] = [0, height];
        places[index] = [x + border, y + border, w, h];
        x += w + 2 * border;
        height = Math.max(height, y + h + 2 * border);
    }
    return { width, height: Math.max(height, 1), places };
}

/** The smallest layout of a few widths: { width, height, places: [[x, y, width, height]] }. */
export function layOut(sizes) {
    const widest = Math.max(0, ...sizes.map((size) => size.width)) + 2 * border;
    const layouts = [widest, 256, 512, 768, 1024, 1536, 2048, 3072, largestSide]
        .filter((width) => width >= widest && width <= largestSide)
        .map((width) => shelve(sizes, width))
        .filter((layout) => layout.height <= largestSide)
        .sort((a, b) => a.width * a.height - b.width * b.height);
    if (layouts.length === 0) throw new Error(`the pictures do not fit into ${largestSide} pixels square`);
    return layouts[0];
}

function paste(raster, texture, [x, y, width, height]) {
    blit(raster, [0, 0, width, height], texture, x, y);
    blit(texture, [x, y, 1, height], texture, x - 1, y);
    blit(texture, [x + width - 1, y, 1, height], texture, x + width, y);
    blit(texture, [x - 1, y, width + 2, 1], texture, x - 1, y - 1);
    blit(texture, [x - 1, y + height - 1, width + 2, 1], texture, x - 1, y + height);
}

/** Draws [{ name, svg }] into a texture and gives each name's rectangle. Equal pictures share theirs. */
export async function packAtlas(pictures) {
    const distinct = [...new Map(pictures.map((picture) => [picture.svg, picture])).values()];
    const rasters = await Promise.all(
        distinct.map(({ name, svg }) => rasterize(svg).catch((error) => Promise.reject(Error(`${name}: ${error}`)))),
    );
    const { width, height, places } = layOut(rasters);
    const texture = blankRaster(width, height);
    rasters.forEach((raster, index) => paste(raster, texture, places[index]));
    const placeOf = new Map(distinct.map(({ svg }, index) => [svg, places[index]]));
    return { texture, rects: Object.fromEntries(pictures.map(({ name, svg }) => [name, placeOf.get(svg)])) };
}
