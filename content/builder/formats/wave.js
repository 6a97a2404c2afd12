/** A RIFF WAVE file of mono samples between -1 and 1. */
export function waveFile(samples, rate) {
    const file = Buffer.alloc(44 + 2 * samples.length);
    file.write('RIFF....WAVEfmt ');
    file.writeUInt32LE(file.length - 8, 4);
    file.writeUInt32LE(16, 16); // the length of the format
    file.writeUInt16LE(1, 20); // PCM
    file.writeUInt16LE(1, 22); // channels
    file.writeUInt32LE(rate, 24);
    file.writeUInt32LE(2 * rate, 28); // bytes a second
    file.writeUInt16LE(2, 32); // bytes a sample
    file.writeUInt16LE(16, 34); // bits a sample
    file.write('data', 36);
    file.writeUInt32LE(2 * samples.length, 40);
    samples.forEach((sample, index) => file.writeInt16LE(Math.round(sample * 32767), 44 + 2 * index));
    return file;
}
