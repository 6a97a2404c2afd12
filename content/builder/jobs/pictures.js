import { catalogue } from '../catalogue.js';
import { artFolder } from '../places.js';
import { attempt } from '../problems.js';
import { blankRaster, blit, encodePicture, rasterize } from '../raster.js';

/** An entry with its art, SVG and detail. The art may be given as a function, to be drawn once all texts are known. */
export const drawn = (entry) =>
    attempt(`${entry.source}: ${entry.name}`, () => {
        const art = typeof entry.art === 'function' ? entry.art() : entry.art;
        if (!art?.toSvg) throw new Error('is not an art: wrap shapes in art(width, height, ...)');
        const { detail, drawing } = art.stored ?? { detail: 1, drawing: art };
        return { ...entry, art, detail, svg: drawing.toSvg() };
    });

/** A picture's files: itself and, if it has more pixels than its size says, the note that tells how many. */
export const pictureFiles = (file, detail) => (detail === 1 ? [file] : [file, `${file}.detail`]);
export const pictureContents = (bytes, detail) => (detail === 1 ? [bytes] : [bytes, `${detail}\n`]);

export const pictureJobs = () =>
    catalogue.pictures
        .map(drawn)
        .filter(Boolean)
        .map(({ name, source, art, detail, svg }) => ({
            name,
            source,
            outputs: pictureFiles(`${artFolder}/${name}`, detail),
            input: [svg, detail],
            render: async () => pictureContents(await encodePicture(name, await rasterize(svg)), detail),
            samples: () => [{ label: name, source, art }],
        }));

const stencils = new Map();

/** Multiplies a piece by a stencil, channel by channel. Many pictures may be cut with the same stencils. */
async function applyStencil(piece, svg) {
    if (!stencils.has(svg)) stencils.set(svg, rasterize(svg));
    const { width, height, data } = await stencils.get(svg);
    if (width !== piece.width || height !== piece.height) throw new Error('a stencil differs in size from its piece');
    for (let at = 0; at < data.length; at++) piece.data[at] = (piece.data[at] * data[at]) / 255;
}

async function cutOut(whole, [name, [x, y, width, height], stencil]) {
    if (x < 0 || y < 0 || x + width > whole.width || y + height > whole.height)
        throw new Error(`the piece "${name}" leaves the picture`);
    const piece = blankRaster(width, height);
    blit(whole, [x, y, width, height], piece, 0, 0);
    if (stencil) await applyStencil(piece, stencil);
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
