// What the features have declared. The kit's declarations fill it; the jobs are planned from it.
import { featureLineOf } from './features.js';
import { report } from './problems.js';

export const catalogue = {
    pictures: [],
    cuts: [],
    sheets: [],
    skeletons: [],
    fonts: [],
    sounds: [],
    texts: [],
    files: [],
};

/** Adds an entry, marked with the line that declared it. */
export function declare(kind, entry) {
    catalogue[kind].push({ ...entry, source: featureLineOf(new Error()) ?? 'content' });
}

/** Keeps the first entry of each name and reports the others. */
export function withoutDuplicates(entries, what) {
    const first = new Map();
    for (const entry of entries) {
        const earlier = first.get(entry.name);
        if (earlier) report(entry.source, `${what} "${entry.name}" is already defined at ${earlier.source}`);
        else first.set(entry.name, entry);
    }
    return [...first.values()];
}

/** The entries that share each value of a field, in the order of their first appearance. */
export function groupedBy(entries, field) {
    const groups = new Map();
    for (const entry of entries) {
        if (!groups.has(entry[field])) groups.set(entry[field], []);
        groups.get(entry[field]).push(entry);
    }
    return [...groups];
}
