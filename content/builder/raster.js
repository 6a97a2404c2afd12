// From SVG to pixels, and from pixels to picture files. A raster is { width, height, data }, RGBA with straight alpha.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { encipherTexture } from './formats/texture.js';
import { buildSettings } from './places.js';

let library;

/** Loaded on first use: a run that changes nothing does without it. */
export function imageLibrary() {
    process.env.FONTCONFIG_FILE = fileURLToPath(new URL('fonts.conf', import.meta.url));
    return (library ??= import('sharp').then(({ default: sharp }) => {
        sharp.concurrency(1); // whole pictures run side by side instead
        sharp.cache(false);
        return sharp;
    }));
}

export async function rasterize(svg) {
    const sharp = await imageLibrary();
    const picture = sharp(Buffer.from(svg), { unlimited: true }).ensureAlpha().raw();
    const { data, info } = await picture.toBuffer({ resolveWithObject: true });
    return { width: info.width, height: info.height, data };
}

export const blankRaster = (width, height) => ({ width, height, data: Buffer.alloc(width * height * 4) });

/** Copies a rectangle [x, y, width, height] of one raster to a place in another. */
export function blit(from, [x, y, width, height], to, toX, toY) {
    for (let row = 0; row < height; row++) {
        const start = ((y + row) * from.width + x) * 4;
        from.data.copy(to.data, ((toY + row) * to.width + toX) * 4, start, start + width * 4);
    }
}

/** The bytes of a picture file of the kind that its name asks for. Only an `exact` WebP is lossless. */
export async function encodePicture(name, { width, height, data }, { exact = false } = {}) {
    const sharp = await imageLibrary();
    const picture = sharp(data, { raw: { width, height, channels: 4 } });
    const lossless = { lossless: true, quality: 20, effort: 1 };
    switch (path.extname(name)) {
        case '.png':
            return picture.png({ compressionLevel: 4, adaptiveFiltering: true }).toBuffer();
        case '.jpg':
            return picture.jpeg({ quality: 92, chromaSubsampling: '4:4:4' }).toBuffer();
        case '.webp':
            return picture.webp(exact ? lossless : { quality: 95, smartSubsample: true, effort: 2 }).toBuffer();
        case '.ccz':
            return encipherTexture(await picture.webp(lossless).toBuffer(), width, height, buildSettings.textureKey);
        default:
            throw new Error(`"${name}" is not a .png, .jpg, .webp or .pvr.ccz`);
    }
}
