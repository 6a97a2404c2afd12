// Builds the package: node content/build.js [FOLDER]
import fs from 'node:fs';
import path from 'node:path';
import { hashOf } from './builder/hash.js';
import { buildSettings, contentRoot, filesUnder, projectRoot } from './builder/places.js';

const folder = path.resolve(process.argv[2] ?? path.join(projectRoot, 'build/content'));
const stampFile = `${folder}.stamp`;

function sourcesFingerprint() {
    const files = fs
        .readdirSync(contentRoot, { withFileTypes: true })
        .filter((entry) => entry.name !== 'node_modules')
        .flatMap((entry) => {
            const place = path.join(contentRoot, entry.name);
            return entry.isDirectory() ? filesUnder(place) : [place];
        });
    return hashOf(buildSettings, ...files.flatMap((file) => [file, fs.readFileSync(file)]));
}

/** Stands for a faultless build: what it was made from, and which files it left. */
const stampOf = (sources) => hashOf(sources, filesUnder(folder));

const isUpToDate = (sources) =>
    fs.existsSync(stampFile) && fs.existsSync(folder) && fs.readFileSync(stampFile, 'utf8') === stampOf(sources);

/** Just finding out which pictures have changed means composing them all, so this is not even loaded without need. */
async function build(sources) {
    const { loadFeatures } = await import('./builder/features.js');
    const { planJobs } = await import('./builder/jobs/index.js');
    const { updatePackage } = await import('./builder/package.js');
    const { exitOnProblems } = await import('./builder/problems.js');

    fs.rmSync(stampFile, { force: true });
    await loadFeatures();
    const { rendered, reused, current } = await updatePackage(folder, planJobs());
    const seconds = process.uptime().toFixed(1);
    console.log(`content: ${rendered} rendered, ${reused} from the cache, ${current} up to date (${seconds} s)`);
    exitOnProblems();
    fs.writeFileSync(stampFile, stampOf(sources));
}

const sources = sourcesFingerprint();
if (isUpToDate(sources)) console.log('content: up to date');
else await build(sources);
