// Turns a recipe's voices into samples. Every voice starts and ends in silence, and every sound is levelled.
import { seeded } from './random.js';

export const sampleRate = 44100;

const loudness = 0.14; // the ear-weighted RMS of a sound's loudest stretch at level 1
const loudnessWindow = 0.08;
const highestPeak = 0.8;
const roomDelays = [0.0297, 0.0371, 0.0411, 0.0533];
const roomTail = 0.35;

const samplesIn = (seconds) => Math.round(seconds * sampleRate);
const pitchAt = ({ pitch, to = pitch }, progress) => pitch * (to / pitch) ** progress;

function envelope({ attack, length, decay }, time) {
    if (time < attack) return Math.sin((Math.PI / 2) * (time / attack)) ** 2;
    const progress = (time - attack) / (length - attack);
    return Math.exp(-decay * progress) * (1 - progress ** 4);
}

/** Sine partials [ratio, gain]; the higher ones die away first, as in anything struck. */
function toneSource(voice) {
    let phase = 0;
    return (time) => {
        const progress = time / voice.length;
        const pitch = pitchAt(voice, progress) * (1 + voice.vibrato * Math.sin(2 * Math.PI * 6 * time));
        phase += (2 * Math.PI * pitch) / sampleRate;
        let sum = 0;
        for (const [ratio, gain] of voice.partials)
            if (pitch * ratio < 14000) sum += gain * Math.sin(phase * ratio) * Math.exp((1 - ratio) * progress);
        return sum;
    };
}

/** White noise through a band-pass filter and a gentle low-pass that takes the hiss off. */
function noiseSource(voice, index) {
    const random = seeded(`${index} ${voice.pitch}`);
    let [low, band, soft] = [0, 0, 0];
    return (time) => {
        const step = 2 * Math.sin((Math.PI * Math.min(pitchAt(voice, time / voice.length), 6000)) / sampleRate);
        low += step * band;
        band += step * (random(-1, 1) - low - band / voice.focus);
        soft += Math.min(1, step) * (band - soft);
        return 2 * soft;
    };
}

function addRoom(samples, amount) {
    const dry = samples.slice();
    for (const delay of roomDelays.map(samplesIn)) {
        const echo = new Float64Array(samples.length);
        for (let index = delay; index < samples.length; index++) {
            echo[index] = 0.55 * (0.6 * (dry[index - delay] + echo[index - delay])) + 0.4 * echo[index - 1];
            samples[index] += amount * echo[index];
        }
    }
}

/** A second-order filter, with its coefficients already divided by a0. */
function biquad(samples, [b0, b1, b2], [a1, a2]) {
    const out = new Float64Array(samples.length);
    let [x1, x2, y1, y2] = [0, 0, 0, 0];
    samples.forEach((x, index) => {
        const y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        [x2, x1, y2, y1] = [x1, x, y1, y];
        out[index] = y;
    });
    return out;
}

/** The samples as the ear weighs them: a lift of 4 dB above 1.7 kHz and a cut below 40 Hz, as loudness meters do. */
export function earWeighted(samples) {
    const shelf = Math.tan((Math.PI * 1681.97) / sampleRate);
    const [high, band] = [10 ** (4 / 20), 10 ** ((4 / 20) * 0.49967)];
    const q = 0.70718;
    const a0 = 1 + shelf / q + shelf ** 2;
    const lifted = biquad(
        samples,
        [high + (band * shelf) / q + shelf ** 2, 2 * (shelf ** 2 - high), high - (band * shelf) / q + shelf ** 2].map(
            (b) => b / a0,
        ),
        [(2 * (shelf ** 2 - 1)) / a0, (1 - shelf / q + shelf ** 2) / a0],
    );
    const cut = Math.tan((Math.PI * 38.135) / sampleRate);
    const c0 = 1 + cut / 0.50033 + cut ** 2;
    return biquad(lifted, [1, -2, 1], [(2 * (cut ** 2 - 1)) / c0, (1 - cut / 0.50033 + cut ** 2) / c0]);
}

// Levelled by how loud the ear finds the loudest stretch, so that a bright chime and a dull thud of one level match.
function levelled(samples, level) {
    const window = samplesIn(loudnessWindow);
    const weighted = earWeighted(samples);
    let [energy, loudest, peak] = [0, 0, 0];
    weighted.forEach((sample, index) => {
        energy += sample ** 2 - (weighted[index - window] ?? 0) ** 2;
        loudest = Math.max(loudest, energy);
        peak = Math.max(peak, Math.abs(samples[index]));
    });
    const gain = Math.min((level * loudness) / Math.sqrt(loudest / window), highestPeak / peak);
    const fade = samplesIn(0.01);
    return samples.map((sample, index) => sample * gain * Math.min(1, (samples.length - 1 - index) / fade));
}

export function synthesize({ voices, level, room }) {
    const end = Math.max(...voices.map((voice) => voice.at + voice.length)) + (room > 0 ? roomTail : 0.01);
    const samples = new Float64Array(samplesIn(end));
    voices.forEach((voice, index) => {
        const source = voice.partials ? toneSource(voice) : noiseSource(voice, index);
        const start = samplesIn(voice.at);
        for (let step = 0; step < samplesIn(voice.length); step++)
            samples[start + step] += voice.gain * envelope(voice, step / sampleRate) * source(step / sampleRate);
    });
    if (room > 0) addRoom(samples, room);
    if (!samples.every(Number.isFinite)) throw new Error('a voice has a field that is not a number');
    return levelled(samples, level);
}
