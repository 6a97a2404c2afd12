// Every folder of content/ but the builder's own is a feature, and every script in it declares content.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { contentRoot, filesUnder } from './places.js';
import { report } from './problems.js';

const notFeatures = new Set(['builder', 'kit', 'node_modules']);
const rootUrl = pathToFileURL(contentRoot).href;

/** The innermost line of a feature in an error's stack, as "feature/file.js:12". */
export function featureLineOf(error) {
    const places = String(error.stack).split(rootUrl).slice(1);
    return places.find((place) => !notFeatures.has(place.split('/')[0]))?.match(/^[^:]+:\d+/)?.[0];
}

export async function loadFeatures() {
    Error.stackTraceLimit = 30;
    const scripts = fs
        .readdirSync(contentRoot, { withFileTypes: true })
        .filter((entry) => entry.isDirectory() && !notFeatures.has(entry.name))
        .flatMap((entry) => filesUnder(path.join(contentRoot, entry.name)))
        .filter((file) => file.endsWith('.js'))
        .sort();
    for (const script of scripts) {
        try {
            await import(pathToFileURL(script));
        } catch (error) {
            const hint = error instanceof SyntaxError ? ' (`node --check` on the file shows a syntax error)' : '';
            report(featureLineOf(error) ?? path.relative(contentRoot, script), error.message + hint);
        }
    }
}
