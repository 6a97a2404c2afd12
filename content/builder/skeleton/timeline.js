// Timelines of the skeleton format: [{ time, value: [numbers], curve }].

const eases = {
    linear: undefined,
    hold: 'stepped',
    smooth: [0.37, 0, 0.63, 1],
    in: [0.45, 0, 0.8, 0.4],
    out: [0.2, 0.6, 0.4, 1],
    snap: [0.1, 0.9, 0.25, 1],
    backIn: [0.36, 0, 0.66, -0.56],
    backOut: [0.34, 1.56, 0.64, 1],
};

/** From written keys, [time, ...values, ease?], whose ease shapes the way to the key. */
export function timelineOf(keys, valueOf = (values) => values) {
    const isEase = (field) => typeof field === 'string' && !field.startsWith('#');
    const timeline = [];
    for (const [time, ...fields] of keys) {
        const ease = isEase(fields.at(-1)) ? fields.pop() : 'smooth';
        const previous = timeline.at(-1);
        if (!(ease in eases)) throw new Error(`"${ease}" is none of the eases ${Object.keys(eases).join(', ')}`);
        if (!(time >= (previous?.time ?? 0) - 1e-6)) throw new Error(`the key at ${time} s is out of order`);
        if (previous) previous.curve = eases[ease];
        timeline.push({ time: Math.max(time, previous?.time ?? 0), value: valueOf(fields) });
    }
    return timeline;
}

function eased(curve, progress) {
    if (!curve) return progress;
    if (curve === 'stepped') return 0;
    const bezier = (a, b, t) => 3 * a * t * (1 - t) ** 2 + 3 * b * t * t * (1 - t) + t ** 3;
    let [low, high] = [0, 1];
    while (high - low > 1e-4) {
        const middle = (low + high) / 2;
        if (bezier(curve[0], curve[2], middle) < progress) low = middle;
        else high = middle;
    }
    return bezier(curve[1], curve[3], low);
}

export function valueAt(timeline, time) {
    const next = timeline.findIndex((key) => key.time > time);
    if (next <= 0) return timeline.at(next).value;
    const [from, to] = [timeline[next - 1], timeline[next]];
    const progress = eased(from.curve, (time - from.time) / (to.time - from.time));
    return from.value.map((value, index) => value + (to.value[index] - value) * progress);
}

/** The product of two timelines. When both move, it is sampled, since no one curve describes it. */
export function product(a, b) {
    const times = (u, v) => u.map((value, index) => value * v[index]);
    if (a.length === 1) return b.map((key) => ({ ...key, value: times(key.value, a[0].value) }));
    if (b.length === 1) return product(b, a);
    const moments = new Set([...a, ...b].map((key) => key.time));
    const end = Math.max(...moments);
    for (let step = 0; step / 30 < end; step++) moments.add(step / 30);
    return [...moments]
        .sort((u, v) => u - v)
        .map((time) => ({ time, value: times(valueAt(a, time), valueAt(b, time)) }));
}
