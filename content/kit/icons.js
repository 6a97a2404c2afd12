// The Noto illustration set (Apache-2.0).
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { art } from './Art.js';
import { define } from './definitions.js';

let set;
const shared = new Map();

function idOf(name) {
    set ??= JSON.parse(
        fs.readFileSync(createRequire(import.meta.url).resolve('@iconify-json/noto/icons.json'), 'utf8'),
    );
    const entry = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
    if (!entry) {
        const words = name.split('-').filter((word) => word.length > 2);
        const similar = Object.keys(set.icons).filter((other) => words.some((word) => other.includes(word)));
        const shortest = similar.sort((a, b) => a.length - b.length).slice(0, 12);
        throw new Error(`there is no icon "${name}"; similar: ${shortest.join(', ') || 'none'}`);
    }
    const scale = 1 / Math.max(entry.width ?? set.width, entry.height ?? set.height);
    if (!shared.has(name))
        shared.set(
            name,
            define((id) => `<g id="${id}" transform="scale(${scale})">${entry.body}</g>`),
        );
    return shared.get(name);
}

/** A square illustration. With an `outline` (true or a colour) or a `shadow` it shrinks to leave room for them. */
export function icon(name, size = 128, { outline = false, shadow = false, grey = false, flip = false } = {}) {
    const edge = Math.max(2, size * 0.028);
    const margin = (outline ? edge : 0) + (shadow ? size * 0.05 : 0);
    const place = `translate(${margin} ${shadow ? margin - size * 0.015 : margin}) scale(${size - 2 * margin})`;
    let drawing = art(size, size, `<use href="#${idOf(name)}" transform="${place}"/>`);
    if (flip) drawing = drawing.flipped();
    if (grey) drawing = drawing.greyed();
    if (outline) drawing = drawing.outlined(outline === true ? 'white' : outline, edge);
    return shadow ? drawing.shadowed({ y: size * 0.028, blur: size * 0.016 }) : drawing;
}
