import { withoutDuplicates } from '../catalogue.js';
import { bitmapFontJobs } from './bitmapFonts.js';
import { fileJobs, soundJobs } from './files.js';
import { cutJobs, pictureJobs } from './pictures.js';
import { sheetJobs } from './sheets.js';
import { skeletonJobs } from './skeletons.js';
import { textJobs } from './texts.js';

/** The jobs that make everything in the catalogue. Of two that would write one file, the first is kept. */
export function planJobs() {
    const planners = [sheetJobs, skeletonJobs, cutJobs, pictureJobs, bitmapFontJobs, soundJobs, textJobs, fileJobs];
    const jobs = planners.flatMap((plan) => plan()).filter(Boolean);
    const claims = jobs.flatMap((job) => job.outputs.map((name) => ({ name, source: job.source, job })));
    const granted = new Set(withoutDuplicates(claims, 'the file'));
    const refused = new Set(claims.filter((claim) => !granted.has(claim)).map((claim) => claim.job));
    return jobs.filter((job) => !refused.has(job));
}
