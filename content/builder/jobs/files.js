import { catalogue } from '../catalogue.js';
import { waveFile } from '../formats/wave.js';
import { sampleRate, synthesize } from '../synth.js';

export const fileJob = ({ name, source, contents }) => ({
    name,
    source,
    outputs: [name],
    input: [contents],
    render: () => [contents],
});

export const fileJobs = () => catalogue.files.map(fileJob);

export const soundJobs = () =>
    catalogue.sounds.map(({ name, source, recipe }) => ({
        name,
        source,
        outputs: [`Sound/${name}`],
        input: [recipe],
        render: () => [waveFile(synthesize(recipe), sampleRate)],
    }));
