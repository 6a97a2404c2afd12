// The parts of a skeleton. Here y points up and the origin is the node's position.

/**
 * A bone that carries an art (or a list of arts for the `frame` track, or null for a bare group).
 * Pose: { x, y, rotation, scale, alpha, color, additive, pivot (fractions from the art's top left), children }.
 * Children follow its motion and its colour, and are drawn over it.
 */
export function part(art, { children = [], ...pose } = {}, motion = undefined) {
    return { ...pose, arts: art ? [art].flat() : [], motion, children: [children].flat(Infinity).filter(Boolean) };
}

/** Parts that are seen in the named animations only. */
export function during(animations, ...children) {
    const isShown = (animation) => [animations].flat().includes(animation);
    return part(null, { children, alpha: 0 }, (_, animation) => ({ alpha: [[0, isShown(animation) ? 1 : 0]] }));
}
