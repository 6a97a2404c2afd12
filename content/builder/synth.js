// Turns a recipe's voices into samples. Every voice starts and ends in silence, and every sound is levelled.
import { seeded } from './random.js';

export const sampleRate = 44100;

const loudness = 0.14; // the RMS of a sound's loudest stretch at level 1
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

function levelled(samples, level) {
    const window = samplesIn(loudnessWindow);
    let [energy, loudest, peak] = [0, 0, 0];
    samples.forEach((sample, index) => {
        energy += sample ** 2 - (samples[index - window] ?? 0) ** 2;
        loudest = Math.max(loudest, energy);
        peak = Math.max(peak, Math.abs(sample));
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
