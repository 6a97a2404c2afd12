// From a tree of parts (kit/parts.js) to the skeleton format: a bone for each part, and a slot if it has art.
import { channelsOf } from '../../kit/color.js';
import { product, timelineOf } from './timeline.js';

const trackNames = ['move', 'rotate', 'scale', 'alpha', 'tint', 'frame'];
const still = (value) => [{ time: 0, value }];
const opacity = ([alpha]) => [1, 1, 1, alpha];
const tint = ([color]) => [...channelsOf(color).map((channel) => channel / 255), 1];
const pair = ([x, y = x]) => [x, y];

/** The tracks that a motion gives one animation. A motion is tracks, a function, a list, or a table by animation. */
function tracksOf(motion, animation, durations) {
    if (!motion) return {};
    if (typeof motion === 'function') return tracksOf(motion(durations[animation], animation), animation, durations);
    if (Array.isArray(motion)) return Object.assign({}, ...motion.map((item) => tracksOf(item, animation, durations)));
    const tracks = {};
    for (const [name, value] of Object.entries(motion)) {
        if (name === animation) Object.assign(tracks, tracksOf(value, animation, durations));
        else if (name in durations) continue;
        else if (trackNames.includes(name)) tracks[name] = value;
        else throw new Error(`"${name}" is neither an animation nor one of the tracks ${trackNames.join(', ')}`);
    }
    return tracks;
}

function boneTimelines({ move, rotate, scale }) {
    return {
        ...(move && { translate: timelineOf(move) }),
        ...(rotate && { rotate: timelineOf(rotate) }),
        ...(scale && { scale: timelineOf(scale, pair) }),
    };
}

class Compiler {
    constructor(durations) {
        this.durations = durations;
        this.regions = new Map();
        this.regionNames = new Map();
        const animations = Object.entries(durations).map(([name, duration]) => [
            name,
            { duration, bones: {}, slots: {} },
        ]);
        this.skeleton = {
            bones: [{ name: 'root' }],
            slots: [],
            attachments: {},
            animations: Object.fromEntries(animations),
        };
    }

    attachmentOf(art, [pivotX, pivotY]) {
        if (!art?.toSvg) throw new Error('a part needs an art, a list of arts or null');
        const svg = art.toSvg();
        if (!this.regionNames.has(svg)) this.regionNames.set(svg, `art${this.regionNames.size}`);
        const region = this.regionNames.get(svg);
        const name = `${region}@${pivotX},${pivotY}`;
        const [x, y] = [(0.5 - pivotX) * art.w, (pivotY - 0.5) * art.h];
        this.regions.set(region, art);
        this.skeleton.attachments[name] = { region, x, y, width: art.w, height: art.h };
        return name;
    }

    /** The format has no inherited colour, so a parent's is multiplied in here: `inherited` has it by animation. */
    addPart(part, parent, inherited) {
        const { arts, motion, x = 0, y = 0, rotation = 0, scale = 1, alpha = 1, color = '#ffffff' } = part;
        const name = `part${this.skeleton.bones.length}`;
        const [scaleX, scaleY] = pair([scale].flat());
        this.skeleton.bones.push({ name, parent, x, y, rotation, scaleX, scaleY });

        const frames = arts.map((art) => this.attachmentOf(art, part.pivot ?? [0.5, 0.5]));
        const [ownAlpha, ownTint] = [still(opacity([alpha])), still(tint([color]))];
        const colors = { setUp: product(inherited.setUp, product(ownAlpha, ownTint)), animated: {} };
        const setUp = colors.setUp[0].value;
        const blend = part.additive ? 'additive' : 'normal';
        if (frames.length > 0)
            this.skeleton.slots.push({ name, bone: name, attachment: frames[0], color: setUp, blend });

        for (const [animationName, animation] of Object.entries(this.skeleton.animations)) {
            const tracks = tracksOf(motion, animationName, this.durations);
            const own = product(
                tracks.alpha ? timelineOf(tracks.alpha, opacity) : ownAlpha,
                tracks.tint ? timelineOf(tracks.tint, tint) : ownTint,
            );
            const shade = product(inherited.animated[animationName] ?? inherited.setUp, own);
            colors.animated[animationName] = shade;
            if (tracks.move || tracks.rotate || tracks.scale) animation.bones[name] = boneTimelines(tracks);
            if (frames.length === 0) continue;
            const attachment = tracks.frame?.map(([time, index]) => ({ time, name: frames[index] ?? null }));
            const isKeyed = shade.length > 1 || String(shade[0].value) !== String(setUp);
            if (isKeyed || attachment) animation.slots[name] = { color: isKeyed ? shade : undefined, attachment };
        }
        for (const child of part.children) this.addPart(child, name, colors);
    }
}

/** Gives the skeleton's data and the art of each region. */
export function compileSkeleton(durations, parts) {
    const compiler = new Compiler(durations);
    for (const part of parts) compiler.addPart(part, 'root', { setUp: still([1, 1, 1, 1]), animated: {} });
    return { skeleton: compiler.skeleton, regions: compiler.regions };
}
