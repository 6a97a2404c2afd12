import { catalogue } from '../catalogue.js';
import { artFolder } from '../places.js';
import { attempt } from '../problems.js';
import { blankRaster, blit, encodePicture, rasterize } from '../raster.js';

/** An entry with its art and SVG. The art may be given as a function, to be drawn once all texts are known. */
export const drawn = (entry) =>
    attempt(`${entry.source}: ${entry.name}`, () => {
        const art = typeof entry.art === 'function' ? entry.art() : entry.art;
        if (!art?.toSvg) throw new Error('is not an art: wrap shapes in art(width, height, ...)');
        return { ...entry, art, svg: art.toSvg() };
    });

export const pictureJobs = () =>
    catalogue.pictures
        .map(drawn)
        .filter(Boolean)
        .map(({ name, source, art, svg }) => ({
            name,
            source,
            outputs: [`${artFolder}/${name}`],
            input: [svg],
            render: async () => [await encodePicture(name, await rasterize(svg))],
            samples: () => [{ label: name, source, art }],
        }));

function cutOut(whole, [name, [x, y, width, height]]) {
    if (x < 0 || y < 0 || x + width > whole.width || y + height > whole.height)
        throw new Error(`the piece "${name}" leaves the picture`);
    const piece = blankRaster(width, height);
    blit(whole, [x, y, width, height], piece, 0, 0);
    return encodePicture(name, piece);
}

export const cutJobs = () =>
    catalogue.cuts
        .map(drawn)
        .filter(Boolean)
        .map(({ name, source, svg, pieces }) => ({
            name,
            source,
            outputs: pieces.map(([file]) => `${artFolder}/${file}`),
            input: [svg, pieces],
            async render() {
                const whole = await rasterize(svg);
                return Promise.all(pieces.map((piece) => cutOut(whole, piece)));
            },
        }));
