// The voices that a sound is mixed from. Times are seconds; a pitch is in hertz or a note such as "C5" or "F#4".

const semitones = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };

export function hertz(pitch) {
    if (typeof pitch !== 'string') return pitch;
    const [, letter, sharp, octave] = /^([A-G])(#?)(\d)$/.exec(pitch) ?? [];
    if (!letter) throw new Error(`"${pitch}" is not a note`);
    return 440 * 2 ** ((semitones[letter] + sharp.length) / 12 + (octave - 4));
}

function voice(defaults) {
    return (pitch, options = {}) => {
        const fields = { at: 0, length: 0.3, attack: 0.004, decay: 5, gain: 1, ...defaults, ...options };
        return { ...fields, pitch: hertz(pitch), to: hertz(fields.to ?? pitch) };
    };
}

const timbre = (ratios, gains, defaults) =>
    voice({ vibrato: 0, partials: ratios.map((ratio, index) => [ratio, gains[index]]), ...defaults });

/** Each takes a pitch and { at, length, attack, decay, gain, to (the pitch it glides to), vibrato }. */
export const tone = timbre([1], [1]);
export const bell = timbre([1, 2, 3.01, 4.2], [1, 0.35, 0.14, 0.06], { length: 0.6 });
export const chime = timbre([1, 2.76, 5.4], [1, 0.3, 0.1], { length: 0.3, attack: 0.002 });
export const marimba = timbre([1, 4, 9.2], [1, 0.28, 0.05], { length: 0.32, attack: 0.003 });
export const horn = timbre([1, 2, 3, 4, 5], [1, 0.6, 0.4, 0.2, 0.1], { attack: 0.03, decay: 1.2, vibrato: 0.003 });

/** Noise around a pitch; a higher `focus` narrows it. */
export const noise = voice({ focus: 1, length: 0.1 });

/** Notes ("C5 E5 G5") played one after another, `step` seconds apart. */
export const melody = (instrument, notes, { at = 0, step = 0.08, ...options } = {}) =>
    notes.split(' ').map((note, index) => instrument(note, { ...options, at: at + index * step }));
