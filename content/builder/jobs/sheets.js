import path from 'node:path';
import { packAtlas } from '../atlas.js';
import { catalogue, groupedBy, withoutDuplicates } from '../catalogue.js';
import { plistText } from '../formats/plist.js';
import { artFolder } from '../places.js';
import { report } from '../problems.js';
import { encodePicture } from '../raster.js';
import { drawn, pictureContents, pictureFiles } from './pictures.js';

const mostPixelsUnsplit = 600_000;
const pixelsPerPortion = 200_000;

function textureKindOf(name, contributions) {
    const kinds = [...new Set(contributions.map(({ texture }) => texture).filter(Boolean))];
    if (kinds.length > 1) report(contributions.at(-1).source, `the sheet "${name}" is both ${kinds.join(' and ')}`);
    return kinds[0] ?? 'pvr.ccz';
}

const pixelsOf = ({ art, detail }) => art.w * art.h * detail * detail;

/** The game decodes only the textures it draws, so a screen that shows one of many pictures does not pay for all. */
function inPortions(frames) {
    if (frames.reduce((sum, frame) => sum + pixelsOf(frame), 0) <= mostPixelsUnsplit) return [frames];
    const portions = [];
    let room = 0;
    for (const frame of frames) {
        if (pixelsOf(frame) > room) {
            portions.push([]);
            room = pixelsPerPortion;
        }
        portions.at(-1).push(frame);
        room -= pixelsOf(frame);
    }
    return portions;
}

/** A sheet has a texture for each detail among its frames, or several where that one would be large. */
function pagesOf(name, kind, frames) {
    const details = [...new Set(frames.map(({ detail }) => detail))].sort((a, b) => a - b);
    return (details.length > 0 ? details : [1])
        .flatMap((detail) =>
            inPortions(frames.filter((frame) => frame.detail === detail)).map((frames) => ({ detail, frames })),
        )
        .map((page, index) => ({ ...page, file: `${artFolder}/${name}${index === 0 ? '' : `@${index + 1}`}.${kind}` }));
}

function sheetList(pages) {
    const entries = pages.flatMap(({ file, rects }, index) =>
        Object.entries(rects).map(([name, rect]) => [
            name,
            {
                rect: rect.join(' '),
                offset: '0 0',
                sourceSize: rect.slice(2).join(' '),
                ...(index > 0 && { texture: path.basename(file) }),
            },
        ]),
    );
    return plistText({ texture: path.basename(pages[0].file), frames: Object.fromEntries(entries) });
}

async function renderPage(page) {
    const { texture, rects } = await packAtlas(page.frames);
    const bytes = await encodePicture(page.file, texture, { exact: true });
    return { ...page, rects, contents: pictureContents(bytes, page.detail) };
}

function sheetJob([name, contributions]) {
    const declared = contributions.flatMap(({ frames, source }) => frames.map((frame) => ({ ...frame, source })));
    const frames = withoutDuplicates(declared, 'the frame').map(drawn).filter(Boolean);
    const pages = pagesOf(name, textureKindOf(name, contributions), frames);
    const shortName = (frame) => frame.name.replace(`${path.basename(name)}/`, '').replace(/\.png$/, '');
    return {
        name,
        source: contributions[0].source,
        outputs: [`${artFolder}/${name}.plist`, ...pages.flatMap(({ file, detail }) => pictureFiles(file, detail))],
        input: frames.flatMap((frame) => [frame.name, frame.svg, frame.detail]),
        async render() {
            const rendered = await Promise.all(pages.map(renderPage));
            return [sheetList(rendered), ...rendered.flatMap(({ contents }) => contents)];
        },
        samples: () => frames.map((frame) => ({ ...frame, label: shortName(frame) })),
    };
}

export const sheetJobs = () => groupedBy(catalogue.sheets, 'name').map(sheetJob);
