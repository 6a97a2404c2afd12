// Gradients, filters, clips and icons are defined once under a name made from their content. A picture's document
// takes along those that it mentions, so no drawing code has to care about <defs> or unique ids.
import { hashOf } from '../builder/hash.js';

const definitions = new Map();
const mentionsIn = (markup) => markup.match(/(?<=#)kit[0-9a-f]{12}/g) ?? [];

/** Takes a function from an id to its markup and returns the id. */
export function define(markupOf) {
    const id = `kit${hashOf(markupOf('')).slice(0, 12)}`;
    if (!definitions.has(id)) {
        const markup = markupOf(id);
        definitions.set(id, { markup, mentions: mentionsIn(markup) });
    }
    return id;
}

export function definitionsFor(body) {
    const ids = new Set(mentionsIn(body));
    for (const id of ids) for (const mention of definitions.get(id).mentions) ids.add(mention);
    return [...ids].map((id) => definitions.get(id).markup).join('');
}
