// A drawing with a size, in art pixels, y pointing down. It never changes: each operation gives a new one.
import { channelsOf, paintOf } from './color.js';
import { define, definitionsFor } from './definitions.js';
import { clip, faded, group, markup, rect } from './shapes.js';

const flood = (color, opacity = 1) => `<feFlood flood-color="${paintOf(color)}" flood-opacity="${opacity}"/>`;
const colorMatrix = (...rows) => `<feColorMatrix values="${rows.join(' ')} 0 0 0 1 0"/>`;

/** Filter steps that fill the result "shape" with a colour and put it behind the drawing. */
const behind = (color, opacity) =>
    `${flood(color, opacity)}<feComposite in2="shape" operator="in"/><feComposite in="SourceGraphic"/>`;

class Art {
    #svg;

    constructor(w, h, body) {
        if (!(w > 0 && h > 0)) throw new Error(`an art cannot be ${w} by ${h} pixels`);
        this.w = Math.max(1, Math.round(w));
        this.h = Math.max(1, Math.round(h));
        this.body = body;
    }

    /** As a layer of another art, with its centre (or its `anchor`, in fractions) at a point. */
    at(x, y, { scale = 1, rotate = 0, opacity = 1, flip = false, anchor = [0.5, 0.5] } = {}) {
        const [scaleX, scaleY = scaleX] = [scale].flat();
        const placed = group(
            `translate(${x} ${y}) rotate(${rotate}) scale(${flip ? -scaleX : scaleX} ${scaleY}) ` +
                `translate(${-this.w * anchor[0]} ${-this.h * anchor[1]})`,
            this.body,
        );
        return opacity < 1 ? faded(opacity, placed) : placed;
    }

    /** With more layers on top. */
    with(...layers) {
        return art(this.w, this.h, this.body, layers);
    }

    scaled(scale) {
        return new Art(this.w * scale, this.h * scale, group(`scale(${scale})`, this.body));
    }

    /** Scaled to fit a box, and centred in it. */
    fit(w, h = w) {
        return art(w, h, this.at(w / 2, h / 2, { scale: Math.min(w / this.w, h / this.h) }));
    }

    padded(x, y = x) {
        return art(this.w + 2 * x, this.h + 2 * y, this);
    }

    cropped(x, y, w, h) {
        return new Art(w, h, group(`translate(${-x} ${-y})`, this.body)).clipped();
    }

    /** Cut off at its own edges, with rounded corners if asked. */
    clipped(radius = 0) {
        return this.#redrawn(clip(rect(0, 0, this.w, this.h, { r: radius }), this.body));
    }

    /** Seen only where another art of the same size is. */
    masked(shape) {
        const id = define((name) => `<mask id="${name}">${shape.tinted('white').body}</mask>`);
        return this.#redrawn(`<g mask="url(#${id})">${this.body}</g>`);
    }

    rotated(degrees) {
        return this.#redrawn(this.at(this.w / 2, this.h / 2, { rotate: degrees }));
    }

    flipped() {
        return this.#redrawn(this.at(this.w / 2, this.h / 2, { flip: true }));
    }

    faded(opacity) {
        return this.#redrawn(faded(opacity, this.body));
    }

    // The effects keep the size: pad first if the drawing reaches its edges.

    outlined(color = 'white', width = 3) {
        const spread = `<feGaussianBlur in="SourceAlpha" stdDeviation="${width / 1.6}"/>`;
        const harden = '<feFuncA type="linear" slope="14" intercept="-0.35"/>';
        return this.#filtered(
            `${spread}<feComponentTransfer result="shape">${harden}</feComponentTransfer>${behind(color)}`,
        );
    }

    shadowed({ x = 0, y = 3, blur = 2, color = 'black', opacity = 0.35 } = {}) {
        const shape = `<feGaussianBlur in="SourceAlpha" stdDeviation="${blur}"/>`;
        return this.#filtered(`${shape}<feOffset dx="${x}" dy="${y}" result="shape"/>${behind(color, opacity)}`);
    }

    glowing(color = '#ffe68a', blur = 8) {
        return this.shadowed({ y: 0, blur, color, opacity: 1 });
    }

    blurred(radius) {
        return this.#filtered(`<feGaussianBlur stdDeviation="${radius}"/>`);
    }

    greyed() {
        return this.#filtered('<feColorMatrix type="saturate" values="0"/>');
    }

    /** Its silhouette in one colour. */
    tinted(color) {
        return this.#filtered(colorMatrix(...channelsOf(color).map((channel) => `0 0 0 0 ${channel / 255}`)));
    }

    /** Each channel times a factor. */
    multiplied([r, g, b]) {
        return this.#filtered(colorMatrix(`${r} 0 0 0 0`, `0 ${g} 0 0 0`, `0 0 ${b} 0 0`));
    }

    hueShifted(degrees) {
        return this.#filtered(`<feColorMatrix type="hueRotate" values="${degrees}"/>`);
    }

    /** In a template string or among a shape's layers, an art stands with its top left at the origin. */
    toString() {
        return this.body;
    }

    toSvg() {
        if (this.#svg) return this.#svg;
        const definitions = definitionsFor(this.body);
        const slip = /.{0,40}(\bNaN\b|\bundefined\b|\[object ).{0,20}/;
        if (/NaN|undefined|\[object /.test(this.body) && slip.test(this.body))
            throw new Error(`a value is missing in: ${slip.exec(this.body)[0]}`);
        const namespaces = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"';
        const root = `<svg ${namespaces} width="${this.w}" height="${this.h}">`;
        return (this.#svg = `${root}<defs>${definitions}</defs>${this.body}</svg>`);
    }

    #redrawn(body) {
        return new Art(this.w, this.h, body);
    }

    #filtered(steps) {
        const margin = 32;
        const region = `x="${-margin}" y="${-margin}" width="${this.w + 2 * margin}" height="${this.h + 2 * margin}"`;
        const space = 'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB"';
        const id = define((name) => `<filter id="${name}" ${region} ${space}>${steps}</filter>`);
        return this.#redrawn(`<g filter="url(#${id})">${this.body}</g>`);
    }
}

/** A drawing of layers, back to front: shapes, SVG text, placed arts, and bare arts, which are centred. */
export function art(w, h, ...layers) {
    const placed = layers.flat(Infinity).map((layer) => (layer instanceof Art ? layer.at(w / 2, h / 2) : layer));
    return new Art(w, h, markup(placed));
}

function lineUp(arts, gap, along, across) {
    let length = -gap;
    const centres = arts.map((item) => (length += gap + item[along]) - item[along] / 2);
    return { centres, length, breadth: Math.max(...arts.map((item) => item[across])) };
}

/** Arts side by side. */
export function row(arts, gap = 0) {
    const { centres, length, breadth } = lineUp(arts, gap, 'w', 'h');
    return art(length, breadth, arts.map((item, index) => item.at(centres[index], breadth / 2)));
}

/** Arts one under another. */
export function column(arts, gap = 0) {
    const { centres, length, breadth } = lineUp(arts, gap, 'h', 'w');
    return art(breadth, length, arts.map((item, index) => item.at(breadth / 2, centres[index])));
}

/**
 * For a picture or frame that the game enlarges: draw it at the size it is shown at. The game takes it for this much
 * smaller, but it keeps all its pixels, unless it is so `soft` that they would be wasted.
 */
export const shownAt = (scale, drawing, { soft = false } = {}) =>
    Object.assign(drawing.scaled(1 / scale), !soft && { stored: { detail: scale, drawing } });
