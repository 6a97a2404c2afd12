// Builds the package: node content/build.js [FOLDER]
import path from 'node:path';
import { loadFeatures } from './builder/features.js';
import { planJobs } from './builder/jobs/index.js';
import { updatePackage } from './builder/package.js';
import { projectRoot } from './builder/places.js';
import { exitOnProblems } from './builder/problems.js';

const folder = path.resolve(process.argv[2] ?? path.join(projectRoot, 'build/content'));
const started = performance.now();

await loadFeatures();
const { rendered, reused, current } = await updatePackage(folder, planJobs());
const seconds = ((performance.now() - started) / 1000).toFixed(1);
console.log(`content: ${rendered} rendered, ${reused} from the cache, ${current} up to date (${seconds} s)`);
exitOnProblems();
