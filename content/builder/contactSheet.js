// Lays samples ({ label, art }) out in rows under their names, over as many pages as they need.
import fs from 'node:fs';
import path from 'node:path';
import { art } from '../kit/Art.js';
import { rect } from '../kit/shapes.js';
import { escapeXml } from './formats/plist.js';
import { imageLibrary } from './raster.js';
import { textWidth, typefaces } from './typefaces.js';

const page = { width: 1280, height: 960, gap: 12, labelSize: 12, labelHeight: 18 };

function paginate(samples, zoom) {
    const pages = [[]];
    let [x, y, bottom] = [page.gap, page.gap, 0];
    for (const sample of samples) {
        const { w, h } = sample.art;
        const shown = sample.art.scaled(Math.min(zoom, (page.width - 2 * page.gap) / w, 900 / h));
        const label = `${sample.label} ${w}x${h}`;
        const width = Math.ceil(Math.max(shown.w, textWidth(label, typefaces.regular) * page.labelSize));
        if (x + width > page.width) [x, y] = [page.gap, bottom];
        if (y + shown.h > page.height) {
            pages.push([]);
            [x, y, bottom] = [page.gap, page.gap, 0];
        }
        bottom = Math.max(bottom, y + page.labelHeight + shown.h + page.gap);
        pages.at(-1).push({ shown, label, x, y, bottom });
        x += width + page.gap;
    }
    return pages;
}

async function writePage(cells, file, background) {
    const sharp = await imageLibrary();
    const caption = ({ shown, label, x, y }) =>
        `<text x="${x}" y="${y + page.labelSize}" font-family="Noto Sans" font-size="${page.labelSize}" fill="#fff">` +
        `${escapeXml(label)}</text>${rect(x, y + page.labelHeight, shown.w, shown.h, '#00000014')}`;
    const height = cells.at(-1).bottom;
    const paper = art(page.width, height, rect(0, 0, page.width, height, background), cells.map(caption));
    const layer = async ({ shown, x, y }) => ({
        input: await sharp(Buffer.from(shown.toSvg()), { unlimited: true }).png({ compressionLevel: 1 }).toBuffer(),
        left: x,
        top: y + page.labelHeight,
    });
    await sharp(Buffer.from(paper.toSvg())).composite(await Promise.all(cells.map(layer))).toFile(file);
    return file;
}

/** Returns the names of the files written: "a.png", "a-2.png" and so on. */
export function writeContactSheets(samples, file, background, zoom) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const nameOf = (index) => (index === 0 ? file : file.replace(/\.png$/, `-${index + 1}.png`));
    return Promise.all(paginate(samples, zoom).map((cells, index) => writePage(cells, nameOf(index), background)));
}
