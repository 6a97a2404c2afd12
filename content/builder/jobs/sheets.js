import path from 'node:path';
import { packAtlas } from '../atlas.js';
import { catalogue, groupedBy, withoutDuplicates } from '../catalogue.js';
import { plistText } from '../formats/plist.js';
import { artFolder } from '../places.js';
import { report } from '../problems.js';
import { encodePicture } from '../raster.js';
import { drawn } from './pictures.js';

function textureKindOf(name, contributions) {
    const kinds = [...new Set(contributions.map(({ texture }) => texture).filter(Boolean))];
    if (kinds.length > 1) report(contributions.at(-1).source, `the sheet "${name}" is both ${kinds.join(' and ')}`);
    return kinds[0] ?? 'pvr.ccz';
}

function sheetList(textureFile, rects) {
    const frame = (rect) => ({ rect: rect.join(' '), offset: '0 0', sourceSize: rect.slice(2).join(' ') });
    const frames = Object.fromEntries(Object.entries(rects).map(([name, rect]) => [name, frame(rect)]));
    return plistText({ texture: path.basename(textureFile), frames });
}

function sheetJob([name, contributions]) {
    const declared = contributions.flatMap(({ frames, source }) => frames.map((frame) => ({ ...frame, source })));
    const frames = withoutDuplicates(declared, 'the frame').map(drawn).filter(Boolean);
    const textureFile = `${artFolder}/${name}.${textureKindOf(name, contributions)}`;
    const shortName = (frame) => frame.name.replace(`${path.basename(name)}/`, '').replace(/\.png$/, '');
    return {
        name,
        source: contributions[0].source,
        outputs: [`${artFolder}/${name}.plist`, textureFile],
        input: frames.flatMap((frame) => [frame.name, frame.svg]),
        async render() {
            const { texture, rects } = await packAtlas(frames);
            return [sheetList(textureFile, rects), await encodePicture(textureFile, texture, { exact: true })];
        },
        samples: () => frames.map((frame) => ({ ...frame, label: shortName(frame) })),
    };
}

export const sheetJobs = () => groupedBy(catalogue.sheets, 'name').map(sheetJob);
