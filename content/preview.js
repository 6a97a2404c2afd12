// Draws a labelled contact sheet: node content/preview.js WORD [FILE.png] [--on COLOR] [--zoom FACTOR]
// WORD is a feature's folder, or a part of the name of a source file, picture, sheet, frame or skeleton.
import path from 'node:path';
import { parseArgs } from 'node:util';
import { writeContactSheets } from './builder/contactSheet.js';
import { loadFeatures } from './builder/features.js';
import { planJobs } from './builder/jobs/index.js';
import { projectRoot } from './builder/places.js';
import { exitOnProblems, report } from './builder/problems.js';

const { positionals, values } = parseArgs({
    allowPositionals: true,
    options: { on: { type: 'string', default: '#27584a' }, zoom: { type: 'string', default: '1' } },
});
const [word = '', file = path.join(projectRoot, 'build/preview.png')] = positionals;

await loadFeatures();
const samples = planJobs().flatMap((job) => {
    const matches = ({ label, source }) =>
        source.startsWith(`${word}/`) || [job.name, label, source].some((name) => name.includes(word));
    return (job.samples?.() ?? []).filter(matches);
});
if (samples.length === 0) report('preview', `nothing matches "${word}"`);
else console.log((await writeContactSheets(samples, file, values.on, Number(values.zoom))).join('\n'));
exitOnProblems();
