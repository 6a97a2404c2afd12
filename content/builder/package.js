// Brings the package up to date. A job is { name, source, outputs, input, render }: `render` gives the bytes of each
// output and may depend on nothing but `input`, whose fingerprint names the result in a cache that checkouts share.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { hashOf } from './hash.js';
import { cacheRoot, contentRoot, filesUnder } from './places.js';
import { report } from './problems.js';
import { packageFonts } from './typefaces.js';

const cacheDays = 30;
const cacheFolder = path.join(cacheRoot, 'content');

function builderFingerprint() {
    const sources = filesUnder(path.join(contentRoot, 'builder')).filter((file) => !file.endsWith('.test.js'));
    return hashOf(...[...sources, path.join(contentRoot, 'package.json')].map((file) => fs.readFileSync(file)));
}

function readRecord(file) {
    try {
        return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch {
        return {};
    }
}

/** Makes a file under a temporary name and then renames it: no reader ever sees half of it. */
function replaceFile(file, make) {
    const draft = `${file}.${process.pid}.tmp`;
    fs.mkdirSync(path.dirname(file), { recursive: true });
    make(draft);
    fs.renameSync(draft, file);
}

/** Puts a job's outputs into the package and tells where they came from. */
async function produce(job, key, folder) {
    const cached = job.outputs.map((_, index) => path.join(cacheFolder, `${key}-${index}`));
    const isCached = cached.every((file) => fs.existsSync(file));
    if (!isCached) {
        const contents = await job.render();
        cached.forEach((file, index) => replaceFile(file, (draft) => fs.writeFileSync(draft, contents[index])));
    }
    job.outputs.forEach((output, index) =>
        replaceFile(path.join(folder, output), (draft) => fs.copyFileSync(cached[index], draft)),
    );
    return isCached ? 'reused' : 'rendered';
}

function linkFonts(folder) {
    for (const [name, target] of Object.entries(packageFonts)) {
        const link = path.join(folder, name);
        if (!fs.existsSync(target)) report(name, `the font ${target} is not installed`);
        else if (!fs.existsSync(link)) replaceFile(link, (draft) => fs.symlinkSync(target, draft));
    }
}

function pruneCache() {
    const oldest = Date.now() - cacheDays * 24 * 3600 * 1000;
    for (const file of filesUnder(cacheFolder))
        if (fs.statSync(file, { throwIfNoEntry: false })?.mtimeMs < oldest) fs.rmSync(file, { force: true });
}

async function inParallel(items, work) {
    const queue = items.values();
    const worker = async () => {
        for (const item of queue) await work(item);
    };
    await Promise.all(Array.from({ length: os.availableParallelism() }, worker));
}

export async function updatePackage(folder, jobs) {
    const recordFile = `${folder}.json`; // each output's fingerprint
    const [before, after] = [readRecord(recordFile), {}];
    const fingerprint = builderFingerprint();
    const counts = { rendered: 0, reused: 0, current: 0 };
    fs.rmSync(recordFile, { force: true }); // an interrupted run must not leave a record of files it has replaced

    await inParallel(jobs, async (job) => {
        const key = hashOf(fingerprint, job.outputs, ...job.input);
        const isCurrent = (output) => before[output] === key && fs.existsSync(path.join(folder, output));
        try {
            const origin = job.outputs.every(isCurrent) ? 'current' : await produce(job, key, folder);
            counts[origin]++;
            for (const output of job.outputs) after[output] = key;
        } catch (error) {
            report(job.source, `${job.name}: ${error.message}`);
        }
    });

    for (const output of Object.keys(before))
        if (!after[output]) fs.rmSync(path.join(folder, output), { force: true });
    linkFonts(folder);
    replaceFile(recordFile, (draft) => fs.writeFileSync(draft, JSON.stringify(after)));
    if (counts.rendered > 0) pruneCache();
    return counts;
}
