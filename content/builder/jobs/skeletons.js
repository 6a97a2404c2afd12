import path from 'node:path';
import { packAtlas } from '../atlas.js';
import { catalogue } from '../catalogue.js';
import { artFolder } from '../places.js';
import { attempt } from '../problems.js';
import { encodePicture } from '../raster.js';
import { compileSkeleton } from '../skeleton/compile.js';
import { poseStrip } from '../skeleton/poseStrip.js';

const rounded = (key, value) => {
    if (Number.isNaN(value)) throw new Error(`a value of "${key}" is not a number`);
    return typeof value === 'number' ? Math.round(value * 1e4) / 1e4 : value;
};

function skeletonJob({ name, source, durations, parts }) {
    const { skeleton, regions } = compileSkeleton(durations, parts);
    const json = JSON.stringify(skeleton, rounded);
    const pictures = [...regions].map(([region, art]) => ({ name: region, svg: art.toSvg() }));
    const textureFile = `${artFolder}/${name}.webp`;
    return {
        name,
        source,
        outputs: [`${artFolder}/${name}.json`, `${artFolder}/${name}.atlas`, textureFile],
        input: [json, ...pictures.map(({ svg }) => svg)],
        async render() {
            const { texture, rects } = await packAtlas(pictures);
            const atlas = JSON.stringify({ texture: path.basename(textureFile), regions: rects });
            return [json, atlas, await encodePicture(textureFile, texture, { exact: true })];
        },
        samples: () =>
            Object.entries(durations).map(([animation, seconds]) => ({
                label: `${name} "${animation}" ${seconds} s`,
                source,
                get art() {
                    return poseStrip(skeleton, regions, animation);
                },
            })),
    };
}

export const skeletonJobs = () =>
    catalogue.skeletons.map((entry) => attempt(`${entry.source}: ${entry.name}`, () => skeletonJob(entry)));
